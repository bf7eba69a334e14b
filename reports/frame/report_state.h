// The per-run state of a report program (what the report programs keep in their module
// variables, one set per run) and the texts each program hands to the report frame.
//
//   ReportState state;
//   state.lastQuestion = 2;            // QLST: start and stop vendor
//   ReportQuestionLoop(state, ask, "Are the above correct", print);
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The vendor range of the start and stop questions. The positions are the index positions
// the lookup returned (list 1, list 2), used as the first entries of the stop lookup and
// of the print walk.
struct VendorRange {
  std::string startCode, stopCode;
  std::array<float, 2> startPositions{};
  std::array<float, 2> stopPositions{};
  bool startDefaulted = false, stopDefaulted = false;
  // Each question has been answered (it ended other than by F10).
  bool startAnswered = false, stopAnswered = false;
  // No live vendor was found for a blank start or stop: nothing lies in the range.
  bool startMissing = false, stopMissing = false;

  bool Empty() const { return startMissing || stopMissing; }
};

struct ReportState {
  bool reportCancelled = false;
  std::int16_t firstQuestion = 1, lastQuestion = 0, currentQuestion = 0;
  std::string exitKey;
  // The question that asks for the start vendor (its stop question follows it); 0 when the
  // program has no vendor range.
  std::int16_t startQuestion = 0;
  // The range must not run backwards (all but the check register, which takes the codes
  // as typed).
  bool rangeOrdered = true;
  VendorRange range;
  std::string reportDate, reportDateText;
  std::string currencyChoice = "><";
  std::int16_t pageNumber = 0, lineCount = 0;
  std::string headingCompany;
  std::int16_t vendorCodeColumn = 0;
  std::int16_t indexEntryCount = 0, activeVendors = 0;
  // The options screen: prompts from element 1, the answer column of each.
  std::vector<std::string> prompts;
  std::vector<int> answerColumns;
};

// The texts of the print run and of the exit, from the program's message block.
struct ReportTexts {
  std::string title;
  std::string progress;      // "Printing vendor [      ]"
  std::string escHint;       // "Press <esc> to halt printing."
  std::string cancel;        // "- Report Printing Cancelled -"
  std::string pagePicture;   // "Page ###"
  std::string toScreen;      // "Loading screen report program. Please wait ..."
  std::string toMenu;        // "Returning to accounts payable report menu. Please wait ..."
};
