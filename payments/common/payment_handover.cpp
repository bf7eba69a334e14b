// The QPAY-QMAN hand-over record.
#include "payments/common/payment_handover.h"

#include <cstring>

namespace {

// Turns a hand-over record into one byte string and back. Fields holds the single list of fields,
// and Writer and Reader offer it the same Text and Number calls, so both directions follow the
// same order. Reader remembers a failure, which lets Fields ignore the results and Decode ask once
// at the end.
class Writer {
 public:
  void Text(const std::string& s) {
    // The length prefix is an int16, so a text may have at most 32767 bytes. "P" takes three
    // bytes: 1, 0 and the letter on a little-endian machine.
    Number(static_cast<std::int16_t>(s.size()));
    bytes_ += s;
  }
  template <typename T>
  void Number(T value) {
    char b[sizeof(T)];
    std::memcpy(b, &value, sizeof(T));
    bytes_.append(b, sizeof(T));
  }
  std::string bytes_;
};

class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  bool Text(std::string& s) {
    std::int16_t length = 0;
    // The length is compared with what is left after the prefix, so a damaged length cannot reach
    // past the end.
    if (!Number(length) || length < 0 || static_cast<std::size_t>(length) > bytes_.size() - at_)
      return ok_ = false;
    s.assign(bytes_.substr(at_, static_cast<std::size_t>(length)));
    at_ += static_cast<std::size_t>(length);
    return true;
  }
  template <typename T>
  bool Number(T& value) {
    if (!ok_ || bytes_.size() - at_ < sizeof(T)) return ok_ = false;
    std::memcpy(&value, bytes_.data() + at_, sizeof(T));
    at_ += sizeof(T);
    return true;
  }
  // Left-over bytes count as damage too, which rejects a record with extra fields.
  bool Complete() const { return ok_ && at_ == bytes_.size(); }

 private:
  // This is a view, so the caller's bytes must outlive the reader.
  std::string_view bytes_;
  std::size_t at_ = 0;
  bool ok_ = true;
};

// Visits the fields in their order with f.Text and f.Number.
template <typename Handover, typename Visitor>
void Fields(Handover& h, Visitor& f) {
  f.Text(h.vendorCode);
  f.Text(h.vendorName);
  f.Number(h.vendorRecord);
  f.Number(h.bankCount);
  for (auto& bank : h.bankAccounts) f.Text(bank);
  for (auto& slot : h.bankSlots) f.Number(slot);
  f.Text(h.payablesAccount);
  f.Text(h.discountAccount);
  f.Text(h.interestAccount);
  f.Text(h.gstAccount);
  f.Text(h.transactionType);
  f.Text(h.applyMethod);
  f.Text(h.checkNumber);
  f.Number(h.paymentAmount);
  f.Number(h.periodNumber);
  f.Text(h.periodSuffix);
  f.Number(h.purchaseYearField);
  f.Text(h.transactionDate);
  f.Number(h.exchangeRate);
  f.Text(h.vendorCurrency);
  f.Text(h.exchangeAccount);
}

}  // namespace

bool PaymentHandover::Decode(std::string_view bytes, PaymentHandover& handover) {
  PaymentHandover h;
  Reader reader(bytes);
  Fields(h, reader);
  if (!reader.Complete()) {
    // Clears whatever the caller's record held, so no half-read or older values remain.
    handover = PaymentHandover{};
    return false;
  }
  handover = h;
  return true;
}

std::string PaymentHandover::Encode() const {
  Writer writer;
  PaymentHandover copy = *this;
  Fields(copy, writer);
  return writer.bytes_;
}

std::int16_t PurchaseYearField(int period) {
  // The period is not range-checked: anything up to 12 gives 17 and anything above 24 gives 19.
  return static_cast<std::int16_t>(period <= 12 ? 17 : period <= 24 ? 18 : 19);
}
