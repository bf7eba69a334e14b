// Where the distribution grid of QPST lies on the screen: the grid over rows 8-21 with its
// ten body lines on rows 11-20, the fields' columns, and the total under the grid.
#pragma once

namespace qpst {

inline constexpr int kGridTopRow = 8;
inline constexpr int kFirstLineRow = 11;
inline constexpr int kLinesPerPage = 10;
inline constexpr int kMaxLines = 20;
inline constexpr int kTotalRow = 22;

inline constexpr int kAccountColumn = 3;
inline constexpr int kDescriptionColumn = 11;
inline constexpr int kDivisionColumn = 43;
inline constexpr int kProfitCenterColumn = 48;
inline constexpr int kDebitColumn = 52;
inline constexpr int kCreditColumn = 66;

}  // namespace qpst
