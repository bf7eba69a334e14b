// SharedState: the record of shared variables that travels unchanged with every program
// transfer. Fields are declared in the system's order; the reserved slots stay so that a
// field keeps its place, and are never read. Every routine reads and writes the one
// instance, Shared(), directly.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct SharedState {
  std::string programSuffix;
  std::array<std::uint8_t, 4> reserved2{};
  std::string countryCode;
  std::string closeMode;
  std::array<std::uint8_t, 4> reserved5{};
  std::int16_t displayType = 0;

  // Outer frame style.
  std::string frameTopLeft, frameTopRight, frameBottomLeft, frameBottomRight;
  std::string frameTopTee, frameRightTee, frameBottomTee, frameLeftTee;
  std::string frameVertical, frameHorizontal, frameCross;
  // Inner line style.
  std::string lineTopLeft, lineTopRight, lineBottomLeft, lineBottomRight;
  std::string lineTopTee, lineRightTee, lineBottomTee, lineLeftTee;
  std::string lineVertical, lineHorizontal, lineCross;
  // Where an outer frame meets an inner line.
  std::string joinTopTee, joinRightTee, joinBottomTee, joinLeftTee, joinCross;

  std::string keyUp, keyDown, keyRight, keyLeft, keyPageUp, keyPageDown;
  std::string keyHome, keyEnd, keyInsert, keyDelete;
  std::string keyF1, keyF2, keyF3, keyF4, keyF5, keyF6, keyF7, keyF8, keyF9, keyF10;

  std::int16_t printerModel = 0;
  std::string printerPort;
  std::string condensedOn, condensedOff, expandedOn, expandedOff;
  std::string condensedExpandedOn, condensedExpandedOff;
  std::string doubleStrikeOn, doubleStrikeOff, twelveCpiOn, twelveCpiOff;
  std::array<std::uint8_t, 2> reserved66{};
  std::string formPrinterTable;
  std::array<std::uint8_t, 42> reserved68{};
  std::int16_t wideReportsCondensed = 0;
  std::int16_t spoolParameter = 0;
  std::int16_t reportToScreen = 0;
  std::int16_t pageLength = 0;
  std::array<std::uint8_t, 8> reserved73{};
  std::string stationId;
  std::array<std::uint8_t, 4> reserved75{};
  std::string passwordLevel;
  std::array<std::uint8_t, 8> reserved77{};
  std::string longCodeMode;
  std::string inventorySettings;
  std::string keyF11;
  std::string keyF12;
  std::string contextKey;
  std::string runTag;
  std::string currentDivision;
  std::string currentProfitCenter;
  std::string callerProgram;
  std::string accountingDate;
  std::string companyName;
  float exchangeRate = 0;
  std::string divisionName;
  std::string dataDrive;
  std::string dataDirectory;
  std::int16_t accountDigits = 0;
  std::string dateOrder;
  std::array<std::uint8_t, 16> reserved95{};
  std::string purchaseOrdersInstalled;
  std::string jobCostInstalled;
  std::array<std::uint8_t, 4> reserved98{};
  std::string multiLocationInventory;
  std::array<std::uint8_t, 12> reserved100{};
  std::string inventoryInstalled;
  std::array<std::uint8_t, 8> reserved102{};
  // periodEndTable[y][p]: end date of period p (1-12) of fiscal year y (1 last, 2 this,
  // 3 next); index 0 unused. Stored with the first index varying fastest.
  std::array<std::array<std::string, 13>, 4> periodEndTable;
  float divisionFirstRate = 0;
  float divisionSalesTaxPercent = 0;
  std::int16_t divisionCount = 0;
  std::array<std::string, 35> divisionTable;
  std::int16_t fileWaitSeconds = 0;
  std::string menuRequest;
  std::string lastFiscalYear, thisFiscalYear, nextFiscalYear;
  std::int16_t currentPeriod = 0;
  std::int16_t enteredPeriod = 0;
  std::int16_t backgroundColor = 0;
  std::int16_t borderColor = 0, frameColor = 0, highlightColor = 0, highlightBackColor = 0;
  std::int16_t textColor = 0, statusColor = 0, inputColor = 0, promptColor = 0;

  bool operator==(const SharedState&) const = default;
};

// The shared state of the running program.
SharedState& Shared();

// The record as bytes for the transfer block: every field in declaration order, texts with
// their lengths. Decoding a block that is not one gives false and leaves state unchanged.
std::string EncodeSharedState(const SharedState& state);
bool DecodeSharedState(const std::string& bytes, SharedState& state);
