// Encode and decode of the payment work files, their opening and their end.
#include "records/payment_work_files.h"

#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "lib/frame/shared_state.h"
#include "platform/files/file_locks.h"
#include "platform/files/file_operations.h"
#include "platform/files/record_files.h"
#include "records/record_bytes.h"

namespace records {
namespace {

// Records are written whole, as one text of the record's length.
std::string Blank(int length) { return std::string(static_cast<std::size_t>(length), ' '); }

// The amounts of a selection or entry row, at 27 to 75.
template <typename Row>
void GetRowAmounts(std::string_view b, Row& r) {
  // Both row types have 26 bytes ahead of this block, which lets them share it. Its seven doubles
  // fill 27 to 82, so the field after it starts at 83 in each; PutRowAmounts must keep the same
  // offsets.
  r.originalAmount = GetDouble(b, 27);
  r.openBalance = GetDouble(b, 35);
  r.amountToApply = GetDouble(b, 43);
  r.discountAvailable = GetDouble(b, 51);
  r.discountToTake = GetDouble(b, 59);
  r.debitToApply = GetDouble(b, 67);
  r.newBalance = GetDouble(b, 75);
}
template <typename Row>
void PutRowAmounts(std::string& b, const Row& r) {
  PutDouble(b, 27, r.originalAmount);
  PutDouble(b, 35, r.openBalance);
  PutDouble(b, 43, r.amountToApply);
  PutDouble(b, 51, r.discountAvailable);
  PutDouble(b, 59, r.discountToTake);
  PutDouble(b, 67, r.debitToApply);
  PutDouble(b, 75, r.newBalance);
}

}  // namespace

PaymentSelectionRow PaymentSelectionRow::Decode(std::string_view bytes) {
  std::string b = SizedRecord(bytes, kSelectionRowLength, '\0');
  PaymentSelectionRow r;
  r.vendorCode = GetText(b, 1, 6);
  r.invoiceNumber = GetText(b, 7, 6);
  r.itemDate = GetText(b, 13, 8);
  r.termsText = GetText(b, 21, 6);
  GetRowAmounts(b, r);
  r.checkNumber = GetText(b, 83, 6);
  r.ledgerRecord = GetInt16(b, 89);
  return r;
}

std::string PaymentSelectionRow::Encode() const {
  // The row keeps no raw copy as LedgerEntry does, so the record is built from blanks, and a
  // position without a field would not survive a decode followed by an encode.
  std::string b = Blank(kSelectionRowLength);
  PutText(b, 1, 6, vendorCode);
  PutText(b, 7, 6, invoiceNumber);
  PutText(b, 13, 8, itemDate);
  PutText(b, 21, 6, termsText);
  PutRowAmounts(b, *this);
  PutText(b, 83, 6, checkNumber);
  PutInt16(b, 89, ledgerRecord);
  return b;
}

PaymentGlLine PaymentGlLine::Decode(std::string_view bytes) {
  std::string b = SizedRecord(bytes, kSelectionGlLineLength, '\0');
  PaymentGlLine l;
  l.lineAccount = GetText(b, 1, 6);
  l.lineDescription = GetText(b, 7, 30);
  l.lineDivision = GetText(b, 37, 2);
  l.lineProfitCenter = GetText(b, 39, 2);
  l.lineAmount = GetDouble(b, 41);
  l.checkNumber = GetText(b, 49, 6);
  l.debitCredit = GetText(b, 55, 1);
  // debitCredit takes the single byte 55, so the doubles from here on start at 56. Offsets are
  // byte positions, with no alignment between fields.
  l.lineDiscount = GetDouble(b, 56);
  l.lineDebit = GetDouble(b, 64);
  l.lineReference = GetText(b, 72, 6);
  l.originalAmount = GetDouble(b, 78);
  return l;
}

std::string PaymentGlLine::Encode() const {
  std::string b = Blank(kSelectionGlLineLength);
  PutText(b, 1, 6, lineAccount);
  PutText(b, 7, 30, lineDescription);
  PutText(b, 37, 2, lineDivision);
  PutText(b, 39, 2, lineProfitCenter);
  PutDouble(b, 41, lineAmount);
  PutText(b, 49, 6, checkNumber);
  PutText(b, 55, 1, debitCredit);
  PutDouble(b, 56, lineDiscount);
  PutDouble(b, 64, lineDebit);
  PutText(b, 72, 6, lineReference);
  PutDouble(b, 78, originalAmount);
  return b;
}

PaymentEntryRow PaymentEntryRow::Decode(std::string_view bytes) {
  std::string b = SizedRecord(bytes, kPaymentEntryRowLength, '\0');
  PaymentEntryRow r;
  r.invoiceNumber = GetText(b, 1, 6);
  r.itemDate = GetText(b, 7, 8);
  // The terms are twelve wide here and six in PaymentSelectionRow, but both end at 26, just before
  // the shared amounts. Widening either would run into originalAmount.
  r.termsText = GetText(b, 15, 12);
  GetRowAmounts(b, r);
  r.rowKind = GetInt16(b, 83);
  return r;
}

std::string PaymentEntryRow::Encode() const {
  std::string b = Blank(kPaymentEntryRowLength);
  PutText(b, 1, 6, invoiceNumber);
  PutText(b, 7, 8, itemDate);
  PutText(b, 15, 12, termsText);
  PutRowAmounts(b, *this);
  PutInt16(b, 83, rowKind);
  return b;
}

PaymentGlRecord PaymentGlRecord::Decode(std::string_view bytes) {
  std::string b = SizedRecord(bytes, kPaymentGlRecordLength, '\0');
  PaymentGlRecord r;
  // substr counts from 0 while the Get functions count from 1. The distribution line must
  // therefore end by position 49, since lineDiscount starts at 50.
  r.line = GlDistributionLine::Decode(b.substr(0, kGlDistributionLineLength));
  r.lineDiscount = GetDouble(b, 50);
  r.lineDebit = GetDouble(b, 58);
  r.lineReference = GetText(b, 66, 6);
  r.originalAmount = GetDouble(b, 72);
  return r;
}

std::string PaymentGlRecord::Encode() const {
  std::string b = Blank(kPaymentGlRecordLength);
  // The line goes in before the other fields. replace changes the length of b if the encoded text
  // is not exactly kGlDistributionLineLength long, and the record would then no longer have its
  // fixed length.
  b.replace(0, kGlDistributionLineLength, line.Encode());
  PutDouble(b, 50, lineDiscount);
  PutDouble(b, 58, lineDebit);
  PutText(b, 66, 6, lineReference);
  PutDouble(b, 72, originalAmount);
  return b;
}

bool OpenSelectionWorkFile() {
  // The run tag is part of the name, so runs with different tags work on different files. The GL
  // lines use a second file number, which allows both work files to be open together.
  return OpenWorkFile(kFirstWorkFile, "QPREIV" + Shared().runTag, kSelectionRowLength);
}

bool OpenSelectionGlWorkFile() {
  return OpenWorkFile(kSecondWorkFile, "QPREGL" + Shared().runTag, kSelectionGlLineLength);
}

void EndWorkFiles(std::initializer_list<int> numbers) {
  for (int number : numbers) {
    // Name and record length are taken while the number is still open, because the reopening and
    // the deletion below need them after the close.
    std::string name = platform::OpenFileName(number);
    int length = platform::RecordLength(number);
    // A number with no open file is passed over, so a caller may list work files that it did not
    // get as far as opening.
    if (name.empty()) continue;
    // The order matters: the lock is given up while the number is still open, and the file is
    // deleted only after the second close, when this number no longer holds it. The reopening uses
    // the saved name and length under the same number.
    platform::UnlockFile(number);
    platform::CloseFile(number);
    platform::OpenRecordFile(number, name, length);
    platform::CloseFile(number);
    platform::DeleteFile(name);
  }
}

}  // namespace records
