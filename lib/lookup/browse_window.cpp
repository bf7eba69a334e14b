// SPWINDOW: the window's lines, page fills in both directions, keys and drawing.
#include "lib/lookup/browse_window.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

#include "lib/frame/common_functions.h"
#include "lib/frame/print_picture.h"
#include "lib/frame/shared_state.h"
#include "lib/index/index_area.h"
#include "lib/index/index_stepping.h"
#include "lib/index/key_search.h"
#include "lib/input/field_editor.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/lookup/browse_window_layout.h"
#include "lib/lookup/index_lists.h"
#include "lib/lookup/text_search.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "lib/screen/screen_save.h"
#include "platform/files/read_snapshot.h"
#include "platform/files/record_files.h"
#include "platform/speaker/speaker.h"
#include "platform/video/video_memory.h"

namespace {

// Shows the live entries of one or two index lists as a page of lines and lets the user move a
// marker, page, search or choose. Run prescans the filter, places and draws the window, then loops
// over keys until it closes. Step walks the two lists as one, and FillForward and FillBackward
// collect into page_ the lines that Passes accepts. Results go straight into the caller's
// BrowseWindowArgs, held by reference. The prescan must precede the placement because it may
// reduce windowLines, and the placement must precede the fills because g_.lines is the page size.
const char kShadow[] = "\xB0";
const char kMarker[] = "\x10";

// One line of the window, and the list positions that stand on its entry.
struct BrowseLine {
  std::string key;   // as stepped (for the item index: key and data part)
  std::string code;  // keyLen characters
  // Where both lists stood when this entry was taken, not only the list it came from. With the key
  // they let StateOf resume a walk from any line without a new search.
  float position1 = 0, position2 = 0;
  std::int16_t recordNumber = 0;
  std::int16_t found1 = 0, found2 = 0;
  std::string desc, colA, colB;
  // The code alone would not do: entries may share a key and differ only in their record.
  bool SameEntry(const BrowseLine& other) const {
    return key == other.key && recordNumber == other.recordNumber;
  }
};

// Where a step starts: the positions and the key the user is on.
struct StepState {
  float position1 = 0, position2 = 0;
  std::string key;
};

// Low byte first: the bytes 2C 01 give 300. An offset outside the record gives 0, which
// FillColumns takes as no record to read.
std::int16_t Int16At(const std::string& record, int offset) {
  if (offset < 0 || static_cast<std::size_t>(offset) + 2 > record.size()) return 0;
  return static_cast<std::int16_t>(static_cast<unsigned char>(record[offset]) |
                                   static_cast<unsigned char>(record[offset + 1]) << 8);
}

template <typename T>
T NumberAt(const std::string& bytes) {
  // Copying the bytes avoids an unaligned read from the string's buffer; a field too short for the
  // type gives zero.
  T value{};
  if (bytes.size() >= sizeof value) std::memcpy(&value, bytes.data(), sizeof value);
  return value;
}

std::string ColumnText(const BrowseColumn& column, const std::string& field) {
  if (column.type.empty()) return field;
  PictureValue value(0.0);
  if (column.type == "V") value = PictureValue(Val(field));
  else if (column.type == "I") value = PictureValue(static_cast<int>(NumberAt<std::int16_t>(field)));
  else if (column.type == "S") value = PictureValue(NumberAt<float>(field));
  else if (column.type == "D") value = PictureValue(NumberAt<double>(field));
  else return field;
  // A single held as a double shows digits it never had (0.1 becomes 0.10000000149...), so it is
  // cast back to float before it is turned into text.
  if (column.format.empty())
    return value.isSingle ? NumberText(static_cast<float>(value.number)) : NumberText(value.number);
  return PrintUsing(column.format, {value});
}

class BrowseWindow {
 public:
  explicit BrowseWindow(BrowseWindowArgs& args);
  void Run();

 private:
  bool PrescanFilter();
  // The index and the records the lines show, read from one copy for a walk over many
  // entries: the filter's prescan, and a page filled through a filter (a page of an
  // unfiltered list reads its few records as they come).
  platform::ReadSnapshot WalkFiles(bool manyEntries = true) const;
  bool Passes(BrowseLine& line);
  void FillColumns(BrowseLine& line);
  bool Step(StepState& state, BrowseLine& line, bool forward);
  StepState Beginning() const;
  StepState End() const;
  StepState StateOf(const BrowseLine& line) const { return {line.position1, line.position2, line.key}; }
  std::optional<BrowseLine> Search(const std::string& code, StepState& state);
  void FillForward(StepState state, std::optional<BrowseLine> first, bool fallBack);
  void FillBackward(StepState state, bool fallBack);
  void MoveToCode(const std::string& code, bool onOpening);
  int IndexOf(const BrowseLine& line) const;

  void DrawFrame();
  void DrawLines();
  void DrawMarker(bool on);
  void Return(const BrowseLine& line);

  BrowseWindowArgs& a_;
  IndexArea area1_, area2_;
  std::int16_t stepKeyLen_, stepDataLen_;
  // Set by Run after the prescan; until then the number of lines is known only as a_.windowLines.
  BrowseGeometry g_;
  std::vector<BrowseLine> page_;
  // Index into page_, counted from 0. DrawMarker uses it too, so the old marker must be wiped
  // before this changes.
  int marker_ = 0;
  // The outermost entries that pass the filter, found by the prescan. Run compares the current
  // line with them to know that there is nothing further to page to.
  BrowseLine firstPass_, lastPass_;
  std::map<std::int16_t, std::string> buffers_;  // the last record read of each file
};

BrowseWindow::BrowseWindow(BrowseWindowArgs& args) : a_(args) {
  bool item = a_.callerType == "IN";
  // For "IN" the data part is stepped as part of the key: keyLen 6 and dataLen 2 give an
  // 8-character step key and no data. Entries with the same code but different data are then told
  // apart, while the code shown is still cut to keyLen. Both lengths must be set before the areas
  // are made from them.
  stepKeyLen_ = item ? static_cast<std::int16_t>(a_.keyLen + a_.dataLen) : a_.keyLen;
  stepDataLen_ = item ? std::int16_t{0} : a_.dataLen;
  area1_ = ListOneArea(a_.indexFile, stepKeyLen_, stepDataLen_);
  area2_ = ListTwoArea(a_.indexFile, stepKeyLen_, stepDataLen_);
}

StepState BrowseWindow::Beginning() const {
  // One place before the first entry of each list, so that the first step forward lands on it; End
  // mirrors this with one place after the last.
  return {static_cast<float>(a_.firstEntry1 - 1), static_cast<float>(a_.firstEntry2 - 1), ""};
}

StepState BrowseWindow::End() const {
  return {static_cast<float>(a_.lastEntry1 + 1), static_cast<float>(a_.lastEntry2 + 1), ""};
}

void BrowseWindow::FillColumns(BrowseLine& line) {
  // The reference stays good while the loop below adds buffers for other files, because a std::map
  // does not move its elements. A vector in its place would break this.
  std::string& master = buffers_[a_.dataFile];
  if (line.recordNumber > 0 && a_.dataFile != 0)
    platform::GetRecord(a_.dataFile, line.recordNumber, master);
  auto field = [](const std::string& record, int offset, int width) {
    std::string text = offset < static_cast<int>(record.size()) ? record.substr(offset, width) : "";
    return LeftJustify(text, static_cast<std::int16_t>(width));
  };
  if (a_.dataFile != 0) line.desc = field(master, a_.descOffset, a_.descWidth);
  for (auto [column, text] : {std::pair{&a_.colA, &line.colA}, std::pair{&a_.colB, &line.colB}}) {
    if (column->file == 0) continue;
    // The master record must be read by now, since the pointer to the column's record lies in it.
    // A column whose file is the master itself uses the record already in the buffer.
    std::int16_t pointer = column->recordOffset > 0 ? Int16At(master, column->recordOffset) : 0;
    if (pointer > 0 && column->file != a_.dataFile)
      platform::GetRecord(column->file, pointer, buffers_[column->file]);
    *text = ColumnText(*column, field(buffers_[column->file], column->offset, column->width));
  }
}

bool BrowseWindow::Passes(BrowseLine& line) {
  // Must come first even when a filter is set: it loads the master record the filter looks at. It
  // also means that a line accepted here has its column texts ready for drawing.
  FillColumns(line);
  if (a_.filterOffset == 0) return true;
  std::string pattern = a_.filterPattern == "><" ? "??" : LeftJustify(a_.filterPattern, 2);
  std::string value = LeftJustify(
      a_.filterOffset < static_cast<int>(buffers_[a_.dataFile].size())
          ? buffers_[a_.dataFile].substr(a_.filterOffset, 2)
          : "",
      2);
  for (int i = 0; i < 2; ++i)
    if (pattern[i] != '?' && pattern[i] != value[i]) return false;
  return true;
}

// One step to the next (or previous) live entry; false at the end of the lists.
bool BrowseWindow::Step(StepState& state, BrowseLine& line, bool forward) {
  // With two lists a step may read an entry it does not take; it moves on all the same.
  for (int guard = a_.lastEntry1 + a_.lastEntry2 + 2; guard > 0; --guard) {
    std::int16_t found1 = 0, found2 = 0, recordNumber = 0;
    // The step works on a copy of the key, so state.key changes only when a live entry is taken.
    // An entry with a record number below 1 is passed over and the loop steps again; the guard
    // keeps that from running forever, and running out of it counts as the end of the list.
    std::string key = state.key;
    (forward ? SPLOWKEY : SPHIGKEY)(area1_, a_.firstEntry1, a_.firstEntry2, a_.lastEntry1,
                                   a_.lastEntry2, found1, found2, state.position1,
                                   state.position2, recordNumber, key);
    if (found1 == 0 && found2 == 0) return false;
    if (recordNumber < 1) continue;
    state.key = key;
    line = BrowseLine{};
    line.key = key;
    line.code = LeftJustify(key.substr(0, std::min<std::size_t>(key.size(), a_.keyLen)), a_.keyLen);
    line.position1 = state.position1;
    line.position2 = state.position2;
    line.recordNumber = recordNumber;
    line.found1 = found1;
    line.found2 = found2;
    return true;
  }
  return false;
}

platform::ReadSnapshot BrowseWindow::WalkFiles(bool manyEntries) const {
  // With an empty file list the object exists only so that callers can hold one in either case.
  // They keep it in a local variable, so it lasts for the whole walk.
  if (!manyEntries) return platform::ReadSnapshot({});
  return platform::ReadSnapshot({area1_.file, area2_.file, a_.dataFile, a_.colA.file, a_.colB.file});
}

bool BrowseWindow::PrescanFilter() {
  platform::ReadSnapshot files = WalkFiles();
  int lines = a_.windowLines;
  // Counting stops as soon as the size is settled, to spare a long list a full read. For 14 lines
  // the cap is 19: 9 passing entries give a window of 9 lines, while 18 or more leave it at 14.
  // With 4 lines or fewer the cap is below 1, and the first passing entry ends the walk.
  int cap = 2 * lines - 9;
  int counted = 0;
  bool any = false;
  StepState state = Beginning();
  BrowseLine line;
  while (Step(state, line, true)) {
    if (!Passes(line)) continue;
    if (!any) firstPass_ = line;
    any = true;
    if (cap < 1 || ++counted >= cap) break;
  }
  if (!any) return false;
  // Fewer passing entries than lines make a smaller window, never a larger one.
  if (cap >= 1 && counted < 2 * lines - 10) a_.windowLines = static_cast<std::int16_t>(std::min(lines, counted));
  // The last passing entry is sought from the other end, so only the entries after it are read.
  state = End();
  while (Step(state, line, false))
    if (Passes(line)) {
      lastPass_ = line;
      break;
    }
  return true;
}

// The first line is the first code not below code; the state steps on from it.
std::optional<BrowseLine> BrowseWindow::Search(const std::string& code, StepState& state) {
  // Padded to the step length, which for "IN" includes the data part, so that whole keys are
  // compared.
  std::string key = LeftJustify(code, stepKeyLen_);
  std::int16_t found1 = 0, entry1 = 0, record1 = 0, found2 = 0, entry2 = 0, record2 = 0;
  IndexEntry candidate1, candidate2;
  if (a_.lastEntry1 > 0 && area1_.file != 0) {
    SPEBINRY(area1_, a_.lastEntry1, key, found1, entry1, record1);
    if (entry1 > 0) candidate1 = ReadIndexEntry(area1_, entry1);
  }
  if (a_.lastEntry2 > 0 && area2_.file != 0) {
    SPEBINRY(area2_, a_.lastEntry2, key, found2, entry2, record2);
    if (entry2 > 0) candidate2 = ReadIndexEntry(area2_, entry2);
  }
  // Both positions are kept, whichever list is chosen, so that later steps go on in each list from
  // its own place.
  state = {static_cast<float>(entry1), static_cast<float>(entry2), ""};
  // An exact match wins, list 1 first; otherwise the higher of the two candidates is the nearer
  // one. If the searches for 180 end on 100 in list 1 and 150 in list 2, 150 is chosen; being
  // below 180 it is not returned, and the next step forward gives the first line.
  int list = 0;
  if (found1) list = 1;
  else if (found2) list = 2;
  else if (entry1 > 0 && entry2 > 0) list = CompareKeys(candidate1.key, candidate2.key) >= 0 ? 1 : 2;
  else if (entry1 > 0) list = 1;
  else if (entry2 > 0) list = 2;
  if (list == 0) return std::nullopt;  // nothing below: the first entry comes next
  const IndexEntry& chosen = list == 1 ? candidate1 : candidate2;
  state.key = chosen.key;
  if (CompareKeys(chosen.key, key) < 0) return std::nullopt;  // one step more
  BrowseLine line;
  line.key = chosen.key;
  line.code = LeftJustify(chosen.key.substr(0, std::min<std::size_t>(chosen.key.size(), a_.keyLen)),
                          a_.keyLen);
  line.position1 = state.position1;
  line.position2 = state.position2;
  line.recordNumber = chosen.recordPointer;
  (list == 1 ? line.found1 : line.found2) = -1;
  return line;
}

void BrowseWindow::FillForward(StepState state, std::optional<BrowseLine> first, bool fallBack) {
  platform::ReadSnapshot files = WalkFiles(a_.filterOffset != 0);
  page_.clear();
  // If the entry found fails the filter, nothing is lost: state already stands on it and the loop
  // steps on from there.
  if (first && Passes(*first)) page_.push_back(*first);
  BrowseLine line;
  while (static_cast<int>(page_.size()) < g_.lines && Step(state, line, true))
    if (Passes(line)) page_.push_back(line);
  // The list ended first: the page ends with the last entry instead. From the end (or the
  // beginning) there is no second turn, so a short list gives a short page.
  if (static_cast<int>(page_.size()) < g_.lines && fallBack) FillBackward(End(), false);
}

void BrowseWindow::FillBackward(StepState state, bool fallBack) {
  platform::ReadSnapshot files = WalkFiles(a_.filterOffset != 0);
  std::vector<BrowseLine> lines;
  BrowseLine line;
  while (static_cast<int>(lines.size()) < g_.lines && Step(state, line, false))
    if (Passes(line)) lines.push_back(line);
  // Too few entries lie before the start, so the page is built from the beginning instead. Passing
  // false stops the two fills from calling each other without end on a short list.
  if (static_cast<int>(lines.size()) < g_.lines && fallBack) {
    FillForward(Beginning(), std::nullopt, false);
    return;
  }
  // The lines were gathered from last to first, so they are reversed into key order.
  page_.assign(lines.rbegin(), lines.rend());
}

int BrowseWindow::IndexOf(const BrowseLine& line) const {
  for (std::size_t i = 0; i < page_.size(); ++i)
    if (page_[i].SameEntry(line)) return static_cast<int>(i);
  return -1;
}

void BrowseWindow::MoveToCode(const std::string& code, bool onOpening) {
  std::string typed = LeftJustify(code, a_.keyLen);
  // A code within the range of the page moves only the marker and reads nothing. On opening the
  // page is empty, so the search is always made.
  bool onPage = !page_.empty() && page_.front().code <= typed && typed <= page_.back().code;
  if (!onPage) {
    StepState state;
    std::optional<BrowseLine> first = Search(code, state);
    FillForward(state, first, true);
  }
  int last = static_cast<int>(page_.size()) - 1;
  if (onOpening) {
    // The last line whose code is not above the code, also on a page filled from the end.
    marker_ = 0;
    for (int i = 0; i <= last; ++i)
      if (page_[i].code <= typed) marker_ = i;
  } else {
    // Here the marker goes to the first line at or above the code, or to the last line if there is
    // none. On a page of 100, 200 and 300, typing 250 marks 300, while opening with 250 marks 200.
    marker_ = std::max(last, 0);
    for (int i = last; i >= 0; --i)
      if (page_[i].code >= typed) marker_ = i;
  }
}

void BrowseWindow::DrawFrame() {
  const SharedState& s = Shared();
  int top = g_.top, left = g_.left, w = g_.width, lines = g_.lines;
  const BrowseColumns& c = g_.columns;
  Color(s.displayType > 0 ? 4 : 7, s.backgroundColor);
  PrintAt(top, left, s.lineTopLeft + s.lineHorizontal + s.lineTopTee +
                         Repeat(s.lineHorizontal, w - 4) + s.lineTopRight);
  PrintAt(top + 1, left, s.lineVertical + " " + s.lineVertical + " ");
  PrintAt(top + 2, left, s.lineLeftTee + s.lineHorizontal + s.lineCross +
                             Repeat(s.lineHorizontal, w - 4) + s.lineRightTee);
  // Each row is a border, the marker column, a divider, w - 4 blanks and a border, w columns in
  // all. The list rows run from top + 3 to top + lines + 2, the same rows DrawLines and DrawMarker
  // compute.
  for (int row = top + 3; row <= top + lines + 2; ++row)
    PrintAt(row, left, s.lineVertical + " " + s.lineVertical + std::string(w - 4, ' ') +
                           s.lineVertical);
  PrintAt(top + lines + 3, left, s.lineLeftTee + s.lineHorizontal + s.lineBottomTee +
                                     Repeat(s.lineHorizontal, w - 4) + s.lineRightTee);
  PrintAt(top + lines + 4, left, s.lineVertical + std::string(w - 2, ' ') + s.lineVertical);
  PrintAt(top + lines + 5, left, s.lineBottomLeft + Repeat(s.lineHorizontal, w - 2) +
                                     s.lineBottomRight);
  // Headings use the narrowed widths in g_.columns, not those in a_, so that they match a window
  // cut to fit the screen.
  std::string headings = CenteredHeading(a_.codeHeading, c.keyLen);
  if (c.hasDesc) headings += " " + CenteredHeading(a_.descHeading, c.descWidth);
  if (c.hasColA) headings += " " + CenteredHeading(a_.colA.heading, c.colAWidth);
  if (c.hasColB) headings += " " + CenteredHeading(a_.colB.heading, c.colBWidth);
  Color(s.highlightColor, s.highlightBackColor);
  PrintAt(top + 1, left + 4, headings);
  Color(s.displayType > 0 ? 4 : 7, s.backgroundColor);
  PrintAt(top + 1, left + 4 + static_cast<int>(headings.size()), " " + s.lineVertical);
  Color(s.promptColor, 0);
  for (int row = top + 1; row <= top + lines + 5; ++row) PrintAt(row, left + w, kShadow);
  PrintAt(top + lines + 6, left + 1, Repeat(kShadow, w));
  Color(s.textColor, s.backgroundColor);
  PrintAt(top + lines + 4, left + 4, a_.searchPrompt + "?");
}

void BrowseWindow::DrawLines() {
  const SharedState& s = Shared();
  const BrowseColumns& c = g_.columns;
  // Runs over the window's lines, not the page's: each row is blanked first, so a short page
  // leaves no text of the previous one. With a code of 6 and a description of 30 the texts start
  // at left + 4, left + 11 and left + 42, one blank between them.
  for (int n = 1; n <= g_.lines; ++n) {
    int row = g_.top + 2 + n;
    Color(s.textColor, s.backgroundColor);
    PrintAt(row, g_.left + 1, " ");
    PrintAt(row, g_.left + 3, std::string(g_.width - 4, ' '));
    if (n > static_cast<int>(page_.size())) continue;
    const BrowseLine& line = page_[n - 1];
    auto show = [&](int col, const std::string& text, int width) {
      if (!text.empty() && width > 0) PrintAt(row, col, LeftJustify(text, static_cast<std::int16_t>(width)));
    };
    show(g_.left + 4, line.code, c.keyLen);
    if (c.hasDesc) show(g_.left + c.keyLen + 5, line.desc, c.descWidth);
    if (c.hasColA) show(g_.left + c.keyLen + c.descWidth + 6, line.colA, c.colAWidth);
    if (c.hasColB) show(g_.left + c.keyLen + c.descWidth + c.colAWidth + 7, line.colB, c.colBWidth);
  }
}

void BrowseWindow::DrawMarker(bool on) {
  const SharedState& s = Shared();
  if (on) Color(s.highlightColor, s.highlightBackColor);
  else Color(s.textColor, s.backgroundColor);
  PrintAt(g_.top + 3 + marker_, g_.left + 1, on ? kMarker : " ");
}

void BrowseWindow::Return(const BrowseLine& line) {
  a_.code = line.code;
  a_.position1 = line.position1;
  a_.position2 = line.position2;
  a_.recordNumber = line.recordNumber;
  a_.found1 = line.found1;
  a_.found2 = line.found2;
}

void BrowseWindow::Run() {
  SharedState& s = Shared();
  a_.opened = false;
  if (a_.count1 + a_.count2 < 8) {
    platform::Beep();
    SPSPACE("Not enough data to use window.", 25, s.promptColor);
    return;
  }
  if (a_.firstEntry1 < 0) a_.firstEntry1 = 0;
  if (a_.firstEntry2 < 0) a_.firstEntry2 = 0;
  // A last entry outside 1 to the count means the whole list. This must be settled before the
  // prescan, because End and the guard in Step use these values.
  if (a_.lastEntry1 < 1 || a_.lastEntry1 > a_.count1) a_.lastEntry1 = a_.count1;
  if (a_.lastEntry2 < 1 || a_.lastEntry2 > a_.count2) a_.lastEntry2 = a_.count2;
  if (a_.windowLines < 1) a_.windowLines = static_cast<std::int16_t>(AutomaticWindowLines(a_.count1 + a_.count2));
  a_.windowLines = std::min<std::int16_t>(a_.windowLines, kMaxWindowLines);
  if (!PrescanFilter()) {
    platform::Beep();  // no entry to show
    return;
  }

  // An absent column gets width 0, so it adds nothing to the window's width.
  BrowseColumns columns{a_.keyLen, a_.dataFile != 0 ? a_.descWidth : std::int16_t{0},
                        a_.colA.file != 0 ? a_.colA.showWidth : std::int16_t{0},
                        a_.colB.file != 0 ? a_.colB.showWidth : std::int16_t{0},
                        a_.dataFile != 0, a_.colA.file != 0, a_.colB.file != 0};
  g_ = PlaceBrowseWindow(a_.windowTop, a_.windowLeft, a_.windowLines, columns);
  a_.windowTop = static_cast<std::int16_t>(g_.top);
  a_.windowLeft = static_cast<std::int16_t>(g_.left);
  a_.windowLines = static_cast<std::int16_t>(g_.lines);
  a_.opened = true;

  std::int16_t oldBackground = s.backgroundColor;
  // Shared state, changed only while the window is open. The early returns lie above this line,
  // and each way out of the loop reaches the code that sets it back.
  s.backgroundColor = 8;
  int cursorRow = platform::Video().CursorRow(), cursorCol = platform::Video().CursorCol();
  ShowCursor(false);
  std::string saved;
  // The area takes in the shadow, which is drawn at column left + width and row top + height. It
  // must be saved before DrawFrame writes over it.
  SPGETBKG(static_cast<std::int16_t>(g_.top), static_cast<std::int16_t>(g_.left - 1),
           static_cast<std::int16_t>(g_.top + g_.height + 1),
           static_cast<std::int16_t>(g_.left + g_.width), saved);
  DrawFrame();
  MoveToCode(a_.code, true);
  DrawLines();

  int fieldRow = g_.top + g_.lines + 4;
  // The prompt starts at left + 4 and is followed by "?" and one blank: with 10 characters the
  // field starts at left + 16.
  int fieldCol = g_.left + static_cast<int>(a_.searchPrompt.size()) + 6;
  for (;;) {
    DrawMarker(true);
    // The field is offered with the marked line's code in it, so Enter without typing equals
    // current.code below and returns that line.
    std::string key, value = page_[marker_].code;
    Color(s.textColor, s.backgroundColor);
    SPINPUT(fieldRow, fieldCol, a_.keyLen, a_.upperCase, a_.numeric, 0, 0, -1, a_.keyLen, key, value);
    ShowCursor(false);
    a_.exitKey = key;
    // A copy, not a reference: the fills replace the contents of page_ while this line is still
    // needed to place the marker.
    const BrowseLine current = page_[marker_];
    int last = static_cast<int>(page_.size()) - 1;
    DrawMarker(false);
    // These keys take the marked line, whatever was typed in the field; the caller can tell them
    // from Enter by exitKey.
    if (key == s.keyF10 || key == s.keyF5) {
      Return(current);
      break;
    }
    if (key == s.keyF7) {
      std::string found;
      SPTEXT(a_.callerType, a_.filterPattern, a_.count1, a_.indexFile, a_.keyLen, a_.dataLen,
             a_.count2, a_.dataFile, found);
      if (!IsBlankKey(found)) {
        MoveToCode(found, false);
        DrawLines();
      }
      continue;
    }
    // Stays true unless only the marker moved or a blank was refused; then the lines on the screen
    // still hold and need no redrawing.
    bool paged = true;
    if (key == s.keyUp) {
      if (marker_ > 0) {
        --marker_;
        paged = false;
      } else if (!current.SameEntry(firstPass_)) {
        // With 5 lines, Up from entry 7 gives 2 to 6 and marks 6. From entry 3 only two entries
        // precede it, so the page becomes 1 to 5; entry 3 is on it and the marker goes one line
        // above, to 2.
        FillBackward(StateOf(current), true);
        marker_ = IndexOf(current) > 0 ? IndexOf(current) - 1 : static_cast<int>(page_.size()) - 1;
      }
    } else if (key == s.keyDown) {
      if (marker_ < last) {
        ++marker_;
        paged = false;
      } else if (!current.SameEntry(lastPass_)) {
        // Down from entry 10 of 12 with 5 lines finds only 11 and 12, so the page becomes 8 to 12
        // and the marker goes below entry 10, to 11. On a full new page the current entry is
        // absent and the marker starts at the top.
        FillForward(StateOf(current), std::nullopt, true);
        int at = IndexOf(current);
        marker_ = at >= 0 && at < static_cast<int>(page_.size()) - 1 ? at + 1 : 0;
      }
    } else if (key == s.keyPageUp) {
      if (!page_.front().SameEntry(firstPass_)) {
        // The marker goes to the page's last line, also when the page reached the start
        // of the list and was filled forward from it.
        FillBackward(StateOf(page_.front()), true);
        marker_ = static_cast<int>(page_.size()) - 1;
      }
    } else if (key == s.keyPageDown) {
      if (!page_.back().SameEntry(lastPass_)) {
        // The first line, also when the page reached the end and was filled backward.
        FillForward(StateOf(page_.back()), std::nullopt, true);
        marker_ = 0;
      }
    } else if (key == s.keyHome) {
      FillForward(Beginning(), std::nullopt, true);
      marker_ = 0;
    } else if (key == s.keyEnd) {
      FillBackward(End(), true);
      marker_ = static_cast<int>(page_.size()) - 1;
    } else if (IsBlankKey(value)) {
      // A permitted blank closes the window with the results cleared, so record number 0 means
      // that no entry was chosen. If blanks are not allowed, the loop offers the marked code
      // again.
      if (a_.allowBlank) {
        a_.code = "";
        a_.found1 = a_.found2 = 0;
        a_.position1 = a_.position2 = 0;
        a_.recordNumber = 0;
        break;
      }
      paged = false;
    } else if (LeftJustify(value, a_.keyLen) == current.code) {
      Return(current);
      break;
    } else {
      MoveToCode(value, false);
    }
    if (page_.empty()) {
      // Every entry went while the window was open (another user): nothing to choose.
      a_.found1 = a_.found2 = 0;
      break;
    }
    // The page is known to hold a line here; std::clamp needs its upper bound not to be below the
    // lower one.
    marker_ = std::clamp(marker_, 0, static_cast<int>(page_.size()) - 1);
    if (paged) DrawLines();
  }

  // The background colour is put back before Color uses it, so the caller goes on with its own
  // colours and cursor place.
  s.backgroundColor = oldBackground;
  SPPUTBKG(static_cast<std::int16_t>(g_.top), static_cast<std::int16_t>(g_.left - 1), saved);
  Color(s.textColor, s.backgroundColor);
  Locate(cursorRow, cursorCol, false);
}

}  // namespace

void SPWINDOW(BrowseWindowArgs& args) {
  // The window works directly on args, so the file number is kept here and put back; the other
  // in/out fields keep what the run set.
  std::int16_t callerFile = args.indexFile;
  BrowseWindow(args).Run();
  args.indexFile = callerFile;
}
