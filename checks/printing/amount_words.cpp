// The amount in words, group by group: millions, thousands, hundreds, the last two digits
// (joined by "And", tens and units by a hyphen), the cents, and the split at 56 characters.
#include "checks/printing/amount_words.h"

#include <cmath>
#include <cstdint>

#include "lib/frame/common_functions.h"

namespace {

// Builds the text of a check amount from words held in a message block. LoadAmountWords fills the
// word table once; SpellAmount then splits the amount into millions, thousands and the rest, and a
// Speller turns each part into words. Most pieces bring their own trailing blank, so the parts are
// simply appended from left to right. The finished text is split in two if needed and only then
// framed with stars.
constexpr std::size_t kLineWidth = 56;

std::string WithoutFirstCharacter(const std::string& text) {
  return text.empty() ? text : text.substr(1);
}

class Speller {
 public:
  explicit Speller(const AmountWords& words) : w_(words) {}

  // k runs from 1 to 27; element 0 is unused, and the callers test for zero before they ask for a
  // word.
  const std::string& Word(std::int64_t k) const { return w_.numberWords[static_cast<std::size_t>(k)]; }
  // Digit 2 gives element 20, "Twenty", and digit 9 gives element 27, "Ninety".
  const std::string& Tens(std::int64_t digit) const { return Word(18 + digit); }

  // A group of 21 to 2,799: inside a group tens and units are joined by a blank.
  std::string Group(std::int64_t g) const {
    // 345 gives "Three Hundred Forty Five ", with the closing blank that Scale relies on.
    std::string text;
    if (g / 100 > 0) text += Word(g / 100) + w_.hundred;
    std::int64_t r = g % 100;
    if (r >= 1 && r <= 20) {
      text += Word(r) + " ";
    } else if (r >= 21) {
      text += Tens(r / 10) + " ";
      if (r % 10 > 0) text += Word(r % 10) + " ";
    }
    return text;
  }

  // Millions or thousands: up to 20 the word and the group name with its blanks, above it
  // the group words and the name without its leading blank.
  std::string Scale(std::int64_t count, const std::string& name) const {
    // A single word has no closing blank and needs the one in front of the name: 5 gives "Five
    // Thousand ". Group already ends in a blank, so 45 drops it from the name and gives "Forty
    // Five Thousand ".
    if (count >= 1 && count <= 20) return Word(count) + name;
    if (count >= 21) return Group(count) + WithoutFirstCharacter(name);
    return "";
  }

  // before is the text so far; "And" is put in only when something precedes: 105 ends in "And Five
  // ", while 5 is just "Five ".
  std::string LastTwoDigits(std::int64_t r, const std::string& before) const {
    std::string text;
    if (r >= 1 && r <= 20) {
      if (!before.empty()) text += w_.andWord + " ";
      text += Word(r) + " ";
    } else if (r >= 21) {
      if (!before.empty()) text += w_.andWord + " ";
      text += Tens(r / 10) + "-";
      if (r % 10 > 0) text += Word(r % 10) + " ";
    }
    return text;
  }

  std::string Cents(double amount) const {
    // The fraction of 1234.56 times 100 comes out slightly below 56; the rounding brings it back
    // to 56.
    double c = RoundAmount((amount - std::floor(amount)) * 100, 2);
    if (c <= 0) return "---- 00/100 " + w_.dollars;
    std::string cs = NumberText(c).substr(1);
    if (cs.size() == 1) cs = "0" + cs;
    return "---- " + cs + "/100 " + w_.dollars;
  }

 private:
  const AmountWords& w_;
};

bool Blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

}  // namespace

AmountWords LoadAmountWords(const MessageBlock& block) {
  AmountWords w;
  const std::vector<int>& counts = block.Section("CONV").headerNumbers;
  const int lines = counts.empty() ? 0 : counts[0];
  const int perLine = counts.size() > 1 ? counts[1] : 0;
  std::vector<std::string> conv = block.Lines("CONV", lines);
  std::size_t k = 1;
  for (int line = 1; line <= lines; ++line)
    for (int field = 1; field <= perLine && k < w.numberWords.size(); ++field)
      w.numberWords[k++] = GetListField(conv[static_cast<std::size_t>(line)], static_cast<std::int16_t>(field));
  // A message the block does not have becomes an empty text instead of an access beyond the
  // vector.
  auto mess = [&](std::size_t i) { return i < block.mess.size() ? block.mess[i] : std::string(); };
  w.million = mess(45);
  w.thousand = mess(46);
  w.hundred = mess(47);
  w.andWord = mess(48);
  w.dollars = mess(49);
  w.voidText = mess(50);
  return w;
}

bool SpellAmount(double amount, const AmountWords& words, std::string& wordsLine1,
                 std::string& wordsLine2) {
  wordsLine1.clear();
  wordsLine2.clear();
  // Written as a negation so that a NaN, which fails every comparison, is refused as well.
  if (!(amount >= 0) || amount >= kAmountWordsLimit) return false;
  if (amount == 0) {
    wordsLine1 = "*** " + words.voidText + " ***";
    return true;
  }
  Speller s(words);
  // 64 bits, because amounts below the limit can exceed the largest signed 32-bit number.
  auto n = static_cast<std::int64_t>(std::floor(amount));
  // 2,045,300 runs as "Two Million ", "Forty Five Thousand ", "Three Hundred ", nothing for the
  // last two digits, then the cents.
  std::string text = s.Scale(n / 1000000, words.million);
  n %= 1000000;
  text += s.Scale(n / 1000, words.thousand);
  n %= 1000;
  if (n / 100 > 0) text += s.Word(n / 100) + words.hundred;
  text += s.LastTwoDigits(n % 100, text);
  text += s.Cents(amount);

  wordsLine1 = text;
  if (text.size() >= kLineWidth) {
    std::size_t blank = text.rfind(' ', kLineWidth - 1);
    if (blank != std::string::npos) {
      wordsLine1 = text.substr(0, blank);
      wordsLine2 = text.substr(blank + 1);
    }
  }
  // The stars come after the split and do not count towards its width. An empty second line stays
  // empty, which the check body takes as nothing to print.
  for (std::string* line : {&wordsLine1, &wordsLine2})
    if (!Blank(*line)) *line = "*** " + *line + " ***";
  return true;
}
