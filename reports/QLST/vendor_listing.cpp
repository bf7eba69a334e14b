// QLST: start-up, the two vendor questions and the listing.
#include "reports/QLST/vendor_listing.h"

#include "lib/date/date_arithmetic.h"
#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "lib/frame/shared_state.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/print/report_channel.h"
#include "lib/screen/screen.h"
#include "records/record_bytes.h"
#include "reports/frame/options_screen.h"
#include "reports/frame/message_tables.h"
#include "reports/frame/page_head.h"
#include "reports/frame/print_run.h"
#include "reports/frame/question_loop.h"
#include "reports/frame/report_exit.h"
#include "reports/frame/vendor_range.h"
#include "reports/frame/vendor_walk.h"

namespace {

// Asks for a first and a last vendor, then walks the vendors and prints each as a block of three
// or more lines closed by a blank one. Run hands ReportQuestionLoop two callbacks, one to ask a
// question and one to print, so PrintListing runs only from inside that loop. state_ carries the
// line count and date text from step to step, and ListingLines supplies the closed-up texts that
// PrintEntry lays beside the terms and remarks.
constexpr int kPromptRow = 20;

bool Blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

std::string Three(const std::string& numberText) { return RightJustify(numberText, 3); }

}  // namespace

// The name goes in even when blank, so there are one to six texts; PrintEntry relies on lines[0]
// and sizes its block from the count.
std::vector<std::string> ListingLines(const records::VendorRecord& v, const std::string& accountText,
                                      const std::string& faxText) {
  std::vector<std::string> lines{v.vendorName};
  for (const std::string* address : {&v.addressLine1, &v.addressLine2, &v.addressLine3})
    if (!Blank(*address)) lines.push_back(*address);
  // Either field alone keeps this line; it drops out only when both are blank.
  if (!Blank(v.postalCode + v.phoneNumber)) lines.push_back(v.postalCode + "  " + v.phoneNumber);
  if (!Blank(v.expenseAccount + v.faxNumber))
    lines.push_back(accountText + v.expenseAccount + faxText + v.faxNumber);
  return lines;
}

// frame_ must be built first, because the texts, headings and columns are all read from it.
VendorListing::VendorListing() : frame_("QLST", {"MESS", "HEAD", "DSPC", "DTAB"}) {
  texts_ = ReadReportTexts(frame_, {1, 12, 13, 14, 15, 3, 4});
  headings_ = PairedHeadings(frame_.Block(), 2);
  columns_ = ListNumbers(frame_.Block(), "DTAB", 7);
}

void VendorListing::Run() {
  Cls();
  ShowCursor(false);
  OpenVendorIndex();
  OpenVendorFile();
  ReadVendorCounts(state_);
  if (state_.indexEntryCount == 0) {
    SPSPACE(Mess(18), 13, 0);
    state_.reportCancelled = true;
    // ReportExit does not return, so an empty index never reaches the questions.
    ReportExit(frame_, state_, texts_, "QVND");
  }
  DrawReportOptions(state_, frame_.Block(), Mess(1));
  state_.lastQuestion = 2;
  state_.startQuestion = 1;
  ReportQuestionLoop(
      state_, [this](int q) { AskQuestion(q); }, Mess(2),
      [this] { ReportPrintRun(state_, texts_, kPromptRow, [this] { PrintListing(); }); });
  ReportExit(frame_, state_, texts_);
}

// Prompts and answer columns are indexed by element, not by question: question 1 takes element 1
// on row 3, question 2 takes element 3 on row 5.
void VendorListing::AskQuestion(int question) {
  bool start = question == 1;
  int element = start ? 1 : 3;
  const int row = 2 + element;
  ShowQuestionPrompt(row, state_.prompts[static_cast<std::size_t>(element)], false);
  AskRangeVendor(state_, frame_, {5, 6, 7, 8, 9, 10, 11}, start,
                 {row, state_.answerColumns[static_cast<std::size_t>(element)], 20, false});
}

void VendorListing::PrintListing() {
  SPREPDAT(Shared().accountingDate, state_.reportDateText);
  PrintPageHead();
  VendorWalk walk(state_);
  while (walk.Going()) {
    if (!walk.Step()) continue;
    // Polled between entries, so a cancel leaves no half-printed block.
    if (PollCancel(state_, texts_.cancel)) {
      walk.Halt();
      break;
    }
    PrintEntry(walk.Vendor());
  }
}

void VendorListing::PrintPageHead() { ReportPageHead(state_, texts_, headings_); }

void VendorListing::PrintEntry(const records::VendorRecord& v) {
  const SharedState& s = Shared();
  ShowProgressCode(state_, kPromptRow, v.vendorCode);
  std::vector<std::string> lines = ListingLines(v, Mess(16), Mess(17));
  const int n = static_cast<int>(lines.size());
  // n keeps the real count; the padding makes lines[1] and lines[2] valid, as empty texts, for a
  // vendor with only a name.
  lines.resize(7);
  // Decided before the first line so the block stays on one page: with a page length of 66 and n =
  // 6, a new page starts once lineCount exceeds 54.
  if (state_.lineCount > s.pageLength - n - 6) PrintPageHead();
  // For these countries the comment is split, its first 20 characters on the second line and its
  // last 10 on the third.
  const bool taxNumber = s.countryCode == "B" || s.countryCode == "C";
  const int name = columns_[2], remark = columns_[7];

  ReportTab(columns_[1]);
  ReportPrint(v.vendorCode);
  ReportTab(name);
  ReportPrint(lines[0]);
  ReportTab(columns_[3]);
  ReportPrint(Three(NumberText(static_cast<float>(RoundAmount(v.discountPercent, 2)))));
  ReportTab(columns_[4]);
  ReportPrint(Three(NumberText(static_cast<double>(v.discountDays))));
  ReportTab(columns_[5]);
  ReportPrint(Three(NumberText(static_cast<double>(v.netDays))));
  ReportTab(columns_[6]);
  ReportPrint(Three(NumberText(static_cast<double>(v.dueDayOfMonth))));
  ReportTab(remark);
  ReportPrintLine(records::TrimRight(v.contactName));

  ReportTab(name);
  ReportPrint(lines[1]);
  ReportTab(remark);
  ReportPrintLine(records::TrimRight(taxNumber ? v.vendorComment.substr(0, 20) : v.vendorComment));

  ReportTab(name);
  ReportPrint(lines[2]);
  if (taxNumber) {
    ReportTab(remark);
    const std::string& comment = v.vendorComment;
    ReportPrint(records::TrimRight(comment.substr(comment.size() >= 10 ? comment.size() - 10 : 0)));
  }
  ReportPrintLine();
  // The first three lines print even when n is 1. Six texts count 3 + 3 and the closing blank
  // line, 7 in all.
  state_.lineCount += 3;
  for (int i = 3; i < n; ++i) {
    ReportTab(name);
    ReportPrintLine(lines[static_cast<std::size_t>(i)]);
    ++state_.lineCount;
  }
  ReportPrintLine();
  ++state_.lineCount;
}
