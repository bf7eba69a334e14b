// Fixtures for tests that run real programs: scratch directories inside the build tree
// (on the programs' file system, so that programs can be hard-linked into them), program
// directories assembled from the built executables under the names a test needs, and a
// runner for a command with extra environment variables.
//
//   auto dir = MakeProgramDir(Scratch("menu"), {{"quorun", bin / "quorun"},
//                                               {"QPST.EXE", probe}});
//   int status = RunProgram({(dir / "quorun").string(), "--data", data}, {{"QUORVANE_CONFIG", cfg}});
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// An empty directory <build>/test-scratch/<name>-<pid>, made afresh; removed with what it
// holds when the running test passes.
std::filesystem::path Scratch(const std::string& name);

// dir with each file linked (or copied) in under its name; returns dir.
std::filesystem::path MakeProgramDir(
    const std::filesystem::path& dir,
    const std::vector<std::pair<std::string, std::filesystem::path>>& files);

// Runs the command to its end with the environment plus extra (a value "" removes the
// variable); the exit code, or 128 + the signal.
int RunProgram(const std::vector<std::string>& argv,
               const std::map<std::string, std::string>& extra = {});

std::string ReadText(const std::filesystem::path& path);

// The expected bytes held in file; with QUORVANE_UPDATE_GOLDEN set in the environment the
// actual bytes are written there instead and returned.
std::string Golden(const std::filesystem::path& file, const std::string& actual);

}  // namespace testsupport
