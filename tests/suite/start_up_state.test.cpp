// The start-up's shared state: the data location as DOS names through the drive map, the
// fiscal years and period ends from SYSPARAM, the accounting period, the user's level.
#include "suite/common/start_up_state.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "lib/frame/common_functions.h"
#include "platform/files/dos_names.h"
#include "suite/common/fiscal_years.h"
#include "lib/print/form_printer_table.h"
#include "tests/support/program_dir.h"

namespace {

// A fiscal year "@" + twelve month ends of the year yy.
std::string FiscalYear(int yy) {
  // The year is not padded, so yy must have two digits. "@" plus twelve dates of six characters
  // makes 1 + 12 * 6 = 73 bytes, exactly one record, so Record73 neither pads nor cuts it.
  static const char* ends[] = {"0131", "0228", "0331", "0430", "0531", "0630",
                               "0731", "0831", "0930", "1031", "1130", "1231"};
  std::string record = "@";
  for (const char* end : ends) record += std::to_string(yy) + end;
  return record;
}

// Pads with blanks or cuts, so that record n always begins at byte (n - 1) * 73 of the file.
std::string Record73(std::string text) {
  text.resize(73, ' ');
  return text;
}

// SYSPARAM with records 1-6: no divisions, fiscal years 90, 91, 92 (record 5 optional),
// the exchange rate 1.25 in record 6.
void WriteSysParam(const std::filesystem::path& dir, bool nextYearSetUp) {
  // The first record opens with the division count as two bytes, low byte first, here zero. A
  // fiscal year record is known by its leading "@"; " no year" lacks it and so stands for a year
  // not set up.
  std::string file = Record73(std::string(2, '\0')) + Record73("") + Record73(FiscalYear(90)) +
                     Record73(FiscalYear(91)) +
                     Record73(nextYearSetUp ? FiscalYear(92) : " no year") ;
  std::string closing = Record73("@");
  // The rate lies in the record as the four raw bytes of a float, from offset 31, not as text.
  float rate = 1.25f;
  std::memcpy(closing.data() + 31, &rate, 4);
  file += closing;
  // The temporary stream is closed at the end of this statement, so the file is complete before a
  // test reads it.
  std::ofstream(dir / "SYSPARAM.RND", std::ios::binary) << file;
}

}  // namespace

TEST(StartUpState, DataLocationGoesThroughTheDriveMap) {
  struct Case {
    const char* directory;
    const char* drive;
    const char* dosDirectory;
  };
  // G's directory lies inside F's, so a path below it matches both. G is also written with a slash
  // at its end, which must make no difference.
  std::map<char, std::string> drives = {{'D', "/home/ann/.config/quorvane"},
                                        {'F', "/srv/books"},
                                        {'G', "/srv/books/big/"}};
  // A mapping holds a path only at a whole directory name: "/srv/bookshelf" begins with the
  // letters of "/srv/books" but is not inside it. A path on no drive is still accepted, with an
  // empty drive and the full path in DOS form.
  const Case cases[] = {
      {"/home/ann/.config/quorvane/DEMO", "D", "DEMO"},
      {"/srv/books/SHOP/2024/", "F", "SHOP\\2024"},
      {"/srv/books/big/ONE", "G", "ONE"},     // the longest mapping wins
      {"/srv/books", "F", "\\"},              // the drive's own directory
      {"/srv/bookshelf/X", "", "\\srv\\bookshelf\\X"},  // no drive holds it
  };
  for (const auto& c : cases) {
    // The "?" marks show that both results are really written, also where the expected drive is
    // empty.
    std::string drive = "?", directory = "?";
    ASSERT_TRUE(DosDataLocation(c.directory, drives, drive, directory)) << c.directory;
    EXPECT_EQ(drive, c.drive) << c.directory;
    EXPECT_EQ(directory, c.dosDirectory) << c.directory;
  }
  std::string drive, directory;
  // There is no DOS form for these two: a relative path has no fixed place, and a backslash within
  // a name would read as a separator between two directories.
  EXPECT_FALSE(DosDataLocation("relative/DIR", drives, drive, directory));
  EXPECT_FALSE(DosDataLocation("/srv/odd\\name", drives, drive, directory));
}

TEST(StartUpState, FiscalYearsAndPeriodEndsComeFromSysParam) {
  auto dir = testsupport::Scratch("sysparam");
  WriteSysParam(dir, true);
  SharedState s;
  ASSERT_TRUE(ReadFiscalYears(dir.string(), s));
  EXPECT_EQ(s.lastFiscalYear, FiscalYear(90));
  EXPECT_EQ(s.thisFiscalYear, FiscalYear(91));
  EXPECT_EQ(s.nextFiscalYear, FiscalYear(92));
  // The first index is the year (1 last, 2 this, 3 next), the second the month from 1 to 12; row 0
  // stays empty. The entry [2][2] is bytes 7 to 12 of the record "@910131910228...", which gives
  // "910228".
  EXPECT_EQ(s.periodEndTable[1][1], "900131");
  EXPECT_EQ(s.periodEndTable[2][2], "910228");
  EXPECT_EQ(s.periodEndTable[3][12], "921231");
  EXPECT_EQ(s.periodEndTable[0][1], "");
  EXPECT_FLOAT_EQ(s.exchangeRate, 1.25f);
}

TEST(StartUpState, AYearNotSetUpStaysEmpty) {
  auto dir = testsupport::Scratch("sysparam-two-years");
  WriteSysParam(dir, false);
  SharedState s;
  ASSERT_TRUE(ReadFiscalYears(dir.string(), s));
  EXPECT_EQ(s.nextFiscalYear, "");
  EXPECT_EQ(s.periodEndTable[3][1], "");
  // The date lies after this year's last period end, 911231, and no next year is there to take it,
  // so the period is 0.
  EXPECT_EQ(FiscalPeriodOf("920115", s), 0);

  SharedState none;
  // Without a file the read reports failure, and the state keeps its empty years.
  EXPECT_FALSE(ReadFiscalYears((dir / "missing").string(), none));
  EXPECT_EQ(none.thisFiscalYear, "");
}

TEST(StartUpState, AccountingPeriodAsTheDateFieldReckonsIt) {
  SharedState s;
  s.lastFiscalYear = FiscalYear(90);
  s.thisFiscalYear = FiscalYear(91);
  s.nextFiscalYear = FiscalYear(92);
  struct Case {
    const char* date;
    int period;
  };
  // Periods count on through the three years: 1-12, 13-24, 25-36. A month end still belongs to its
  // month, and 911215 is 12 + 12 = 24. A date before the first year falls to period 1, since only
  // period ends are known; one after the last end gives 0.
  const Case cases[] = {{"900101", 1}, {"900131", 1}, {"900201", 2}, {"911215", 24},
                        {"920101", 25}, {"921231", 36}, {"930101", 0}, {"891231", 1}};
  for (const auto& c : cases) EXPECT_EQ(FiscalPeriodOf(c.date, s), c.period) << c.date;
  // Overlapping years: the older year wins.
  s.thisFiscalYear = FiscalYear(90);
  // March 1990 now matches both period 3 and period 15; the search must stop at the first.
  EXPECT_EQ(FiscalPeriodOf("900315", s), 3);
}

TEST(StartUpState, FillsTheFieldsTheModuleTakesAsGiven) {
  auto dir = testsupport::Scratch("startup-company");
  WriteSysParam(dir, true);
  platform::SuiteConfig config;
  // The scratch directory's parent becomes drive D, so the DOS directory expected below is just
  // the scratch directory's own name.
  config.driveMap['D'] = dir.parent_path().string();
  platform::CompanyConfig company;
  company.name = "Demo Company";
  company.dataDirectory = dir.string();
  company.countryCode = "F";
  company.dateOrder = "3";
  company.accountDigits = 5;
  company.jobCostInstalled = true;
  SharedState s = StartUpState(config, company, "7", "910615", "PTS3    ");
  EXPECT_EQ(s.companyName, "Demo Company");
  EXPECT_EQ(s.countryCode, "F");
  EXPECT_EQ(s.dateOrder, "3");
  EXPECT_EQ(s.accountDigits, 5);
  EXPECT_EQ(s.jobCostInstalled, "Y");
  EXPECT_EQ(s.purchaseOrdersInstalled, "N");
  EXPECT_EQ(s.dataDrive, "D");
  EXPECT_EQ(s.dataDirectory, dir.filename().string());
  EXPECT_EQ(s.accountingDate, "910615");
  // June of the middle year: 12 + 6 = 18.
  EXPECT_EQ(s.currentPeriod, 18);
  EXPECT_EQ(s.passwordLevel, "7");
  EXPECT_EQ(s.stationId, "PTS3    ");
  EXPECT_EQ(s.fileWaitSeconds, 0);
  EXPECT_EQ(s.pageLength, 66);
  EXPECT_EQ(s.printerPort, "LPT1");
  EXPECT_EQ(s.formPrinterTable.size(), 17u * 4);
  EXPECT_EQ(ReadFormSlot(s.formPrinterTable, 1).model, 5);  // Epson compatible on LPT1
  EXPECT_EQ(ReadFormSlot(s.formPrinterTable, 1).port, 1);

  // A printer set per form in the configuration takes that form's slot.
  config.formPrinters[1] = {14, 2};
  // The configured printer must replace slot 1 in place: slot 8 keeps the default model and the
  // table keeps its size.
  s = StartUpState(config, company, "7", "910615", "PTS3    ");
  EXPECT_EQ(ReadFormSlot(s.formPrinterTable, 1).model, 14);
  EXPECT_EQ(ReadFormSlot(s.formPrinterTable, 1).port, 2);
  EXPECT_EQ(ReadFormSlot(s.formPrinterTable, 8).model, 5);
  EXPECT_EQ(s.formPrinterTable.size(), 17u * 4);
  // The length is given because the key code begins with a NUL byte, at which a plain literal
  // would end.
  EXPECT_EQ(s.keyF1, std::string("\0;", 2));
  EXPECT_EQ(s.frameTopLeft, "\xc9");
  EXPECT_NE(s.textColor, s.backgroundColor);
  EXPECT_EQ(s.callerProgram, "");
}

TEST(StartUpState, ALoginNotListedHasNoLevel) {
  platform::SuiteConfig config;
  config.userLevels["ann"] = "9";
  EXPECT_EQ(AccessLevelOf(config, "ann"), "9");
  EXPECT_EQ(AccessLevelOf(config, "bob"), "");
  EXPECT_EQ(AccessLevelOf(config, ""), "");
  config.defaultLevel = "2";
  EXPECT_EQ(AccessLevelOf(config, "bob"), "2");
  // The default level is for a login that has a name but is not listed; an empty login gets no
  // level even when a default is set.
  EXPECT_EQ(AccessLevelOf(config, ""), "");
}

TEST(StartUpState, DataFileNamesLeadBackToTheCompanyDirectory) {
  std::map<char, std::string> drives = {{'D', "/home/ann/.config/quorvane"}};
  // The three directories are one below the mapped drive, the drive's own directory, and one on no
  // drive with a blank in its name. Each must survive the way to a DOS name and back.
  for (const char* directory : {"/home/ann/.config/quorvane/DEMO", "/home/ann/.config/quorvane",
                                "/srv/books/Shop 2"}) {
    platform::SuiteConfig config;
    config.driveMap = drives;
    platform::CompanyConfig company;
    company.dataDirectory = directory;
    // BuildDataFileName is given only the file's name, so the location has to be in the shared
    // state before it is called.
    Shared() = StartUpState(config, company, "9", "910615", "        ");
    std::string path;
    ASSERT_TRUE(platform::TranslateDosName(BuildDataFileName("APVEND"), drives, path)) << directory;
    EXPECT_EQ(path, std::string(directory) + "/APVEND.RND");
  }
  // The shared state outlives the test, so it is reset for those that follow in the same process.
  Shared() = SharedState{};
}

// The start-up handed on no division, so entries made before one was chosen (QPST's
// ledger-only posting, for one) carried a blank division and profit centre.
TEST(StartUpState, TheUserStartsInTheFirstDivisionAndProfitCentre) {
  auto dir = testsupport::Scratch("sysparam-divisions");
  // The division record holds its code in bytes 0-1, the name from byte 2, two raw floats at 31
  // and 35, and the profit centre at 39.
  std::string division = Record73("02Eastern branch");
  float rate = 1.5f, tax = 7.25f;
  std::memcpy(division.data() + 31, &rate, 4);
  std::memcpy(division.data() + 35, &tax, 4);
  division.replace(39, 2, "10");
  std::string count = Record73(std::string("\x02\x00", 2));
  WriteSysParam(dir, true);
  // Opening for both reading and writing keeps the six records already there. The first write
  // replaces record 1, the count; offset 6 * 73 = 438 is the end of the file, so the division
  // becomes record 7.
  std::fstream file(dir / "SYSPARAM.RND", std::ios::binary | std::ios::in | std::ios::out);
  file.write(count.data(), 73);
  file.seekp(6 * 73);
  file.write(division.data(), 73);
  // Closing flushes the records before ReadFiscalYears opens the file by itself.
  file.close();

  SharedState s;
  ASSERT_TRUE(ReadFiscalYears(dir.string(), s));
  EXPECT_EQ(s.currentDivision, "02");
  EXPECT_EQ(s.currentProfitCenter, "10");
  EXPECT_EQ(s.divisionName, "Eastern branch");
  EXPECT_FLOAT_EQ(s.divisionFirstRate, 1.5f);
  EXPECT_FLOAT_EQ(s.divisionSalesTaxPercent, 7.25f);

  SharedState none;  // no division records: nothing chosen
  // Writing the file anew truncates it, which drops the division record and sets the count back to
  // zero.
  WriteSysParam(dir, true);
  ASSERT_TRUE(ReadFiscalYears(dir.string(), none));
  EXPECT_EQ(none.currentDivision, "");
}
