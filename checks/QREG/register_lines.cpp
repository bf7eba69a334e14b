// The lines of the check register.
#include "checks/QREG/register_lines.h"

#include "lib/frame/common_functions.h"
#include "records/record_bytes.h"

namespace {

// A position past the end reads as a blank, so a short mark field counts as not set.
char At(const std::string& text, std::size_t i) { return i < text.size() ? text[i] : ' '; }

bool Blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

}  // namespace

// Always at least six characters wide, so that codes compare and sort column by column.
std::string PayeeCode(const records::GlBatchRecord& line) {
  return LeftJustify(line.vendorMarks.substr(0, 6), 6);
}

// A line must pass every test. The bounds are inclusive and compared as text, so dates, codes and
// check numbers must be laid out like those of the line.
bool SelectRegisterLine(const CheckRegisterOptions& o, const records::GlBatchRecord& line) {
  if (line.entryDate < o.startDate || line.entryDate > o.endDate) return false;
  const std::string code = PayeeCode(line);
  if (!o.wholeRange && (code < o.startCode || code > o.stopCode)) return false;
  // A blank bound is open. Right-aligned numbers compare correctly as text: "    99" is below "
  // 100".
  if (!Blank(o.startCheck) && line.checkNumber < o.startCheck) return false;
  if (!Blank(o.endCheck) && line.checkNumber > o.endCheck) return false;
  const std::string& journal = line.journalCode;
  // Kind "A" takes both journals in either mode; any other letter takes just the journal of the
  // mode.
  const bool fits = o.checkKinds == "A" ? journal == "CD" || journal == "PR"
                                        : journal == (o.payrollMode ? "PR" : "CD");
  if (!fits) return false;
  // The key holds the bank in characters 1 to 6, the division in 7 and 8 and the profit center in
  // 9 and 10. Padding keeps the substr calls below within the text.
  const std::string key = LeftJustify(line.batchKey, 10);
  if (key.substr(0, 6) != o.registerBank) return false;
  if (o.printManual != "Y" && At(line.vendorMarks, 6) == 'Y' && journal != "PR") return false;
  if (o.divisionChoice != "><" && o.divisionChoice != key.substr(6, 2)) return false;
  return o.profitCenterChoice == "><" || o.profitCenterChoice == key.substr(8, 2);
}

// Six characters each for the check number and the code, six more for the date in front; the
// period and record follow directly after this length.
int RegisterSortKeyLength(const std::string& sortOrder) { return sortOrder == "D" ? 18 : 12; }

std::string RegisterSortEntry(const CheckRegisterOptions& o, const records::GlBatchRecord& line,
                              std::int16_t period, std::int32_t record) {
  const std::string check = RightJustify(line.checkNumber, 6), code = PayeeCode(line);
  std::string key = o.sortOrder == "D" ? line.entryDate + check + code
                    : o.sortOrder == "V" ? code + check
                                         : check + code;
  // Two bytes of period at position 1 and four of record at position 3, enough to find the batch
  // line again after sorting.
  std::string tail(6, '\0');
  records::PutInt16(tail, 1, period);
  records::PutInt32(tail, 3, record);
  return key + tail;
}

// The first mark that fits wins: a manual check that the bank has cleared shows as cleared.
std::string CheckMark(const records::GlBatchRecord& line, bool summary, const CheckMarkTexts& t) {
  std::string mark = At(line.currencyCode, 1) == 'P'   ? t.clearedBank
                     : At(line.vendorMarks, 6) == 'Y' ? t.manual
                     : At(line.vendorMarks, 7) == 'Y' ? t.printed
                                                       : t.notPrinted;
  if (summary) mark += " " + FormatDisplayDate(line.entryDate);
  return mark + " *";
}
