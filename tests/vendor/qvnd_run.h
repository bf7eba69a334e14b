// QVND run headless through quorun on a data directory of its own (the demo company unless a
// test builds one), and the vendor files read back as the program left them.
//
//   QvndRun run("add");
//   run.Run("NEWV{Enter}Y...{F10}Y");
//   records::VendorRecord v = run.Vendor("NEWV  ");
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "records/vendor_records.h"

namespace qvndtest {

class QvndRun {
 public:
  explicit QvndRun(const std::string& name);

  // Runs QVND with the key script (at the user's access level when one is given); quorun's
  // exit code.
  int Run(const std::string& keys, const std::string& level = "");
  const std::filesystem::path& Data() const { return data_; }
  std::string Snap(const std::string& name) const;
  // What the run shows last and the transfers it made ("QVND MENU QVND\n").
  std::string Screen() const { return Snap("screen"); }
  std::string Transfers() const { return Snap("transfers"); }

  // NAME.RND of the data directory, whole.
  std::string FileBytes(const std::string& name) const;
  // Record r (from 1) of NAME.RND.
  std::string Record(const std::string& name, int r, int length) const;
  // The entries of APINDEX or APOVER up to their count.
  std::vector<records::VendorIndexEntry> Entries(const std::string& name) const;
  std::int16_t Count(const std::string& name) const;
  // The vendor's live record number, through APINDEX, then APOVER; 0 when neither holds it.
  std::int16_t RecordOf(const std::string& code) const;
  records::VendorRecord Vendor(const std::string& code) const;
  // Every .RND file of the data directory with its bytes.
  std::map<std::string, std::string> AllFiles() const;

 private:
  std::filesystem::path scratch_, data_, out_;
};

bool Shows(const std::string& screen, const std::string& text);
// Line row (1-25) of a screen text.
std::string Row(const std::string& screen, int row);

}  // namespace qvndtest
