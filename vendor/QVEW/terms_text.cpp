// The terms in words.
#include "vendor/QVEW/terms_text.h"

#include "lib/frame/common_functions.h"
#include "records/record_bytes.h"

namespace qvew {
namespace {

std::string Number(double x) { return records::Trim(NumberText(x)); }

}  // namespace

std::string TermsText(float discountPercent, std::int16_t discountDays, std::int16_t netDays,
                      std::int16_t dueDayOfMonth) {
  std::string text;
  // The discount part ends in a slash so that whatever follows joins on: 2 percent in 10 days
  // gives "2/10/".
  if (discountPercent != 0) {
    text = records::Trim(NumberText(discountPercent)) + "/";
    if (discountDays != 0) text += Number(discountDays) + "/";
  }
  if (netDays != 0) {
    // Net days take precedence over the due day. "Net " is left out only after both discount
    // figures, where the position tells the meaning.
    return text + (discountPercent != 0 && discountDays != 0 ? "" : "Net ") + Number(netDays);
  }
  if (dueDayOfMonth != 0) return text + "Due " + Number(dueDayOfMonth);
  return text + "C.O.D.";
}

}  // namespace qvew
