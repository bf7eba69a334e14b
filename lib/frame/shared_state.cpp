/*
 * Holds the program's single SharedState and turns it into bytes and back for a transfer. One
 * field list drives both directions: encoding passes it a Writer that appends each field, decoding
 * a Reader that consumes the same fields in the same order. The bytes carry no field names or
 * types, so sender and receiver must be built with the same list.
 */
#include "lib/frame/shared_state.h"

#include <cstring>

namespace {

// Calls f on every field in declaration order; the one list that encode and decode share.
template <class State, class F>
void ForEachField(State& s, F&& f) {
  // A field left out of this list is not sent and arrives with its default value. Moving one
  // shifts all that follow, and the length checks may not notice.
  f(s.programSuffix); f(s.reserved2); f(s.countryCode); f(s.closeMode); f(s.reserved5);
  f(s.displayType);
  f(s.frameTopLeft); f(s.frameTopRight); f(s.frameBottomLeft); f(s.frameBottomRight);
  f(s.frameTopTee); f(s.frameRightTee); f(s.frameBottomTee); f(s.frameLeftTee);
  f(s.frameVertical); f(s.frameHorizontal); f(s.frameCross);
  f(s.lineTopLeft); f(s.lineTopRight); f(s.lineBottomLeft); f(s.lineBottomRight);
  f(s.lineTopTee); f(s.lineRightTee); f(s.lineBottomTee); f(s.lineLeftTee);
  f(s.lineVertical); f(s.lineHorizontal); f(s.lineCross);
  f(s.joinTopTee); f(s.joinRightTee); f(s.joinBottomTee); f(s.joinLeftTee); f(s.joinCross);
  f(s.keyUp); f(s.keyDown); f(s.keyRight); f(s.keyLeft); f(s.keyPageUp); f(s.keyPageDown);
  f(s.keyHome); f(s.keyEnd); f(s.keyInsert); f(s.keyDelete);
  f(s.keyF1); f(s.keyF2); f(s.keyF3); f(s.keyF4); f(s.keyF5);
  f(s.keyF6); f(s.keyF7); f(s.keyF8); f(s.keyF9); f(s.keyF10);
  f(s.printerModel); f(s.printerPort);
  f(s.condensedOn); f(s.condensedOff); f(s.expandedOn); f(s.expandedOff);
  f(s.condensedExpandedOn); f(s.condensedExpandedOff);
  f(s.doubleStrikeOn); f(s.doubleStrikeOff); f(s.twelveCpiOn); f(s.twelveCpiOff);
  f(s.reserved66); f(s.formPrinterTable); f(s.reserved68);
  f(s.wideReportsCondensed); f(s.spoolParameter); f(s.reportToScreen); f(s.pageLength);
  f(s.reserved73); f(s.stationId); f(s.reserved75); f(s.passwordLevel); f(s.reserved77);
  f(s.longCodeMode); f(s.inventorySettings); f(s.keyF11); f(s.keyF12); f(s.contextKey);
  f(s.runTag); f(s.currentDivision); f(s.currentProfitCenter); f(s.callerProgram);
  f(s.accountingDate); f(s.companyName); f(s.exchangeRate); f(s.divisionName);
  f(s.dataDrive); f(s.dataDirectory); f(s.accountDigits); f(s.dateOrder); f(s.reserved95);
  f(s.purchaseOrdersInstalled); f(s.jobCostInstalled); f(s.reserved98);
  f(s.multiLocationInventory); f(s.reserved100); f(s.inventoryInstalled); f(s.reserved102);
  // Period outside, year inside: [0][0], [1][0], [2][0], [3][0], then [0][1]. All 52 texts are
  // written, the unused index 0 included.
  for (int p = 0; p < 13; ++p)
    for (int y = 0; y < 4; ++y) f(s.periodEndTable[y][p]);
  f(s.divisionFirstRate); f(s.divisionSalesTaxPercent); f(s.divisionCount);
  for (auto& division : s.divisionTable) f(division);
  f(s.fileWaitSeconds); f(s.menuRequest);
  f(s.lastFiscalYear); f(s.thisFiscalYear); f(s.nextFiscalYear);
  f(s.currentPeriod); f(s.enteredPeriod); f(s.backgroundColor);
  f(s.borderColor); f(s.frameColor); f(s.highlightColor); f(s.highlightBackColor);
  f(s.textColor); f(s.statusColor); f(s.inputColor); f(s.promptColor);
}

// Four characters, matching the count compared and the position where reading starts in
// DecodeSharedState.
constexpr char kMagic[] = "QSS1";

struct Writer {
  std::string out;
  void Raw(const void* p, std::size_t n) { out.append(static_cast<const char*>(p), n); }
  void operator()(const std::string& s) {
    // The length goes first because a text may hold any byte, zero included, so no terminator
    // could mark its end.
    std::uint32_t n = static_cast<std::uint32_t>(s.size());
    Raw(&n, 4);
    out += s;
  }
  void operator()(std::int16_t v) { Raw(&v, 2); }
  void operator()(float v) { Raw(&v, 4); }
  template <std::size_t N>
  void operator()(const std::array<std::uint8_t, N>& a) { Raw(a.data(), N); }
};

// Reads in step with Writer. The first short read clears ok, and every later read then fails
// without moving pos, so the caller checks once at the end.
struct Reader {
  const std::string& in;
  std::size_t pos = 0;
  bool ok = true;
  bool Raw(void* p, std::size_t n) {
    // pos never passes in.size(), so the subtraction cannot wrap, whereas pos + n could with a
    // huge n.
    if (!ok || in.size() - pos < n) return ok = false;
    std::memcpy(p, in.data() + pos, n);
    pos += n;
    return true;
  }
  void operator()(std::string& s) {
    std::uint32_t n = 0;
    // A length larger than the bytes left is refused before anything is allocated for it.
    if (!Raw(&n, 4) || in.size() - pos < n) {
      ok = false;
      return;
    }
    s.assign(in, pos, n);
    pos += n;
  }
  void operator()(std::int16_t& v) { Raw(&v, 2); }
  void operator()(float& v) { Raw(&v, 4); }
  template <std::size_t N>
  void operator()(std::array<std::uint8_t, N>& a) { Raw(a.data(), N); }
};

}  // namespace

SharedState& Shared() {
  static SharedState state;
  return state;
}

std::string EncodeSharedState(const SharedState& state) {
  Writer w;
  w.out = kMagic;
  ForEachField(state, w);
  return w.out;
}

bool DecodeSharedState(const std::string& bytes, SharedState& state) {
  // Input shorter than four bytes also compares unequal, so the Reader's start at 4 lies within
  // the data.
  if (bytes.compare(0, 4, kMagic) != 0) return false;
  // Decoded aside, so that a block failing halfway leaves the caller's state untouched.
  SharedState decoded;
  Reader r{bytes, 4};
  ForEachField(decoded, r);
  // Bytes left over mean a different field list, so they are refused as well as missing ones.
  if (!r.ok || r.pos != bytes.size()) return false;
  state = decoded;
  return true;
}
