// Filling print pictures.
#include "lib/frame/print_picture.h"

#include <vector>

#include "lib/frame/common_functions.h"
#include "lib/frame/decimal_digits.h"

namespace {

struct NumberField {
  int width = 0;  // all positions of the field
  int places = -1;  // digits after the point; -1 when the field has no point
  bool thousands = false;
  bool dollar = false;
};

// The length of a number field starting at i, or 0 when none starts there.
std::size_t ScanNumberField(std::string_view p, std::size_t i, NumberField& field) {
  std::size_t start = i;
  field = NumberField{};
  if (p.substr(i, 2) == "$$") {
    field.dollar = true;
    i += 2;
  } else if (p[i] == '#') {
  } else if (p[i] == '.' && i + 1 < p.size() && p[i + 1] == '#') {
  } else {
    return 0;
  }
  while (i < p.size() && (p[i] == '#' || p[i] == ',')) {
    if (p[i] == ',') field.thousands = true;
    ++i;
  }
  if (i < p.size() && p[i] == '.') {
    ++i;
    field.places = 0;
    while (i < p.size() && p[i] == '#') ++i, ++field.places;
  }
  field.width = static_cast<int>(i - start);
  return i - start;
}

std::string Grouped(const std::string& whole) {
  std::string out;
  int n = static_cast<int>(whole.size());
  for (int k = 0; k < n; ++k) {
    if (k > 0 && (n - k) % 3 == 0) out += ',';
    out += whole[k];
  }
  return out;
}

std::string FillNumber(const NumberField& field, const PictureValue& value) {
  double x = value.isText ? Val(value.text) : value.number;
  int places = field.places < 0 ? 0 : field.places;
  DecimalDigits number = RoundToPlaces(ToDecimal(x, value.isSingle ? 7 : 16), places);
  std::string whole = WholePart(number);
  if (field.thousands) whole = Grouped(whole);
  std::string fraction = field.places < 0 ? "" : "." + FractionPart(number, places);
  std::string sign = number.negative ? "-" : "";
  std::string dollar = field.dollar ? "$" : "";
  std::string text = sign + dollar + whole + fraction;
  // A zero goes before the point where the field has a position for it.
  int wholePositions = field.width - (field.places < 0 ? 0 : field.places + 1);
  if (whole.empty()) {
    if (static_cast<int>(text.size()) < field.width && wholePositions > 0)
      text = sign + dollar + "0" + fraction;
    else if (field.places < 0)
      text = sign + dollar + "0";
  }
  if (static_cast<int>(text.size()) > field.width) return "%" + text;
  return std::string(field.width - text.size(), ' ') + text;
}

std::string FillText(std::size_t width, const PictureValue& value) {
  std::string text = value.isText ? value.text : NumberText(value.number);
  return LeftJustify(text, static_cast<std::int16_t>(width));
}

}  // namespace

std::string PrintUsing(std::string_view picture, std::initializer_list<PictureValue> values) {
  std::vector<const PictureValue*> queue;
  for (const PictureValue& v : values) queue.push_back(&v);
  std::size_t next = 0;
  std::string out;
  bool anyField = false;
  std::size_t i = 0;
  while (true) {
    if (i >= picture.size()) {
      // More values than placeholders: the picture starts over.
      if (!anyField || next >= queue.size()) break;
      i = 0;
    }
    NumberField field;
    std::size_t length = 0;
    std::size_t closing = std::string_view::npos;
    char c = picture[i];
    if (c == '&') {
      length = 1;
    } else if (c == '\\') {
      closing = picture.find('\\', i + 1);
      if (closing != std::string_view::npos) length = closing - i + 1;
    } else {
      length = ScanNumberField(picture, i, field);
    }
    if (length == 0) {
      out += c;
      ++i;
      continue;
    }
    anyField = true;
    if (next >= queue.size()) break;
    const PictureValue& value = *queue[next++];
    if (c == '&')
      out += value.isText ? value.text : NumberText(value.number);
    else if (c == '\\')
      out += FillText(length, value);
    else
      out += FillNumber(field, value);
    i += length;
  }
  return out;
}
