// The independent reckoning of the aged payables, from the file bytes.
#include "tests/reports/aging_oracle.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace oracle {
namespace {

// Rebuilds each vendor's aging columns and balance from raw record files, and reads the same
// figures back from printed report text, so that two maps of one shape can be compared. AgeVendors
// loads four files whole and goes from index entry to vendor record to the head of that vendor's
// ledger chain. Items nets the chain into open items, and Column ages each by the entry that
// opened it. A file that cannot be read becomes an empty string, whose records then decode as
// zeros. Nothing is shared between calls.
std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Record r (from 1) of a file of fixed-length records, NULs past the end.
std::string Record(const std::string& file, int length, int r) {
  std::string bytes(static_cast<std::size_t>(length), '\0');
  std::size_t at = static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(length);
  if (at < file.size()) bytes = file.substr(at, static_cast<std::size_t>(length));
  // A last record cut short by the end of the file is padded back to full length, so the fixed
  // offsets used by the field readers stay inside the string.
  bytes.resize(static_cast<std::size_t>(length), '\0');
  return bytes;
}

// Low byte first; the unsigned casts keep a byte of 0x80 or more from spreading its sign over the
// other. Bytes 10 27 (hex) give 10000, FF FF gives -1.
int Int16(const std::string& b, int offset) {
  return static_cast<std::int16_t>(static_cast<unsigned char>(b[offset]) |
                                   static_cast<unsigned char>(b[offset + 1]) << 8);
}
// Copied rather than cast, because the fields lie at unaligned offsets such as 46.
double Double(const std::string& b, int offset) {
  double d;
  std::memcpy(&d, b.data() + offset, 8);
  return d;
}
float Single(const std::string& b, int offset) {
  float f;
  std::memcpy(&f, b.data() + offset, 4);
  return f;
}

double Cents(double x) { return std::round(x * 100) / 100; }

int Number(const std::string& text) { return std::atoi(text.c_str()); }

// Days of a date into its year (leap years in the 1900s: divisible by 4, 1900 not).
int DayOfYear(int y, int m, int d) {
  // Indexed by month from 1; slot 0 is only filler, so m must not exceed 12.
  static const int before[] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  bool leap = y % 4 == 0 && y != 0;
  return before[m] + d + (leap && m > 2 ? 1 : 0);
}

// Dates are yymmdd. From 910315 to 910615: 0 years, day 166 less day 74, so 92 days.
int Days(const std::string& from, const std::string& to) {
  auto part = [](const std::string& s, int at) { return Number(s.substr(static_cast<std::size_t>(at), 2)); };
  return 365 * (part(to, 0) - part(from, 0)) + DayOfYear(part(to, 0), part(to, 2), part(to, 4)) -
         DayOfYear(part(from, 0), part(from, 2), part(from, 4));
}

struct Entry {
  std::string vendor, division, currency, date, invoice, reference;
  int type = 0, next = 0, netDays = 0, dueDay = 0;
  double amount = 0;
};

Entry Decode(const std::string& b) {
  Entry e;
  e.vendor = b.substr(0, 6);
  e.division = b.substr(12, 2);
  // Trimmed so that it compares equal to a country code passed without padding; the vendor code
  // keeps its blanks because Items compares it at full width.
  e.currency = b.substr(16, 3);
  while (!e.currency.empty() && e.currency.back() == ' ') e.currency.pop_back();
  e.date = b.substr(19, 6);
  e.type = Int16(b, 25);
  e.invoice = b.substr(27, 6);
  e.reference = b.substr(40, 6);
  e.amount = Cents(Double(b, 46));
  e.next = Int16(b, 103);
  e.netDays = Int16(b, 111);
  e.dueDay = Int16(b, 113);
  return e;
}

// The amount has the opposite sign to the ledger's and is already converted at the rate; lead is
// the entry that opened the item.
struct Item {
  double amount;
  Entry lead;
};

// The items of one chain: an invoice, a new debit reference or an N.S.F. check of another
// number opens an item; what bears the item's invoice number (or its debit reference)
// belongs to it; an item nearer zero than a cent is not kept and leaves its rest behind.
std::vector<Item> Items(const std::string& ledger, int head, const std::string& vendor,
                        const std::string& reportDate, const std::string& country, double rate) {
  std::vector<Item> items;
  double net = 0, foreign = 0;
  std::string invoice, reference, currency;
  Entry lead;
  bool open = false;
  // One step more than the file has records, so a chain that loops back on itself still ends.
  int guard = static_cast<int>(ledger.size() / 128) + 1;
  for (int r = head; r > 0 && guard-- > 0;) {
    Entry e = Decode(Record(ledger, 128, r));
    // Advanced before the filter below, so that a skipped entry does not stop the walk.
    r = e.next;
    if (e.type == 9 || e.vendor != vendor || Number(e.date) > Number(reportDate)) continue;
    bool debit = e.invoice == " DEBIT";
    bool opens = e.type == 1 || (debit && e.reference != reference) ||
                 (e.type == 8 && e.invoice != invoice);
    if (opens) {
      if (open && std::fabs(net) > 0.009) {
        // Net already holds the foreign part once, so only the rate's excess over 1 is added: 100
        // foreign at 1.15 gives 100 + 0.15 * 100 = 115.
        items.push_back({net + (rate - 1) * foreign, lead});
        net = foreign = 0;
      }
      open = true;
      lead = e;
      invoice = e.invoice;
      currency = e.currency;
      net -= e.amount;
      if (currency != country) foreign -= e.amount;
    } else if (e.invoice == invoice || (debit && e.reference == reference)) {
      net -= e.amount;
      // The currency of the item's lead decides, not that of the entry itself.
      if (currency != country) foreign -= e.amount;
    }
    // Set after the tests above, which need the reference of the previous debit.
    if (debit) reference = e.reference;
  }
  // The last item has no successor to close it.
  if (open && std::fabs(net) > 0.009) items.push_back({net + (rate - 1) * foreign, lead});
  return items;
}

// Undated kinds count as age 0 and stay in the first column. The limits are exclusive: 30 days is
// column 0, 31 is column 1, 91 is column 3.
int Column(const Entry& lead, const std::string& reportDate) {
  bool dated = lead.type == 1 || (lead.invoice == " DEBIT" && (lead.type == 3 || lead.type == 6 || lead.type == 7));
  int age = dated ? Days(lead.date, reportDate) : 0;
  return age > 90 ? 3 : age > 60 ? 2 : age > 30 ? 1 : 0;
}

}  // namespace

std::map<std::string, AgedAmounts> AgeVendors(const std::string& dataDir,
                                              const std::string& reportDate,
                                              const std::string& countryCode) {
  std::string index = FileBytes(dataDir + "/APINDEX.RND");
  std::string vendors = FileBytes(dataDir + "/APVEND.RND");
  std::string ledger = FileBytes(dataDir + "/APBKET.RND");
  std::string sysparam = FileBytes(dataDir + "/SYSPARAM.RND");
  double rate = 1.0;
  std::string closing = Record(sysparam, 73, 6);
  if (closing[0] == '@') {
    // Rounding to four places removes the noise of single precision, where 1.15 is stored as about
    // 1.14999998. A zero rate leaves 1.
    double value = std::round(static_cast<double>(Single(closing, 31)) * 10000) / 10000;
    if (value != 0) rate = value;
  }
  std::map<std::string, AgedAmounts> aged;
  // The first index record holds the count, so entry i is record i + 1.
  int entries = Int16(Record(index, 8, 1), 0);
  for (int i = 1; i <= entries; ++i) {
    std::string entry = Record(index, 8, i + 1);
    int pointer = Int16(entry, 6);
    if (pointer < 1) continue;
    std::string vendor = Record(vendors, 280, pointer);
    std::string code = vendor.substr(0, 6);
    if (code == "*@*@*@" || code == "CASH  ") continue;
    std::vector<Item> items = Items(ledger, Int16(vendor, 233), code, reportDate, countryCode, rate);
    AgedAmounts amounts{};
    // Each item is rounded before it is added, as in the columns below, so the columns add up to
    // the balance.
    for (const Item& item : items) amounts[4] = Cents(amounts[4] + Cents(item.amount));
    // Items of 50 and -50 cancel, and the vendor is left out even if they fall in different
    // columns.
    if (amounts[4] == 0) continue;
    bool any = false;
    for (const Item& item : items) {
      double cents = Cents(item.amount);
      if (cents == 0) continue;
      int column = Column(item.lead, reportDate);
      amounts[static_cast<std::size_t>(column)] = Cents(amounts[static_cast<std::size_t>(column)] + cents);
      any = true;
    }
    while (!code.empty() && code.back() == ' ') code.pop_back();
    if (any) aged[code] = amounts;
  }
  return aged;
}

std::map<std::string, AgedAmounts> ReadReportLines(const std::string& report) {
  std::map<std::string, AgedAmounts> lines;
  std::istringstream in(report);
  std::string line;
  // Zero-based starts of fields 14 wide.
  const std::size_t columns[] = {59, 73, 89, 103, 117};
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The length test comes first, since the later ones index into the line.
    if (line.size() < 129 || line[0] == ' ' || line[0] == '-' || line.rfind("Code ", 0) == 0 ||
        line[6] != ' ' || line.substr(59, 1) == "") continue;
    AgedAmounts amounts{};
    bool parsed = true;
    for (int k = 0; k < 5; ++k) {
      // Keeping only digits and the point drops commas and blanks; "dr" makes the value negative,
      // so "1,234.50 dr" reads as -1234.50.
      std::string field = line.substr(columns[k], 14), digits;
      for (char c : field)
        if ((c >= '0' && c <= '9') || c == '.') digits += c;
      // One field without digits rejects the whole line.
      if (digits.empty()) parsed = false;
      double value = std::atof(digits.c_str());
      amounts[static_cast<std::size_t>(k)] = field.find("dr") != std::string::npos ? -value : value;
    }
    if (!parsed) continue;
    std::string code = line.substr(0, 6);
    while (!code.empty() && code.back() == ' ') code.pop_back();
    lines[code] = amounts;
  }
  return lines;
}

}  // namespace oracle
