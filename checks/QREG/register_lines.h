// The lines of the check register: which bank lines of the period batch files it takes,
// the key it sorts them by, and the mark it prints for a check.
//
//   if (SelectRegisterLine(options, line)) keys.push_back(RegisterSortEntry(options, line, 14, 7));
//   CheckMark(line, false, texts)   // "* PRINTED *"
#pragma once

#include <cstdint>
#include <string>

#include "records/gl_records.h"

struct CheckRegisterOptions {
  bool payrollMode = false;
  std::string registerBank, registerBankName;
  std::string divisionChoice = "><", profitCenterChoice = "><";
  std::string startDate, endDate;
  std::int16_t startPeriod = 0, endPeriod = 0;
  std::string startCode, stopCode;
  bool wholeRange = true;
  std::string startCheck = "      ", endCheck = "      ";
  std::string printManual = "Y";
  std::string reportStyle = "D";
  std::string sortOrder = "C";
  std::string checkKinds = "A";
};

// The vendor code of a "CD" line, the employee code of a "PR" line.
std::string PayeeCode(const records::GlBatchRecord& line);

bool SelectRegisterLine(const CheckRegisterOptions& options, const records::GlBatchRecord& line);

// The sort text: the key of the sort order (check number and code; date, check number and
// code; code and check number), then the period (int16) and the batch record (int32).
std::string RegisterSortEntry(const CheckRegisterOptions& options,
                              const records::GlBatchRecord& line, std::int16_t period,
                              std::int32_t record);
int RegisterSortKeyLength(const std::string& sortOrder);

struct CheckMarkTexts {
  std::string clearedBank, manual, printed, notPrinted;
};
// "* CLEARED BANK" when the bank has cleared it (currencyCode's second character "P"),
// else "* MANUAL" for a check prepared by hand, "* PRINTED", "* NOT PRINTED"; the summary
// register adds the check's date; then " *".
std::string CheckMark(const records::GlBatchRecord& line, bool summary, const CheckMarkTexts& texts);
