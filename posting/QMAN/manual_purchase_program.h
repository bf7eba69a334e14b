// QMAN, the manual purchase program: one miscellaneous disbursement handed over by QPAY, then
// back to QPAY. The start-up and the end (start_up.cpp), the invoice number, the comment and
// the printed-by-computer question (invoice_questions.cpp), the distribution grid
// (purchase_grid.cpp) and its checks, the terms, the divisions and the bank, the currency
// question and the confirmation (choices.cpp) over the posting of manual_posting.h.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "lib/frame/program_frame.h"
#include "payments/common/payment_handover.h"
#include "posting/QMAN/manual_posting.h"
#include "records/gl_records.h"

namespace qman {

// The choice of a division or profit-centre code from the list at (row, col), false when a
// key left the field.
bool ChooseCode(const std::vector<std::string>& codes, int row, int col, std::string& value,
                std::string& key);

class ManualPurchaseProgram {
 public:
  ManualPurchaseProgram();
  [[noreturn]] void Run();

 private:
  void OpenRunFiles();
  [[noreturn]] void EndProgram();

  bool AskInvoiceNumber();  // false: left with the leave key
  void AskComment();
  void AskPrintedByComputer();

  // The grid: false when the transaction is abandoned or nothing was entered.
  bool RunGrid();
  void AddDefaultLines();
  void DrawGrid();
  void ShowLine(int line);
  void ShowLines();
  void SaveLines();
  void ShowTotal();
  double Remaining() const;
  bool EditAccount(int line, std::string& key);
  bool EditDescription(int line, std::string& key);  // a GST line's own text
  bool EditSlot(int line, bool profitCenter, std::string& key);
  bool EditAmount(int line, std::string& key);
  records::GlDistributionLine LineOrBlank(int line) const;
  void StoreLine(int line, const records::GlDistributionLine& value);
  enum class Check { kPass, kCorrect, kAbandon };
  Check CheckGrid();

  std::string TermsText() const;
  bool MakeChoices();  // false: an invalid choice or the answer N
  bool ChooseSlot(const std::string& account, int message, int col, std::string& division,
                  std::string& profitCenter);
  void AskCurrency(const std::string& bankName);
  bool Confirm(const std::string& bankName);
  void Post();

  const std::string& M(int i) const { return frame_.Message(i); }
  int Column(int k) const { return fields_[k].first; }
  int CreditColumn() const { return 66; }
  bool IsGstAccount(const std::string& account) const;
  std::string GstDescription() const;
  std::string DefaultLetter() const { return purchase_.IsReversal() ? "C" : "D"; }
  bool Reversal() const { return purchase_.IsReversal(); }

  ProgramFrame frame_;
  std::vector<std::string> headings_;
  std::vector<int> widths_;
  std::vector<std::pair<int, int>> fields_;

  PaymentHandover h_;
  ManualPurchase purchase_;
  std::string vendorComment_, expenseAccount_;
  float discountPercent_ = 0;
  std::int16_t discountDays_ = 0;
  std::int16_t accountCount_ = 0;
  std::vector<records::GlDistributionLine> lines_;  // up to 12
  double total_ = 0;
  bool postable_ = false;
  double convertedAmount_ = 0;
};

}  // namespace qman
