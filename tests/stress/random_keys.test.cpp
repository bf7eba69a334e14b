// Random key scripts into every built program, run headless through quorun (in the
// sanitizer build a memory fault ends the run with the sanitizer's report): each program,
// on a demo company of its own, takes whatever is typed without a crash or an unexpected
// run-time error. Then the same on damaged files: each data file of the company damaged one
// way per copy (a count too large or negative, the file cut inside a record, random bytes
// over its start, the file emptied), and a program's message block overwritten, end at most
// with a run-time error that says what is wrong, never with a crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "tests/stress/stress_scale.h"
#include "tests/support/program_dir.h"

namespace fs = std::filesystem;

namespace {

const fs::path kBin = QUORVANE_PROGRAM_DIR;

const char* const kKeys[] = {"{Enter}", "{Enter}", "{Enter}", "{Esc}", "{Tab}", "{Up}",
                             "{Down}", "{Left}", "{Right}", "{PgUp}", "{PgDn}", "{Home}",
                             "{End}", "{BS}", "{Del}", "{Ins}", "{F1}", "{F2}", "{F3}", "{F4}",
                             "{F5}", "{F7}", "{F8}", "{F9}", "{F10}", "Y", "N", " ", "1", "9",
                             "0", "A", "C", "V", "-", ".", "{poll}{Esc}"};

std::string RandomScript(std::mt19937& random, int keys) {
  std::uniform_int_distribution<std::size_t> pick(0, std::size(kKeys) - 1);
  std::string script;
  for (int i = 0; i < keys; ++i) script += kKeys[pick(random)];
  return script;
}

std::vector<std::string> BuiltPrograms() {
  std::vector<std::string> codes;
  for (const auto& f : fs::directory_iterator(kBin))
    if (f.path().extension() == ".EXE") codes.push_back(f.path().stem().string());
  std::sort(codes.begin(), codes.end());
  return codes;
}

// What a run may end with: 0, or an unexpected run-time error reported by the program
// (quorun's 1) that is no crash; the screen and the program's stderr otherwise.
struct Outcome {
  int status = 0;
  std::string screen;
  bool Crashed() const {
    return status > 1 || screen.find("Sanitizer") != std::string::npos ||
           screen.find("runtime error:") != std::string::npos ||
           screen.find("ended by signal") != std::string::npos;
  }
};

class RandomKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch = testsupport::Scratch("random-keys");
    // A demo company made once, copied for each run.
    ASSERT_EQ(Quorun(scratch / "demo", "MENU", "", scratch / "state.bin").status, 0);
  }
  fs::path FreshCopy(const std::string& name) {
    fs::path data = scratch / name;
    fs::remove_all(data);
    fs::copy(scratch / "demo", data, fs::copy_options::recursive);
    return data;
  }
  Outcome Quorun(const fs::path& data, const std::string& program, const std::string& script,
                 const fs::path& saveState = {}, const fs::path& bin = kBin) {
    fs::path out = scratch / "out";
    fs::remove_all(out);
    std::vector<std::string> argv = {(bin / "quorun").string(), "--data", data.string(),
                                      "--program", program, "--out", out.string()};
    if (!saveState.empty()) argv.insert(argv.end(), {"--save-state", saveState.string()});
    else argv.insert(argv.end(), {"--type", script});
    fs::path previous = fs::current_path();
    fs::current_path(scratch);  // SCREEN.REP and the spool files go here
    Outcome o;
    o.status = testsupport::RunProgram(
        argv, {{"QUORVANE_CONFIG", (scratch / "quorvane.cfg").string()},
               {"XDG_STATE_HOME", scratch.string()}});
    fs::current_path(previous);
    std::error_code missing;
    if (fs::exists(out / "screen.txt", missing)) o.screen = testsupport::ReadText(out / "screen.txt");
    return o;
  }

  fs::path scratch;
};

TEST_F(RandomKeys, EveryProgramTakesRandomKeysWithoutACrash) {
  const int scripts = StressScale(1, 12), keys = StressScale(60, 400);
  std::mt19937 random(20261227);
  for (const std::string& program : BuiltPrograms()) {
    for (int s = 0; s < scripts; ++s) {
      std::string script = RandomScript(random, keys);
      Outcome o = Quorun(FreshCopy("run"), program, script);
      EXPECT_EQ(o.status, 0) << program << " with " << script << "\n" << o.screen;
    }
  }
}

// One damage per class, applied to a file's bytes.
using Damage = void (*)(std::string& bytes, std::mt19937& random);
const struct {
  const char* what;
  Damage apply;
} kDamages[] = {
    {"count 32767", [](std::string& b, std::mt19937&) { if (b.size() >= 2) b.replace(0, 2, "\xff\x7f"); }},
    {"count -1", [](std::string& b, std::mt19937&) { if (b.size() >= 2) b.replace(0, 2, "\xff\xff"); }},
    {"cut inside a record", [](std::string& b, std::mt19937&) { b.resize(b.size() / 2 + 3); }},
    {"random start", [](std::string& b, std::mt19937& r) {
       for (std::size_t i = 0; i < b.size() && i < 300; ++i) b[i] = static_cast<char>(r());
     }},
    {"emptied", [](std::string& b, std::mt19937&) { b.clear(); }},
};

TEST_F(RandomKeys, DamagedDataFilesEndInAnErrorNeverInACrash) {
  std::mt19937 random(14);
  std::vector<fs::path> files;
  for (const auto& f : fs::directory_iterator(scratch / "demo"))
    if (f.is_regular_file()) files.push_back(f.path().filename());
  std::sort(files.begin(), files.end());
  // The programs that read the most files: the posting, the vendor master, the aging.
  const std::string programs[] = {"QPST", "QVND", "QAGE", "QVEW", "QPAY"};
  int round = 0;
  for (const fs::path& file : files) {
    for (int d = 0; d < StressScale(1, static_cast<int>(std::size(kDamages))); ++d) {
      const auto& damage = kDamages[(round + d) % std::size(kDamages)];
      const std::string& program = programs[round % std::size(programs)];
      ++round;
      fs::path data = FreshCopy("damaged");
      std::string bytes = testsupport::ReadText(data / file);
      damage.apply(bytes, random);
      std::ofstream(data / file, std::ios::binary | std::ios::trunc) << bytes;
      Outcome o = Quorun(data, program, RandomScript(random, StressScale(30, 200)));
      EXPECT_FALSE(o.Crashed()) << program << " on " << file << " (" << damage.what << ")\n"
                                << o.screen;
    }
  }
}

TEST_F(RandomKeys, ADamagedMessageBlockEndsInAnErrorNeverInACrash) {
  fs::path programs = scratch / "bin";
  testsupport::MakeProgramDir(programs, {{"quorun", kBin / "quorun"},
                                         {"MENU.EXE", kBin / "MENU.EXE"}});
  std::string image = testsupport::ReadText(kBin / "QLST.EXE");
  std::size_t block = image.find("\"Vendor Listing\";");
  ASSERT_NE(block, std::string::npos);
  std::mt19937 random(7);
  struct {
    const char* what;
    std::size_t at, length;
  } damages[] = {{"lines overwritten", block, 81 * 6}, {"section table overwritten",
                                                        image.size() - 2048, 2048}};
  for (const auto& d : damages) {
    SCOPED_TRACE(d.what);
    std::string damaged = image;
    for (std::size_t i = d.at; i < d.at + d.length && i < damaged.size(); ++i)
      damaged[i] = static_cast<char>(random());
    fs::remove(programs / "QLST.EXE");
    std::ofstream(programs / "QLST.EXE", std::ios::binary) << damaged;
    fs::permissions(programs / "QLST.EXE", fs::perms::owner_all);
    Outcome o = Quorun(FreshCopy("message"), "QLST", "{Enter}{Enter}{Esc}{Esc}", {}, programs);
    EXPECT_FALSE(o.Crashed()) << o.screen;
  }
}

}  // namespace
