// Print pictures: a text with placeholders that values fill, as report lines and screen
// masks are written.
//   "&"            the whole text
//   "###.##"       a number right-aligned in that many positions, rounded to the places
//                  after the "."; a "," before the point asks for thousands separators
//   "$$###.##"     the same, a dollar sign directly before the first digit ("$$" counts as
//                  two positions of the number)
//   "\    \"       a text left-justified and cut to the field, both backslashes counted
// Every other character is printed unchanged. A number too wide for its field is printed in
// full behind a "%". Values are used in order; when they run out the text ends before the
// next placeholder, and a picture with more values than placeholders starts over.
//
//   PrintUsing("\\    \\ $$#,###.##", {"Invoice", 1234.5})  -> "Invoic  $1,234.50"
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

struct PictureValue {
  PictureValue(double x) : number(x) {}
  PictureValue(float x) : number(x), isSingle(true) {}
  PictureValue(int x) : number(x) {}
  PictureValue(long x) : number(static_cast<double>(x)) {}
  PictureValue(const char* s) : text(s), isText(true) {}
  PictureValue(std::string s) : text(std::move(s)), isText(true) {}
  PictureValue(std::string_view s) : text(s), isText(true) {}

  double number = 0;
  std::string text;
  bool isText = false;
  // Singles carry 7 significant digits into the rounding, doubles 16.
  bool isSingle = false;
};

std::string PrintUsing(std::string_view picture, std::initializer_list<PictureValue> values);
