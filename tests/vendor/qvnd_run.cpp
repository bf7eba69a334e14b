// The QVND scenario fixture.
#include "tests/vendor/qvnd_run.h"

#include <fstream>
#include <sstream>

#include "records/record_bytes.h"
#include "tests/support/program_dir.h"

namespace qvndtest {

namespace fs = std::filesystem;

// Runs the quorun program on a scratch directory and reads back what it left there. Run sends the
// key script in and puts its snapshots under out_, while the vendor files stay in data_. The
// readers go to disk again on each call, so they show the state after the latest run. Record cuts
// one record out of a whole file, and the count, the index entries and the vendor lookup are all
// built on it.
QvndRun::QvndRun(const std::string& name)
    : scratch_(testsupport::Scratch("qvnd-" + name)), data_(scratch_ / "DATA"), out_(scratch_ / "out") {}

int QvndRun::Run(const std::string& keys, const std::string& level) {
  // Snapshots of an earlier run go, so a stale one cannot satisfy a test; data_ stays, so
  // successive runs build on each other.
  fs::remove_all(out_);
  fs::path quorun = fs::path(QUORVANE_PROGRAM_DIR) / "quorun";
  std::vector<std::string> args{quorun.string(), "--data", data_.string(), "--program", "QVND",
                                "--type", keys, "--out", out_.string()};
  if (!level.empty()) args.insert(args.end(), {"--level", level});
  return testsupport::RunProgram(args, {{"QUORVANE_CONFIG", (scratch_ / "quorvane.cfg").string()}});
}

std::string QvndRun::Snap(const std::string& name) const {
  return testsupport::ReadText(out_ / (name + ".txt"));
}

std::string QvndRun::FileBytes(const std::string& name) const {
  return testsupport::ReadText(data_ / (name + ".RND"));
}

std::string QvndRun::Record(const std::string& name, int r, int length) const {
  std::string bytes = FileBytes(name);
  // Records count from 1: record 3 of length 8 starts at byte 16. One past the end reads as zero
  // bytes, so a missing file gives a count of 0.
  std::size_t at = static_cast<std::size_t>(r - 1) * length;
  if (at >= bytes.size()) return std::string(length, '\0');
  return records::SizedRecord(bytes.substr(at, length), length, '\0');
}

std::int16_t QvndRun::Count(const std::string& name) const {
  return records::GetInt16(Record(name, 1, 8), 1);
}

std::vector<records::VendorIndexEntry> QvndRun::Entries(const std::string& name) const {
  std::vector<records::VendorIndexEntry> entries;
  // Record 1 holds the count, so entry i sits in record i + 1.
  for (int i = 1; i <= Count(name); ++i)
    entries.push_back(records::VendorIndexEntry::Decode(Record(name, i + 1, 8)));
  return entries;
}

std::int16_t QvndRun::RecordOf(const std::string& code) const {
  for (const char* file : {"APINDEX", "APOVER"})
    for (const auto& e : Entries(file))
      if (e.indexKey == code && e.recordPointer > 0) return e.recordPointer;
  return 0;
}

records::VendorRecord QvndRun::Vendor(const std::string& code) const {
  std::int16_t r = RecordOf(code);
  // A code in neither index decodes record 1, the control record, so check RecordOf first when
  // absence matters.
  return records::VendorRecord::Decode(Record("APVEND", r > 0 ? r : 1, records::kVendorRecordLength));
}

std::map<std::string, std::string> QvndRun::AllFiles() const {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(data_))
    if (entry.path().extension() == ".RND")
      files[entry.path().filename().string()] = testsupport::ReadText(entry.path());
  return files;
}

bool Shows(const std::string& screen, const std::string& text) {
  return screen.find(text) != std::string::npos;
}

std::string Row(const std::string& screen, int row) {
  std::istringstream lines(screen);
  std::string line;
  for (int r = 1; std::getline(lines, line); ++r)
    if (r == row) return line;
  return "";
}

}  // namespace qvndtest
