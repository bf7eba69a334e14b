// QDSC's start-up, its five questions and the discount availability report.
#include "reports/QDSC/discount_availability.h"

#include "lib/date/date_arithmetic.h"
#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "lib/frame/shared_state.h"
#include "lib/input/field_editor.h"
#include "lib/print/report_channel.h"
#include "lib/screen/screen.h"
#include "platform/files/read_snapshot.h"
#include "platform/speaker/speaker.h"
#include "records/ledger_chain.h"
#include "reports/frame/options_run.h"
#include "reports/frame/options_screen.h"
#include "reports/frame/message_tables.h"
#include "reports/frame/page_head.h"
#include "reports/frame/print_run.h"
#include "reports/frame/question_loop.h"
#include "reports/frame/report_fields.h"
#include "reports/frame/vendor_range.h"
#include "reports/frame/vendor_walk.h"

namespace {

// Takes the program from its texts and files through the questions to one of two reports.
// RunReportOptions calls back into AskQuestion for each question and into the print step
// afterwards; the answers travel in state_ and reportChoice_. The discount report works downwards,
// from the vendor walk to PrintVendorDiscounts to PrintDiscountLine, which feeds the vendor's sums
// and the grand sums together. Heads, lines and sums share state_.lineCount, on which the page
// breaks depend.
constexpr int kPromptRow = 23;
constexpr const char* kAmount = "###,###.##";
constexpr VendorQuestionMessages kVendorTexts{7, 8, 12, 13, 9, 10, 11};

}  // namespace

DiscountAvailability::DiscountAvailability()
    : frame_("QDSC", {"MESS", "HEAD", "DSPC", "DTAB", "DMTH"}) {
  texts_ = ReadReportTexts(frame_, {1, 18, 19, 20, 23, 4, 5});
  headings_ = PairedHeadings(frame_.Block(), 2);
  columns_ = ListNumbers(frame_.Block(), "DTAB", 10);
  monthNames_ = ListFields(frame_.Block(), "DMTH", 2, 6);
}

void DiscountAvailability::Run() {
  OpenVendorIndex();
  OpenVendorFile();
  OpenVendorLedger();
  // Run is declared [[noreturn]], so this call has to end the program itself and must not come
  // back.
  RunReportOptions(frame_, state_, texts_, {.last = 5, .start = 2},
                   [this](int q) { AskQuestion(q); },
                   [this] {
                     // Done once the questions are over and before either report, so that the date
                     // text goes with the date finally answered.
                     SPREPDAT(state_.reportDate, state_.reportDateText);
                     if (reportChoice_ == 2)
                       PrintCashReport();
                     else
                       PrintDiscountReport();
                   });
}

// The prompts stand on rows 3, 5, 7, 9 and 11: elements 1, 3, 5, 7 and 9.
int DiscountAvailability::AnswerColumn(int question) const {
  // Questions count from 1: question 3 reads element 5, while 0 would turn into a huge index.
  return state_.answerColumns[static_cast<std::size_t>(2 * question - 1)];
}

const std::string& DiscountAvailability::Prompt(int question) const {
  return state_.prompts[static_cast<std::size_t>(2 * question - 1)];
}

void DiscountAvailability::AskQuestion(int question) {
  ShowQuestionPrompt(Row(question), Prompt(question), true);
  switch (question) {
    case 1:
      ReportDateField(state_, Row(1), AnswerColumn(1), Mess(6), 1, Shared().accountingDate);
      break;
    case 2:
    case 3:
      // Questions 2 and 3 ask for the two ends of the vendor range; the flag and the screen
      // position are all that differ.
      AskRangeVendor(state_, frame_, kVendorTexts, question == 2,
                     {Row(question), AnswerColumn(question), kPromptRow, true});
      break;
    case 4:
      CurrencyChoiceField(state_, Row(4), AnswerColumn(4),
                          {Prompt(4), Mess(24), Mess(14), {Mess(15), Mess(16), Mess(17)}});
      break;
    default: AskReportChoice(); break;
  }
}

void DiscountAvailability::AskReportChoice() {
  for (;;) {
    // Set anew on every pass, so a refused answer is not offered again.
    std::string answer = "N";
    SPINPUT(Row(5), AnswerColumn(5), 1, 1, 0, 1, 0, -1, 1, state_.exitKey, answer);
    // Tested before the answer is looked at, so F10 leaves reportChoice_ as it was.
    if (state_.exitKey == Shared().keyF10) {
      state_.reportCancelled = true;
      return;
    }
    // Just a capital N or Y ends the question; anything else beeps and asks again.
    if (answer == "N" || answer == "Y") {
      reportChoice_ = answer == "Y" ? 2 : 1;
      ShowQuestionAnswer(Row(5), Mess(answer == "Y" ? 26 : 25));
      return;
    }
    platform::Beep();
  }
}

void DiscountAvailability::PrintDiscountReport() {
  const SharedState& s = Shared();
  BeginReportPrint(state_, texts_, kPromptRow);
  PrintDiscountHead();
  // The sums are members and would otherwise carry over from an earlier call.
  grandSums_ = {};
  // The ledger read along the walk, from the same moment as the vendors.
  platform::ReadSnapshot files({kVendorIndexFile, kVendorFile, kVendorLedgerFile});
  VendorWalk walk(state_);
  walk.filter = [this](records::VendorRecord& v) { return MatchCurrencyChoice(state_, v.currencyCode); };
  // Cancelling is noticed inside the vendor's line loop and handed back through this flag. The
  // closing dashes and the totals so far are still printed.
  bool halted = false;
  while (!halted && walk.Going()) {
    if (!walk.Step()) continue;
    PrintVendorDiscounts(walk.Vendor(), halted);
    if (state_.lineCount > s.pageLength - 6) PrintDiscountHead();
  }
  ReportPrintLine(std::string(132, '-'));
  ++state_.lineCount;
  // A report without lines leaves the sum at 0, and the total line is then left out.
  if (grandSums_[0] > 0) {
    PrintDiscountSums(Mess(22), grandSums_);
    ++state_.lineCount;
  }
  EndReportPrint(state_);
}

void DiscountAvailability::PrintDiscountHead() { ReportPageHead(state_, texts_, headings_, true); }

// Prints one vendor's lines, its subtotal and a separating empty line. It reads the ledger chain,
// so it has to run while the caller's snapshot is open.
void DiscountAvailability::PrintVendorDiscounts(const records::VendorRecord& vendor, bool& halted) {
  vendorLineCount_ = 0;
  vendorSums_ = {};
  for (const DiscountLine& line :
       DiscountLinesOf(records::ChainEntries(vendor.ledgerHead), state_.reportDate)) {
    if (PollCancel(state_, texts_.cancel)) {
      halted = true;
      break;
    }
    PrintDiscountLine(vendor, line);
  }
  // With a single line the subtotal would only repeat it.
  if (vendorLineCount_ > 1) {
    PrintDiscountSums(Mess(21), vendorSums_);
    ++state_.lineCount;
  }
  // Vendors with nothing listed leave no empty line behind.
  if (vendorLineCount_ > 0) {
    ReportPrintLine();
    ++state_.lineCount;
  }
}

void DiscountAvailability::PrintDiscountLine(const records::VendorRecord& vendor,
                                             const DiscountLine& line) {
  // With a page length of 66, count 60 still takes a line and 61 starts a page. The subtotal and
  // empty line are not tested: after a line that brings the count to 61 they end at 63, inside the
  // margin of six.
  if (state_.lineCount > Shared().pageLength - 6) PrintDiscountHead();
  ++state_.lineCount;
  // The count is raised here for every line, but code and name appear on the vendor's first line
  // only and are not repeated after a page break.
  if (vendorLineCount_++ == 0) {
    ReportTab(columns_[1]);
    ReportPrint(vendor.vendorCode);
    ReportTab(columns_[2]);
    ReportPrint(vendor.vendorName);
  }
  ReportTab(columns_[3]);
  ReportPrint(FormatDisplayDate(line.entry.entryDate));
  ReportTab(columns_[4]);
  ReportPrint(line.entry.invoiceNumber);
  ReportTab(columns_[5]);
  ReportPrint(line.entry.division);
  ReportTab(columns_[6]);
  ReportPrint(line.terms);
  ReportTab(columns_[7]);
  ReportPrintUsing(kAmount, {line.balance});
  ReportTab(columns_[8]);
  ReportPrintUsing(kAmount, {line.discount});
  ReportTab(columns_[9]);
  ReportPrintUsing("####", {line.daysLeft});
  ReportTab(columns_[10]);
  ReportPrintUsing(kAmount, {line.total});
  ReportPrintLine();
  const double amounts[] = {line.balance, line.discount, line.total};
  for (std::size_t i = 0; i < 3; ++i) {
    // Both sums are rounded at each step, so they stay whole cents however many lines are added.
    vendorSums_[i] = RoundAmount(vendorSums_[i] + amounts[i], 2);
    grandSums_[i] = RoundAmount(grandSums_[i] + amounts[i], 2);
  }
}

void DiscountAvailability::PrintDiscountSums(const std::string& caption,
                                             const std::array<double, 3>& sums) {
  ReportTab(columns_[6]);
  ReportPrint(caption);
  ReportTab(columns_[7]);
  ReportPrintUsing(kAmount, {sums[0]});
  ReportTab(columns_[8]);
  ReportPrintUsing(kAmount, {sums[1]});
  // Column 9 is passed over because days left are not summed.
  ReportTab(columns_[10]);
  ReportPrintUsing(kAmount, {sums[2]});
  ReportPrintLine();
}
