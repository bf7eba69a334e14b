// The label layout of QLBL in print columns and lines (10 characters and 6 lines an inch),
// reckoned in single precision as the label questions give it, and the text lines of one
// vendor's label.
//
//   LabelGeometry g = MakeLabelGeometry(3.5f, 1.5f, 3);   // columns 1, 36, 71; 9 lines a row
#pragma once

#include <array>
#include <string>
#include <vector>

#include "records/vendor_records.h"

struct LabelGeometry {
  float labelWidth = 3.5f, labelLength = 1;
  int labelsAcross = 1;
  std::array<int, 5> labelColumn{};  // label k (1-4) at labelColumn[k]
  int labelHeight = 6;
};

LabelGeometry MakeLabelGeometry(float labelWidth, float labelLength, int labelsAcross);

// The label's lines from line 1, blank fields left out: the name, "Attn: " and the first 29
// characters of the contact (when attention lines are on), the address lines, the postal
// code. At most 6.
std::vector<std::string> LabelLines(const records::VendorRecord& vendor, bool attention,
                                    const std::string& attentionText);
