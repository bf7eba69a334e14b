// Where the distribution grid of QPST lies on the screen: the grid over rows 8-21 with its
// ten body lines on rows 11-20 and the total under the grid (the fields' columns come from
// the message block's section DBP3).
#pragma once

namespace qpst {

inline constexpr int kGridTopRow = 8;
inline constexpr int kFirstLineRow = 11;
inline constexpr int kLinesPerPage = 10;
inline constexpr int kMaxLines = 20;
inline constexpr int kTotalRow = 22;


}  // namespace qpst
