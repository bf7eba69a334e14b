// The label layout and the lines of a label.
#include "reports/QLBL/label_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

// Converts label sizes in inches to print positions, and a vendor record to the text lines of its
// label. Fields that are empty or all spaces are left out, so the lines below move up.
bool Blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// The nearest whole number, halves to the even neighbour.
int Whole(float x) { return static_cast<int>(std::nearbyint(x)); }

}  // namespace

LabelGeometry MakeLabelGeometry(float labelWidth, float labelLength, int labelsAcross) {
  LabelGeometry g;
  g.labelWidth = labelWidth;
  g.labelLength = labelLength;
  g.labelsAcross = labelsAcross;
  for (int k = 1; k <= labelsAcross; ++k)
    g.labelColumn[static_cast<std::size_t>(k)] =
        Whole(static_cast<float>(k - 1) * labelWidth * 10.0f + 1.0f);
  // Never below six, the most lines LabelLines returns.
  g.labelHeight = std::max(6, Whole(labelLength * 6.0f));
  return g;
}

std::vector<std::string> LabelLines(const records::VendorRecord& v, bool attention,
                                    const std::string& attentionText) {
  std::vector<std::string> lines;
  if (!Blank(v.vendorName)) lines.push_back(v.vendorName);
  if (attention && !Blank(v.contactName)) lines.push_back(attentionText + v.contactName.substr(0, 29));
  for (const std::string* field : {&v.addressLine1, &v.addressLine2, &v.addressLine3, &v.postalCode})
    if (!Blank(*field)) lines.push_back(*field);
  if (lines.size() > 6) lines.resize(6);
  return lines;
}
