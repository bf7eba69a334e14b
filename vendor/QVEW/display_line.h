// One body line of the purchase and order displays: date, invoice or order number,
// description, quantity and price, in the columns of their grids.
#pragma once

#include <string>

namespace qvew {

struct DisplayLine {
  std::string date;    // yymmdd, blank on a serial line
  std::string number;  // invoice or order number
  std::string text;
  float quantity = 0;
  double price = 0;
  bool showPrice = true;
};

// A single rounded to 4 places, in double as the stored-number rounding does.
float RoundQuantity(float quantity);

}  // namespace qvew
