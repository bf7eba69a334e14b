// PrintOneCheck: one vendor check printed on its continuous form through the report channel,
// item by item at the lines and columns of the check form (records/check_form.h). The form
// is printed from the top down, never backwards over lines: the check body (payee, amount,
// date, number), the detail stub (a line per payment, deposit or adjustment paid with the
// check) and the summary stub (the totals) in the order of their lines. A stub longer than
// the form takes goes on to the next form, whose check part carries VOID in block letters.
// Every check is padded to the form's physical lines.
//
// Items are placed with MoveToColumn and a tab, so that an item that starts left of where
// the previous item on its line ended overprints it (backspaces) instead of breaking the
// line. The report channel's tracked print position stands for the printer's.
//
//   CheckLayout layout = MakeCheckLayout(ReadCheckForm(3));
//   CheckTexts texts = LoadCheckTexts(block);
//   PrintOneCheck(layout, texts, check);
#pragma once

#include <string>
#include <vector>

#include "checks/printing/amount_words.h"
#include "checks/printing/stub_entries.h"
#include "lib/frame/message_block.h"
#include "records/check_form.h"

// What the check printing program's block gives the printing: messages 17, 32 to 34, 36 to
// 44, 51 and 52 (stub texts and headings) and the amount words.
struct CheckTexts {
  std::vector<std::string> mess;
  AmountWords words;
  const std::string& Mess(std::size_t i) const;
};
CheckTexts LoadCheckTexts(const MessageBlock& block);

struct ItemPlace {
  int line = 0, column = 0, item = 0;
};

// The form and the orders derived from it once per run.
struct CheckLayout {
  records::CheckFormReading form;
  std::vector<ItemPlace> header;   // items 1-19 by line, then column
  std::vector<ItemPlace> detail;   // items 1-8 by column, then item 9
  std::vector<ItemPlace> summary;  // items 1-6 by column, then item 7
  int firstHeaderLine = 1;
  bool stubsAbove = false;
  int headingLines = 0;  // the stub headings line of blank stubs
};
CheckLayout MakeCheckLayout(const records::CheckFormReading& form);

enum class CheckPrintResult {
  kPrinted,
  kAmountTooLarge,  // no words for it: nothing was printed
};
CheckPrintResult PrintOneCheck(const CheckLayout& layout, const CheckTexts& texts,
                               const CheckToPrint& check);

// Sends a backspace for each position from column to the print position less one, so that
// a tab to column that follows stays on the line. Nothing for a column below 1.
void MoveToColumn(int column);
