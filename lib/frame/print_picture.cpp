// Filling print pictures.
#include "lib/frame/print_picture.h"

#include "lib/frame/common_functions.h"
#include "lib/frame/decimal_digits.h"

namespace {

// Fills a picture from left to right with a queue of values. PrintUsing copies plain characters
// and takes the next value at a placeholder; ScanNumberField measures a number field, and
// FillNumber rounds the value and sets its digits into that width. NumberField carries the field's
// shape from the scan to the filling.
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
  // Signs and separators count as positions too: "$$#,###.##" is 10 wide with 2 places.
  field.width = static_cast<int>(i - start);
  return i - start;
}

// The field is built in one string: a report prints thousands of numbers.
std::string FillNumber(const NumberField& field, const PictureValue& value) {
  double x = value.isText ? Val(value.text) : value.number;
  int places = field.places < 0 ? 0 : field.places;
  // Rounding goes in two steps, first to the digits the type carries, then to the places of the
  // field.
  const DecimalDigits number = RoundToPlaces(ToDecimal(x, value.isSingle ? 7 : 16), places);
  const int digitCount = static_cast<int>(number.digits.size());
  // Positions outside the stored digits are zeros, because ToDecimal strips them. For 0.05 the
  // digits are "5" with pointPosition -1, so two places read index -1 as 0 and index 0 as 5.
  auto digit = [&](int index) {
    return index >= 0 && index < digitCount ? number.digits[static_cast<std::size_t>(index)] : '0';
  };
  std::string text;
  text.reserve(static_cast<std::size_t>(field.width) + 2);
  if (number.negative) text += '-';
  if (field.dollar) text += '$';
  const std::size_t wholeStart = text.size();
  const int wholeLength = number.pointPosition > 0 ? number.pointPosition : 0;
  for (int k = 0; k < wholeLength; ++k) {
    // A comma goes in where the digits still to come are a multiple of three: in 1234567 before
    // the 2 and before the 5.
    if (field.thousands && k > 0 && (wholeLength - k) % 3 == 0) text += ',';
    text += digit(k);
  }
  if (field.places >= 0) {
    text += '.';
    for (int i = 0; i < places; ++i) text += digit(number.pointPosition + i);
  }
  // A zero goes before the point where the field has a position for it.
  int wholePositions = field.width - (field.places < 0 ? 0 : field.places + 1);
  // With 0.5, "##.##" gives " 0.50", while ".##" has no position to spare and gives ".50". A field
  // without a point gets its zero in any case, or the value 0 would print no digit.
  if (wholeLength == 0 &&
      ((static_cast<int>(text.size()) < field.width && wholePositions > 0) || field.places < 0))
    text.insert(wholeStart, 1, '0');
  // The number is not cut: 1234 in "##" comes out as "%1234", longer than its field, and moves the
  // rest of the line to the right.
  if (static_cast<int>(text.size()) > field.width) return text.insert(0, 1, '%');
  return text.insert(0, static_cast<std::size_t>(field.width) - text.size(), ' ');
}

std::string FillText(std::size_t width, const PictureValue& value) {
  std::string text = value.isText ? value.text : NumberText(value.number);
  return LeftJustify(text, static_cast<std::int16_t>(width));
}

}  // namespace

std::string PrintUsing(std::string_view picture, std::initializer_list<PictureValue> values) {
  const PictureValue* queue = values.begin();
  std::size_t next = 0;
  std::string out;
  // Stays false for a picture without placeholders, which ends it after one pass; otherwise values
  // left over would start it again without end.
  bool anyField = false;
  std::size_t i = 0;
  while (true) {
    if (i >= picture.size()) {
      // More values than placeholders: the picture starts over.
      if (!anyField || next >= values.size()) break;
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
      // A backslash without a partner keeps length 0 and is printed as a plain character.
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
    if (next >= values.size()) break;
    const PictureValue& value = queue[next++];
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
