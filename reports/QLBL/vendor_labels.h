// QLBL, the vendor labels: address labels for a range of vendors on continuous label
// stock, one to four across, laid out from the label width and length in inches. After the
// second row of labels the user is asked "Are the labels correct"; "N" starts the run again
// (the stock can be aligned meanwhile).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "lib/frame/program_frame.h"
#include "records/vendor_records.h"
#include "reports/QLBL/label_geometry.h"
#include "reports/frame/report_state.h"

class VendorLabels {
 public:
  VendorLabels();
  [[noreturn]] void Run();

 private:
  void AskQuestion(int question);
  void AskSize(int question);
  void AskAcross();
  void AskAttention();
  void AskVendor(bool start);
  int Row(int question) const;
  int AnswerColumn(int question) const;

  // The label run; false when "N" to "Are the labels correct" asks for it again.
  bool LabelRun();
  bool AddLabel(const records::VendorRecord& vendor);
  bool FinishRow();
  void PrintRow();
  const std::string& Mess(int i) const { return frame_.Message(i); }

  ProgramFrame frame_;
  ReportState state_;
  ReportTexts texts_;
  LabelGeometry geometry_;
  bool attention_ = true;

  // The row of labels being built: lines 1-6 of labels 1-4.
  std::array<std::vector<std::string>, 5> row_;
  int labelNumber_ = 0;
  int rowsPrinted_ = 0;
};
