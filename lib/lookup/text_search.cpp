// SPTEXT: the selection box, the scan or the cached list, and the result list.
#include "lib/lookup/text_search.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include "lib/frame/common_functions.h"
#include "lib/frame/shared_state.h"
#include "lib/index/index_stepping.h"
#include "lib/input/field_editor.h"
#include "lib/lookup/index_lists.h"
#include "lib/lookup/text_search_cache.h"
#include "lib/lookup/text_search_fields.h"
#include "lib/lookup/text_search_patterns.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "lib/screen/screen_save.h"
#include "platform/files/file_locks.h"
#include "platform/files/read_snapshot.h"
#include "platform/files/record_files.h"
#include "platform/keyboard/key_codes.h"
#include "platform/keyboard/keyboard.h"
#include "platform/speaker/speaker.h"

namespace {

// Asks for search patterns, builds the list of master records that match them and returns the code
// the user marks in it. Run drives the steps: EnterPatterns fills the patterns and, through
// Confirmed, the record length, and the cache file is opened with that length. LoadCache then
// reuses the stored list if its patterns are the same, or Scan walks the index and writes a new
// one. ShowList pages through the results. The patterns also decide which columns exist, so
// widths, values and headings must all follow the same field order.
constexpr int kCacheFile = 1;
constexpr int kBoxColor = 10;
constexpr int kLabelColor = 11;
constexpr int kMessageColor = 12;
constexpr int kMaxPatterns = 3;
// With three pattern columns beyond the first field, a record of 67 puts the shadow column of the
// list at 67 + 3 + 10 = 80, the furthest right it can get.
constexpr int kWidestRecord = 67;
constexpr int kPageLines = 15;
const char kShadow[] = "\xB0";
const char kMarker[] = "\xAF";

const std::string kSelectMessage = "Select maximum of 3 search fields. Use '?' as wild card.";

// Text of nothing but spaces becomes empty, which is how the rest of the code recognises a field
// without a pattern.
std::string Trim(std::string_view s) {
  std::size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

// The patterns of each master kind live for the run of the program.
std::map<std::string, std::vector<std::string>>& AllPatterns() {
  static std::map<std::string, std::vector<std::string>> patterns;
  return patterns;
}

// Sized to the field count so that each field has a pattern, empty at first. The reference stays
// valid when other kinds are added to the map, but not after ClearTextSearchPatterns, which must
// not run during a search.
std::vector<std::string>& KeptPatterns(const SearchKind& kind) {
  std::vector<std::string>& kept = AllPatterns()[kind.code];
  kept.resize(kind.fields.size());
  return kept;
}

// "><" lets every location through. Otherwise two characters are compared and '?' fits any: "A?"
// passes "A1" but not "B1", while "A" is padded and passes only "A" followed by a space.
bool LocationPasses(std::string_view location, std::string_view pattern) {
  if (pattern == "><") return true;
  std::string loc = LeftJustify(location, 2), pat = LeftJustify(pattern, 2);
  for (int i = 0; i < 2; ++i)
    if (pat[i] != '?' && pat[i] != loc[i]) return false;
  return true;
}

class TextSearch {
 public:
  TextSearch(const SearchKind& kind, const std::string& filterPattern, std::int16_t count1,
             std::int16_t& indexFile, std::int16_t keyLen, std::int16_t dataLen,
             std::int16_t count2, std::int16_t dataFile)
      : kind_(kind), filterPattern_(filterPattern), count1_(count1), indexFile_(indexFile),
        keyLen_(keyLen), dataLen_(dataLen), count2_(count2), dataFile_(dataFile),
        patterns_(KeptPatterns(kind)), n_(static_cast<int>(kind.fields.size())) {}

  std::string Run();

 private:
  void DrawSelectionBox();
  void ShowMessage(std::string_view text);
  void EnterPatterns();
  bool Confirmed();
  std::vector<int> ShownWidths() const;
  bool LoadCache(std::vector<TextSearchResult>& results);
  void Scan(std::vector<TextSearchResult>& results);
  std::string ShowList(const std::vector<TextSearchResult>& results);

  const SearchKind& kind_;
  const std::string& filterPattern_;
  std::int16_t count1_;
  std::int16_t& indexFile_;
  std::int16_t keyLen_, dataLen_, count2_, dataFile_;
  // Refers to the kept patterns, not a copy, so what is typed here is offered again in the next
  // search of the same kind.
  std::vector<std::string>& patterns_;
  int n_;
  // Stays 0 until Confirmed sets it. Opening the cache, counting its records and laying out the
  // list all need it.
  int recordLength_ = 0;
};

// Padded to 57 characters to wipe a longer message shown before; the row lies just under the last
// field and its rule.
void TextSearch::ShowMessage(std::string_view text) {
  Color(kMessageColor, 0);
  PrintAt(n_ + 5, 7, LeftJustify(text, 57));
}

// The box grows with the fields: five of them take rows 4 to 8, the rule row 9, the message row
// 10, the bottom edge row 11 and the shadow row 12. The patterns are printed at column 28, where
// EnterPatterns edits them.
void TextSearch::DrawSelectionBox() {
  const SharedState& s = Shared();
  ShowCursor(false);
  Color(kBoxColor, 0);
  PrintAt(3, 5, s.lineTopLeft + Repeat(s.lineHorizontal, 20) + s.lineTopTee +
                    Repeat(s.lineHorizontal, 37) + s.lineTopRight);
  for (int i = 0; i < n_; ++i) {
    int row = 4 + i;
    Color(kBoxColor, 0);
    PrintAt(row, 5, s.lineVertical);
    Color(kLabelColor, 0);
    PrintAt(row, 6, LeftJustify(" " + kind_.fields[i].label, 20));
    Color(kBoxColor, 0);
    PrintAt(row, 26, s.lineVertical + std::string(37, ' ') + s.lineVertical);
    PrintAt(row, 28, patterns_[i]);
    PrintAt(row, 65, kShadow);
  }
  PrintAt(n_ + 4, 5, s.lineLeftTee + Repeat(s.lineHorizontal, 20) + s.lineBottomTee +
                         Repeat(s.lineHorizontal, 37) + s.lineRightTee);
  PrintAt(n_ + 4, 65, kShadow);
  PrintAt(n_ + 5, 5, s.lineVertical + std::string(58, ' ') + s.lineVertical + kShadow);
  PrintAt(n_ + 6, 5, s.lineBottomLeft + Repeat(s.lineHorizontal, 58) + s.lineBottomRight +
                         kShadow);
  PrintAt(n_ + 7, 6, Repeat(kShadow, 60));
  ShowMessage(kSelectMessage);
}

bool TextSearch::Confirmed() {
  ShowMessage("Are the above correct?");
  std::string key, answer;
  SPINPUT(n_ + 5, 30, 1, 0, 0, 1, 0, 0, 1, key, answer);
  if (answer != "Y") {
    ShowMessage(kSelectMessage);
    return false;
  }
  long used = std::count_if(patterns_.begin(), patterns_.end(),
                            [](const std::string& p) { return !p.empty(); });
  if (used > kMaxPatterns) {
    platform::Beep();
    ShowMessage("You may select maximum 3 search fields.");
    return false;
  }
  // The patterns decide which columns a record holds, so its length can be worked out only once
  // they are settled.
  recordLength_ = CacheRecordLength(kind_, keyLen_, patterns_);
  if (recordLength_ > kWidestRecord) {
    platform::Beep();
    ShowMessage("The fields are too wide for the screen.");
    return false;
  }
  return true;
}

// Moves between the fields until Confirmed agrees, which is the only way out. F10, or Enter or
// Down on the last field, asks for confirmation; a refusal goes back to the first field with the
// patterns kept.
void TextSearch::EnterPatterns() {
  const SharedState& s = Shared();
  int i = 0;
  for (;;) {
    int width = kind_.fields[i].width;
    std::string key, value = patterns_[i];
    Color(kBoxColor, 0);
    SPINPUT(4 + i, 28, width, 1, 0, 0, 0, -1, width, key, value);
    // Stored without outer spaces, the form in which LoadCache compares them with the cache
    // records.
    patterns_[i] = Trim(value);
    bool passLast = false;
    if (key == s.keyUp) {
      i = std::max(0, i - 1);
    } else if (key == s.keyHome) {
      i = 0;
    } else if (key == s.keyEnd) {
      i = n_ - 1;
    } else if (key.empty() || key == s.keyDown) {
      if (i == n_ - 1) passLast = true;
      else ++i;
    } else if (key == s.keyF10) {
      passLast = true;
    }
    if (!passLast) continue;
    if (Confirmed()) return;
    i = 0;
  }
}

// Widths of the columns after the code: the first field, then each other field with a
// pattern.
std::vector<int> TextSearch::ShownWidths() const {
  // DecodeCacheResult splits a record by these widths, so their order must match the values Scan
  // collects and the headings in ShowList.
  std::vector<int> widths{kind_.fields[0].width};
  for (int i = 1; i < n_; ++i)
    if (!patterns_[i].empty()) widths.push_back(kind_.fields[i].width);
  return widths;
}

bool TextSearch::LoadCache(std::vector<TextSearchResult>& results) {
  platform::ReadSnapshot cache({kCacheFile});
  if (platform::FileLength(kCacheFile) <= 0) return false;
  std::string record;
  for (int i = 0; i < n_; ++i) {
    if (!platform::GetRecord(kCacheFile, i + 1, record)) return false;
    // One differing pattern means the file holds another search's list, and the caller must scan
    // again.
    if (Trim(record) != patterns_[i]) return false;
  }
  // The records before the first result do not count: if results began at record 11, a file of 60
  // records would hold 50.
  std::int64_t count = platform::FileLength(kCacheFile) / recordLength_ -
                       (kCacheFirstResultRecord - 1);
  std::vector<int> widths = ShownWidths();
  for (std::int64_t k = 0; k < count; ++k) {
    if (!platform::GetRecord(kCacheFile, static_cast<std::int32_t>(kCacheFirstResultRecord + k),
                             record))
      break;
    results.push_back(DecodeCacheResult(record, keyLen_, widths));
  }
  return true;
}

void TextSearch::Scan(std::vector<TextSearchResult>& results) {
  std::vector<TextPattern> classified;
  for (const std::string& p : patterns_) classified.push_back(ClassifyPattern(p));
  // The old list goes first: what the file holds from now on is this search's alone.
  platform::TruncateFile(kCacheFile, 0);
  ShowMessage("Reading record [            ] [      ]");
  // For item layouts the data bytes are read as part of the key: lengths 14 and 6 become a key of
  // 20 with no data. The code is cut back to keyLen characters further down.
  std::int16_t stepKeyLen = kind_.itemLayout ? keyLen_ + dataLen_ : keyLen_;
  std::int16_t stepDataLen = kind_.itemLayout ? 0 : dataLen_;
  std::int16_t found1 = 0, found2 = 0, recordNumber = 0;
  // The positions and the key carry the walk from one SPLOWKEY call to the next. Zero and an empty
  // key start it before the first entry, and resetting them inside the loop would start it over.
  float position1 = 0, position2 = 0;
  std::string key;
  bool halted = false;
  std::string master;
  // The cache file written along the way is not part of the copy.
  platform::ReadSnapshot files({std::abs(indexFile_), dataFile_});
  for (;;) {
    if (platform::InKey() == platform::keys::Esc) {
      halted = true;
      break;
    }
    SPLOWKEY(ListOneArea(indexFile_, stepKeyLen, stepDataLen), 1, 1, count1_, count2_, found1,
             found2, position1, position2, recordNumber, key);
    if (found1 == 0 && found2 == 0) break;
    // Skipping is enough here, since SPLOWKEY has already moved on; the next pass takes the
    // following entry.
    if (recordNumber < 1 || dataFile_ == 0) continue;
    if (!platform::GetRecord(dataFile_, recordNumber, master)) continue;
    std::string code = kind_.itemLayout ? key.substr(0, std::min<std::size_t>(key.size(), keyLen_))
                                        : master.substr(0, 6);
    code = LeftJustify(code, keyLen_);
    Color(kMessageColor, 0);
    PrintAt(n_ + 5, 23, LeftJustify(code, 12));
    // The location filter applies to item layouts only; other kinds go straight to the patterns.
    bool listed = !kind_.itemLayout ||
                  LocationPasses(master.substr(kItemLocationOffset, 2), filterPattern_);
    TextSearchResult row{code, {}};
    for (int i = 0; listed && i < n_; ++i) {
      const SearchField& f = kind_.fields[i];
      std::string raw = LeftJustify(
          master.size() > static_cast<std::size_t>(f.offset) ? master.substr(f.offset, f.width)
                                                             : std::string(),
          f.width);
      std::string compared, shown;
      if (f.integer) {
        // Low byte first: bytes 2C 01 give 44 + 256 = 300, and FF FF gives -1 after the cast to 16
        // bits. Without the unsigned casts, a low byte of 80 or more would be sign-extended and
        // spoil the high byte.
        auto value = static_cast<std::int16_t>(static_cast<unsigned char>(raw[0]) |
                                               static_cast<unsigned char>(raw[1]) << 8);
        compared = shown = ComparedIntegerValue(value, f.width);
      } else {
        compared = ComparedTextValue(raw, f.width);
        shown = raw;
      }
      // The first mismatch ends the field loop, and the partly filled row is dropped. Values are
      // kept for the first field and for those with a pattern, the same choice as in ShownWidths.
      if (!PatternMatches(classified[i], compared)) listed = false;
      else if (i == 0 || !patterns_[i].empty()) row.values.push_back(shown);
    }
    if (listed) {
      // Added before the write because the record number uses the new size: the first result makes
      // it 1 and lands on kCacheFirstResultRecord itself.
      results.push_back(row);
      platform::PutRecord(kCacheFile,
                          static_cast<std::int32_t>(kCacheFirstResultRecord - 1 + results.size()),
                          EncodeCacheResult(row, recordLength_));
    }
    char count[8];
    // The remainder keeps the count within six digits, which fit the buffer with its end mark; the
    // millionth result would show as 0.
    std::snprintf(count, sizeof count, "%6d", static_cast<int>(results.size() % 1000000));
    PrintAt(n_ + 5, 38, count);
  }
  // Only a complete list is stored under its patterns; a halted one is shown but not kept.
  if (!halted && !results.empty())
    for (int i = 0; i < n_; ++i) platform::PutRecord(kCacheFile, i + 1, patterns_[i]);
}

// The list must not be empty, because the page count divides by the number of lines; Run checks
// this first. Closing with Enter or F10 returns the code on the marked line.
std::string TextSearch::ShowList(const std::vector<TextSearchResult>& results) {
  const SharedState& s = Shared();
  std::vector<int> widths = ShownWidths();
  std::vector<std::string> headings{LeftJustify(kind_.codeHeading, keyLen_)};
  widths.insert(widths.begin(), keyLen_);
  headings.push_back(kind_.fields[0].heading);
  for (int i = 1; i < n_; ++i)
    if (!patterns_[i].empty()) headings.push_back(kind_.fields[i].heading);
  int total = static_cast<int>(results.size());
  int lines = std::min(kPageLines, total);
  // Rounds up: 32 results at 15 lines give (32 + 14) / 15 = 3 pages, the last with two entries.
  int pages = (total + lines - 1) / lines;
  int f = static_cast<int>(widths.size()) - 2;
  int right = recordLength_ + f + 10;  // the shadow column

  std::string saved;
  SPGETBKG(3, 5, static_cast<std::int16_t>(lines + 9), static_cast<std::int16_t>(right), saved);
  auto ruled = [&](const std::string& leftEnd, const std::string& tee, const std::string& rightEnd) {
    std::string line = leftEnd + s.lineHorizontal;
    for (int w : widths) line += tee + Repeat(s.lineHorizontal, w);
    return line + rightEnd;
  };
  Color(kBoxColor, 0);
  PrintAt(3, 5, ruled(s.lineTopLeft, s.lineTopTee, s.lineTopRight));
  PrintAt(4, 5, s.lineVertical + " ");
  int col = 7;
  for (std::size_t c = 0; c < widths.size(); ++c) {
    Color(kBoxColor, 0);
    PrintAt(4, col, s.lineVertical);
    Color(kMessageColor, 0);
    PrintAt(4, col + 1, LeftJustify(headings[c], widths[c]));
    col += widths[c] + 1;
  }
  Color(kBoxColor, 0);
  PrintAt(4, col, s.lineVertical + kShadow);
  PrintAt(5, 5, ruled(s.lineLeftTee, s.lineCross, s.lineRightTee) + kShadow);
  PrintAt(lines + 6, 5, ruled(s.lineBottomLeft, s.lineBottomTee, s.lineBottomRight) + kShadow);
  PrintAt(lines + 7, 6, Repeat(kShadow, recordLength_ + f + 5));

  auto drawPage = [&](int page) {
    for (int line = 1; line <= lines; ++line) {
      int row = 5 + line;
      int k = (page - 1) * lines + line - 1;
      Color(kBoxColor, 0);
      PrintAt(row, 5, s.lineVertical + " ");
      int at = 7;
      for (std::size_t c = 0; c < widths.size(); ++c) {
        Color(kBoxColor, 0);
        PrintAt(row, at, s.lineVertical);
        std::string text = std::string(widths[c], ' ');
        if (k < total) text = c == 0 ? results[k].code : results[k].values[c - 1];
        Color(kLabelColor, 0);
        PrintAt(row, at + 1, LeftJustify(text, widths[c]));
        at += widths[c] + 1;
      }
      Color(kBoxColor, 0);
      PrintAt(row, at, s.lineVertical + kShadow);
    }
  };
  auto marker = [&](int line, bool on) {
    Color(on ? 15 : kBoxColor, on ? kMessageColor : 0);
    PrintAt(5 + line, 6, on ? kMarker : " ");
  };

  int page = 1, line = 1;
  drawPage(page);
  std::string result;
  for (;;) {
    marker(line, true);
    // Taken anew on each pass, so it follows the marker and is already right when a key ends the
    // loop.
    result = results[(page - 1) * lines + line - 1].code;
    std::string key, value;
    SPINPUT(4, 6, 1, 0, 0, 0, 0, -1, 0, key, value);
    Color(kBoxColor, 0);
    PrintAt(4, 6, " ");
    if (!value.empty()) continue;  // a typed character means nothing here
    if (key.empty() || key == s.keyF10) break;
    // Down must stop at the last entry of a short page: on page 3 of 32 results this is min(15, 32
    // - 30) = 2.
    int lastLine = std::min(lines, total - (page - 1) * lines);
    int newPage = page, newLine = line;
    // Going back a page lands on its bottom line, which holds an entry because a page before the
    // current one is full.
    if (key == s.keyUp) {
      if (line > 1) newLine = line - 1;
      else if (page > 1) newPage = page - 1, newLine = lines;
    } else if (key == s.keyDown) {
      if (line < lastLine) newLine = line + 1;
      else if (page < pages) newPage = page + 1, newLine = 1;
    } else if (key == s.keyPageUp) {
      if (page > 1) newPage = page - 1, newLine = lines;
    } else if (key == s.keyPageDown) {
      if (page < pages) newPage = page + 1, newLine = 1;
    }
    // Removed while line still has its old value; after the update the old mark could no longer be
    // found.
    marker(line, false);
    if (newPage != page) drawPage(newPage);
    page = newPage;
    line = newLine;
  }
  SPPUTBKG(3, 5, saved);
  return result;
}

std::string TextSearch::Run() {
  std::string box;
  SPGETBKG(3, 5, static_cast<std::int16_t>(n_ + 7), 65, box);
  DrawSelectionBox();
  EnterPatterns();

  std::vector<TextSearchResult> results;
  // Closed and opened again because the record length depends on the patterns just entered.
  platform::CloseFile(kCacheFile);
  platform::OpenRecordFile(kCacheFile, TextSearchCacheName(kind_.code), recordLength_);
  // Held over both the reading and a possible rewrite, so that a program taking the same lock does
  // not meet a half-written list.
  platform::LockFile(kCacheFile);
  if (!LoadCache(results)) {
    results.clear();
    Scan(results);
  }
  platform::UnlockFile(kCacheFile);

  std::string result;
  // The selection box goes first, so that the background ShowList saves and puts back is the
  // caller's screen and not the box.
  SPPUTBKG(3, 5, box);
  if (!results.empty()) result = ShowList(results);
  platform::CloseFile(kCacheFile);
  return result;
}

}  // namespace

void SPTEXT(const std::string& callerType, const std::string& filterPattern, std::int16_t count1,
            std::int16_t& indexFile, std::int16_t keyLen, std::int16_t dataLen,
            std::int16_t count2, std::int16_t dataFile, std::string& result) {
  // The result stays empty for a caller type without a search kind and for a search that matched
  // nothing.
  result.clear();
  const SearchKind* kind = SearchKindFor(callerType);
  if (!kind) {
    // No master layout to search (the job-code field): the browse window stays as it is.
    platform::Beep();
    return;
  }
  std::int16_t callerFile = indexFile;
  result = TextSearch(*kind, filterPattern, count1, indexFile, keyLen, dataLen, count2, dataFile)
               .Run();
  indexFile = callerFile;
}

void ClearTextSearchPatterns() { AllPatterns().clear(); }
