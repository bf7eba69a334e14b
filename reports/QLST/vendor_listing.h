// QLST, the vendor listing: the vendor master for a range of vendors, each vendor's code,
// name and address, terms, contact, comment (with the tax number in Canada and Britain),
// postal code and telephone, expense account and fax number. Two questions (start and stop
// vendor). An empty vendor index sends the user to vendor maintenance (QVND).
#pragma once

#include <string>
#include <vector>

#include "lib/frame/program_frame.h"
#include "records/vendor_records.h"
#include "reports/frame/report_state.h"

// The entry's texts: the name, then the address lines, postal code and telephone, and the
// account and fax line, each only when not blank (closed up).
std::vector<std::string> ListingLines(const records::VendorRecord& vendor,
                                      const std::string& accountText, const std::string& faxText);

class VendorListing {
 public:
  VendorListing();
  [[noreturn]] void Run();

 private:
  void AskQuestion(int question);
  void PrintListing();
  void PrintPageHead();
  void PrintEntry(const records::VendorRecord& vendor);
  const std::string& Mess(int i) const { return frame_.Message(i); }

  ProgramFrame frame_;
  ReportState state_;
  ReportTexts texts_;
  std::vector<std::string> headings_;
  std::vector<int> columns_;  // DTAB 1-7 at [1]-[7]
};
