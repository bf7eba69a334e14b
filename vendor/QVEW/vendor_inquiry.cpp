// QVEW's start (system parameters, files), its main loop and its end.
#include "vendor/QVEW/vendor_inquiry.h"

#include "lib/frame/common_functions.h"
#include "lib/frame/count_header.h"
#include "lib/frame/data_files.h"
#include "lib/frame/message_sections.h"
#include "lib/frame/program_transfer.h"
#include "lib/frame/run_work_files.h"
#include "lib/frame/shared_state.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/screen/screen.h"
#include "platform/clock/clock.h"
#include "platform/files/file_locks.h"
#include "platform/files/record_files.h"
#include "records/ledger_records.h"
#include "records/ledger_report_request.h"
#include "records/parameter_reading.h"
#include "records/system_parameters.h"
#include "vendor/QVEW/messages.h"
#include "vendor/QVEW/order_lines.h"

namespace qvew {
namespace {

constexpr int kPurchaseHistoryFile = 6;
constexpr int kWorkFile = kFirstWorkFile;

}  // namespace

// Takes what the screens need from the message block. Month-to-date and year-to-date figures need
// a level of 6 or more when levels are whole numbers.
VendorInquiry::VendorInquiry(ProgramFrame& frame) : frame_(frame) {
  const SharedState& s = Shared();
  mtdYtdAllowed_ = Val(s.passwordLevel) > 5;
  // The run tag must be set before OpenInquiryFiles, which builds the work file's name from it.
  SetRunTag("QVEW", platform::TimeText());
  const MessageBlock& block = frame_.Block();
  ReadGridSection(block, "DBGD", ledgerGrid_.legend, ledgerGrid_.headings, ledgerGrid_.widths);
  ReadGridSection(block, "DBG2", purchaseGrid_.legend, purchaseGrid_.headings,
                  purchaseGrid_.widths);
  ReadGridSection(block, "DBG3", orderGrid_.legend, orderGrid_.headings, orderGrid_.widths);
  monthNames_ = SectionTexts(block, "DMTH");
  entryTypeNames_ = SectionTexts(block, "DTTY");
}

// The parameters come first because the periods and the purchase history's year depend on them.
// The exits do not return, so the code after each one can rely on a fiscal year being set up and
// on active vendors.
void VendorInquiry::RunVendorInquiry() {
  const SharedState& s = Shared();
  Color(s.textColor, s.backgroundColor);
  Cls();
  ReadSystemParameters();
  if (!calendar_.AnySetUp()) {
    // Without a fiscal year there is no period to show the vendor's figures for.
    SPSPACE(Message(msg::kFiscalYearsNotSetUp), 24, s.promptColor);
    frame_.Exit("MENU", Message(msg::kReturningToMenu));
  }
  const std::string settings = LeftJustify(s.inventorySettings, 16);
  // The thirteenth character of the settings, which the padding to 16 guarantees is there. S, L
  // and C are kept as they are; any other character means no tracking, "N".
  const char tracking = settings[12];
  trackingMode_ = tracking == 'S' || tracking == 'L' || tracking == 'C' ? std::string(1, tracking)
                                                                          : "N";
  OpenInquiryFiles();
  periodStart_ = PeriodStartDate(calendar_, s.accountingDate);
  periodEnd_ = PeriodEndDate(calendar_, s.accountingDate);

  if (activeVendors_ == 0) {
    SPSPACE(Message(msg::kVendorFileEmpty), 24, s.promptColor);
    EndInquiry();
  }
  ShowInquiryHeader();
  // Ends when the user leaves the code prompt or asks for the printed ledger; in both cases
  // EndInquiry chooses the next program.
  while (AskVendorCode()) {
    OfferDisplays();
    if (printRequested_) break;
  }
  EndInquiry();
}

void VendorInquiry::ReadSystemParameters() {
  SharedState& s = Shared();
  const int file = records::kSystemParameterFileNumber;
  // A missing SYSPARAM reads as empty: the inquiry creates no file.
  if (!OpenExistingFile(file, "SYSPARAM", records::kSystemParameterRecordLength)) return;
  const std::int32_t records = platform::RecordCount(file);
  std::string bytes;
  if (records >= 1 && platform::GetRecord(file, records::sysparam::kParameterCount, bytes)) {
    const auto count = records::ParameterCountRecord::Decode(bytes).divisionCount;
    // The stored count is held between 0 and the largest number of division records, whatever the
    // file contains.
    s.divisionCount = std::clamp<std::int16_t>(count, 0, records::kMaxDivisionRecords);
  }
  for (int y = 1; y <= 3; ++y) {
    const int record = records::sysparam::kLastYear + y - 1;
    // A year whose record is absent or unreadable keeps setUp false, and the period searches then
    // skip it.
    if (record > records || !platform::GetRecord(file, record, bytes)) continue;
    const auto year = records::FiscalYearRecord::Decode(bytes);
    calendar_.setUp[y] = year.IsSetUp();
    // The record counts periods from 0 and the calendar from 1, so periodEndDates[0] becomes
    // periodEnd[y][1].
    for (int p = 1; p <= 12; ++p) calendar_.periodEnd[y][p] = year.periodEndDates[p - 1];
  }
  platform::CloseFile(file);
  // Periods 1 to 36 run through the three years: period 14 gives 13 / 12 + 1 = 2, the current
  // year. The range test must stand before the calendar lookup, since period 40 would index year
  // 4, past the array.
  const int year = (s.currentPeriod - 1) / 12 + 1;
  if (s.currentPeriod >= 1 && s.currentPeriod <= 36 && calendar_.setUp[year]) {
    yearCode_ = calendar_.periodEnd[year][12].substr(0, 2);
  }
}

void VendorInquiry::OpenInquiryFiles() {
  OpenVendorIndex();
  indexCount_ = ReadCount16(kVendorIndexFile);
  OpenVendorFile();
  std::string control;
  platform::GetRecord(kVendorFile, 1, control);
  // The active vendor count comes from the control record, record 1 of the vendor file, so the
  // file must be open by now. RunVendorInquiry ends the program when the count is 0.
  activeVendors_ = records::VendorControlRecord::Decode(control).activeVendors;
  OpenVendorLedger();
  // The file name carries the two-digit year of the fiscal year's end, such as APPURC92. Without a
  // year code the file is not opened.
  if (!yearCode_.empty()) {
    OpenExistingFile(kPurchaseHistoryFile, "APPURC" + yearCode_,
                     records::kPurchaseHistoryRecordLength);
  }
  workFileName_ = "QVEW" + Shared().runTag;
  OpenWorkFile(kWorkFile, workFileName_, records::kOrderDisplayLineLength);
  DeleteWorkFileAtExit(kWorkFile, workFileName_);
  platform::LockFile(kWorkFile);
}

void VendorInquiry::EndInquiry() {
  SharedState& s = Shared();
  Locate(24, 1);
  // The work file goes with the transfer (DeleteWorkFileAtExit).
  s.contextKey = "";
  // The vendor and range must be stored before the exit, because Exit does not return. QLED finds
  // them under the request's tag.
  if (printRequested_) {
    records::LedgerReportRequest request{vendorCode_, periodStart_, periodEnd_};
    SetPairExtension(std::string(records::kLedgerReportRequestTag), request.Encode());
    frame_.Exit("QLED", Message(msg::kGoingToLedgerReport));
  }
  frame_.Exit("MENU", Message(msg::kReturningToMenu));
}

}  // namespace qvew
