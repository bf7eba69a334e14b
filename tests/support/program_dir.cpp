// Program-directory fixtures (see program_dir.h).
#include "tests/support/program_dir.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#ifndef QUORVANE_BUILD_DIR
#error "QUORVANE_BUILD_DIR must name the build tree"
#endif

namespace testsupport {

namespace fs = std::filesystem;

namespace {

// Removes the scratch directories of a test that passed; a failed test's stay for a look.
class ScratchCleaner : public ::testing::EmptyTestEventListener {
 public:
  void Add(const fs::path& dir) { dirs_.push_back(dir); }

  // The list is cleared after a failure too; otherwise the next test that passes would remove the
  // directories kept for a look. Errors in removing are ignored, so they cannot disturb the test
  // run.
  void OnTestEnd(const ::testing::TestInfo& test) override {
    if (test.result()->Passed()) {
      std::error_code ignored;
      for (const auto& dir : dirs_) fs::remove_all(dir, ignored);
    }
    dirs_.clear();
  }

 private:
  std::vector<fs::path> dirs_;
};

// The static is set up once, at the first Scratch call, so the listener is appended a single time
// however many directories are made.
ScratchCleaner& Cleaner() {
  // The listener list owns and deletes it.
  static ScratchCleaner* cleaner = [] {
    auto* made = new ScratchCleaner;
    ::testing::UnitTest::GetInstance()->listeners().Append(made);
    return made;
  }();
  return *cleaner;
}

}  // namespace

fs::path Scratch(const std::string& name) {
  // The process number keeps test processes running side by side apart. A second call with the
  // same name in one process empties the first directory.
  fs::path dir = fs::path(QUORVANE_BUILD_DIR) / "test-scratch" / (name + "-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  Cleaner().Add(dir);
  return dir;
}

fs::path MakeProgramDir(const fs::path& dir,
                        const std::vector<std::pair<std::string, fs::path>>& files) {
  fs::create_directories(dir);
  for (const auto& [name, source] : files) {
    std::error_code error;
    // A link can fail, for one across file systems; the copy then takes its place and throws if it
    // fails as well.
    fs::create_hard_link(source, dir / name, error);
    if (error) fs::copy_file(source, dir / name, fs::copy_options::overwrite_existing);
  }
  return dir;
}

int RunProgram(const std::vector<std::string>& argv, const std::map<std::string, std::string>& extra) {
  pid_t child = fork();
  if (child == 0) {
    for (const auto& [name, value] : extra) {
      if (value.empty()) {
        unsetenv(name.c_str());
      } else {
        setenv(name.c_str(), value.c_str(), 1);
      }
    }
    std::vector<char*> args;
    for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    // No PATH search is made, so argv[0] must be a path. If the start fails, _exit ends the child
    // without running the exit handlers it inherited from the test process.
    execv(args[0], args.data());
    _exit(127);
  }
  int status = 0;
  // A signal may interrupt the wait; without the retry, status would still be 0 and read as
  // success.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string ReadText(const fs::path& path) {
  // A file that cannot be opened gives an empty string, not an error.
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string Golden(const fs::path& file, const std::string& actual) {
  // When updating, the caller gets its own bytes back, so a comparison with them passes.
  if (std::getenv("QUORVANE_UPDATE_GOLDEN") == nullptr) return ReadText(file);
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << actual;
  return actual;
}

}  // namespace testsupport
