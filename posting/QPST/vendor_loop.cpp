// QPST's vendor loop: the vendor code on row 24, the refusals, and taking the vendor chosen.
#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "lib/frame/shared_state.h"
#include "lib/lookup/code_field.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "platform/speaker/speaker.h"
#include "posting/QPST/invoice_posting_program.h"
#include "posting/QPST/messages.h"
#include "records/record_bytes.h"
#include "records/record_reads.h"
#include "records/vendor_code_field.h"
#include "records/vendor_records.h"

namespace qpst {

// Runs the vendor question on row 24 and copies the accepted vendor into the program's posting
// fields. AskVendor repaints the row through ShowVendorPrompt and runs the code field on each
// pass, until END or F10 leaves with false or a readable vendor record goes to TakeVendor. The
// prompt fields carry the vendor last taken back into the question as its default.
void InvoicePostingProgram::ShowVendorPrompt() {
  const SharedState& s = Shared();
  Color(s.textColor, s.backgroundColor);
  PrintAt(24, 1, std::string(79, ' '));
  PrintAt(24, 12, M(msg::kEnterVendorCode) + ": ");
  PrintAt(24, 33, LeftJustify(promptVendorCode_, 6) + " - ");
  PrintAt(24, 42, LeftJustify(promptVendorName_, 30));
}

bool InvoicePostingProgram::AskVendor() {
  const SharedState& s = Shared();
  for (;;) {
    ShowVendorPrompt();
    CodeFieldArgs f = records::VendorCodeField(vendorCount_, 24, 33, 42);
    f.codeHeading = M(msg::kCodeHeading);
    f.descHeading = M(msg::kDescriptionHeading);
    f.code = LeftJustify(promptVendorCode_, 6);
    f.endCode = "END   ";
    SPSCROLL(f);
    std::string code = LeftJustify(f.code, 6);
    // The cash vendor is turned away here even when it is on file. Emptying the prompt code makes
    // the next pass start from a blank field.
    if (code == records::kCashVendorCode) {
      promptVendorCode_.clear();
      platform::Beep();
      platform::Beep();
      continue;
    }
    // Tested before the check below, which would refuse F10 as a key that left the field.
    if (code == "END   " || f.exitKey == s.keyF10) return false;
    if (f.found1 != -1 || !f.exitKey.empty() || f.recordNumber < 1) {
      platform::Beep();
      continue;
    }
    records::VendorRecord checked;
    // TakeVendor runs only after this read succeeds, so until then the posting fields keep the
    // vendor taken before.
    if (!records::ReadIndexedVendor(code, f.recordNumber, checked)) continue;
    TakeVendor(f.recordNumber);
    return true;
  }
}

void InvoicePostingProgram::TakeVendor(std::int16_t record) {
  const SharedState& s = Shared();
  chain_ = records::ReadVendorChain(record);
  const records::VendorRecord& v = chain_.vendor;
  vendorRecord_ = record;
  vendorCode_ = LeftJustify(v.vendorCode, 6);
  vendorName_ = LeftJustify(v.vendorName, 30);
  promptVendorCode_ = vendorCode_;
  promptVendorName_ = vendorName_;
  vendorCurrency_ = v.currencyCode;
  expenseAccount_ = v.expenseAccount;
  discountPercent_ = v.discountPercent;
  discountDays_ = v.discountDays;
  netDays_ = v.netDays;
  dueDayOfMonth_ = v.dueDayOfMonth;
  std::string comment = LeftJustify(v.vendorComment, 30);
  // The tax number sits in the last ten of the comment's thirty characters: "  R123    " there
  // gives "R123", and ten blanks give an empty number.
  std::string tax = comment.substr(20, 10);
  std::size_t first = tax.find_first_not_of(' ');
  taxNumber_ = first == std::string::npos ? "" : records::TrimRight(tax.substr(first));

  Color(s.highlightColor, s.highlightBackColor);
  PrintAt(1, entryLegendColumns_.size() > 1 ? entryLegendColumns_[1] : 10, vendorName_);
  Color(s.textColor, s.backgroundColor);
  ShowVendorBalance();

  // A vendor in the country's own currency keeps rate 1.0. For others a shared rate of 0 also
  // counts as 1.0, so multiplying by the rate cannot turn amounts into zero.
  rate_ = 1.0;
  if (records::TrimRight(vendorCurrency_) != records::TrimRight(s.countryCode)) {
    if (records::TrimRight(exchangeAccount_).empty()) ToSpecialAccountSetUp();
    rate_ = s.exchangeRate == 0 ? 1.0 : static_cast<double>(s.exchangeRate);
  }
}

}  // namespace qpst
