// QVND on the demo company (and small companies of its own) through quorun: adding a vendor
// and the merge at the end of the run, the terms, the currency's reshaping of the comment,
// the refused and the confirmed deletions, the account check, and the first run on an empty
// vendor master.
#include <gtest/gtest.h>

#include "records/record_bytes.h"
#include "records/vendor_records.h"
#include "tests/vendor/qvnd_run.h"
#include "records/company/company_builder.h"
#include "records/company/demo_company.h"

using qvndtest::QvndRun;
using qvndtest::Row;
using qvndtest::Shows;

namespace {

// The keys from the code prompt to a vendor's editor: the code, then "Update this vendor".
std::string Update(const std::string& code) { return code + "{Enter}{Enter}"; }
std::string Repeat(const std::string& key, int n) {
  std::string keys;
  for (int i = 0; i < n; ++i) keys += key;
  return keys;
}

TEST(VendorMaintenance, AddedVendorGoesToTheOverflowAndTheEndOfTheRunMergesIt) {
  QvndRun run("add");
  ASSERT_EQ(run.Run("NEWV{Enter}{snap ask}Y"
                    "Nova Supplies{Enter}1 Bay Street{Enter}{Enter}{Enter}sw1a 1aa{Enter}"
                    "020 7946 0000{Enter}{Enter}Pat Lee{Enter}2{Enter}10{Enter}30{Enter}{Enter}"
                    "P{Enter}Imports{Enter}GB123{snap form}{F10}{snap confirm}Y{snap saved}"),
            0);
  EXPECT_TRUE(Shows(run.Snap("ask"), "Vendor code not on file, do you wish to add it (y/n)? "));
  EXPECT_TRUE(Shows(Row(run.Snap("form"), 15), "\u2502 Pounds Sterling"));
  EXPECT_TRUE(Shows(run.Snap("confirm"), "Are the entries correct (y/n)? "));

  // Added to the overflow only: the other programs do not see it yet.
  auto overflow = run.Entries("APOVER");
  ASSERT_EQ(overflow.size(), 1u);
  EXPECT_EQ(overflow[0].indexKey, "NEWV  ");
  std::int16_t record = overflow[0].recordPointer;
  EXPECT_EQ(record, run.Count("APINDEX") + 2);  // the demo vendors fill records 2 onward
  for (const auto& e : run.Entries("APINDEX")) EXPECT_NE(e.indexKey, "NEWV  ");

  std::string bytes = run.Record("APVEND", record, 280);
  EXPECT_EQ(bytes.substr(0, 36), "NEWV  Nova Supplies                 ");
  EXPECT_EQ(bytes.substr(126, 14), "SW1A 1AA      ");
  EXPECT_EQ(bytes.substr(140, 14), " 020 7946 0000");  // right-justified
  EXPECT_EQ(bytes.substr(154, 30), "Pat Lee" + std::string(23, ' '));
  EXPECT_EQ(records::GetSingle(bytes, 185), 2.0f);
  EXPECT_EQ(records::GetInt16(bytes, 189), 10);
  EXPECT_EQ(records::GetInt16(bytes, 191), 30);
  EXPECT_EQ(records::GetInt16(bytes, 193), 0);
  EXPECT_EQ(bytes.substr(194, 1), "B");  // typed "P", stored "B"
  EXPECT_EQ(bytes.substr(195, 30), "Imports             GB123     ");
  EXPECT_EQ(records::GetDouble(bytes, 226), 0.0);
  EXPECT_EQ(bytes.substr(233, 8), std::string(8, '\0'));  // ledger head, purchase records
  EXPECT_EQ(bytes.substr(241, 6), "      ");
  EXPECT_EQ(bytes.substr(247, 14), std::string(14, ' '));

  // The next run merges the overflow, though it changes nothing itself.
  std::int16_t indexCount = run.Count("APINDEX");
  ASSERT_EQ(run.Run("{Enter}"), 0);
  EXPECT_EQ(run.Count("APOVER"), 0);
  auto index = run.Entries("APINDEX");
  ASSERT_EQ(index.size(), static_cast<std::size_t>(indexCount + 1));
  for (std::size_t i = 1; i < index.size(); ++i) EXPECT_LT(index[i - 1].indexKey, index[i].indexKey);
  EXPECT_EQ(run.RecordOf("NEWV  "), record);
  EXPECT_EQ(run.Transfers(), "QVND MENU QVND\n");
}

TEST(VendorMaintenance, TermsShowAndTheDayOfTheMonthGivesWayToNetDays) {
  QvndRun run("terms");
  ASSERT_EQ(run.Run("ACME{Enter}{snap acme}{Esc}"
                    // 30 days on row 13, then 15 on row 14: the day becomes 0.
                    + Update("ACME") + Repeat("{Down}", 10) + "{Tab}30{Enter}{Tab}15{Enter}{snap day}{F10}Y"
                    // 45 is refused with a beep and becomes 0.
                    + Update("BOLTCO") + Repeat("{Down}", 11) + "{Tab}45{Enter}{snap refused}{Enter}{F10}Y"
                    // Net days given and row 14 never entered: the save still drops the day.
                    + Update("ELMTRE") + Repeat("{Down}", 10) + "{Tab}30{F10}Y"),
            0);
  std::string acme = run.Snap("acme");
  EXPECT_TRUE(Shows(Row(acme, 11), "Percentage             \u2502 2    "));
  EXPECT_TRUE(Shows(Row(acme, 12), "(days)          \u2502 10   "));
  EXPECT_TRUE(Shows(Row(acme, 13), "Due         \u2502 30   "));
  EXPECT_TRUE(Shows(Row(acme, 14), "Due        \u2502      "));
  EXPECT_TRUE(Shows(Row(run.Snap("day"), 14), "Due        \u2502      "));
  EXPECT_TRUE(Shows(Row(run.Snap("refused"), 14), "Due        \u2502 **   "));

  EXPECT_EQ(run.Vendor("ACME  ").netDays, 30);
  EXPECT_EQ(run.Vendor("ACME  ").dueDayOfMonth, 0);
  EXPECT_EQ(run.Vendor("BOLTCO").dueDayOfMonth, 0);
  EXPECT_EQ(run.Vendor("ELMTRE").netDays, 30);
  EXPECT_EQ(run.Vendor("ELMTRE").dueDayOfMonth, 0);
  EXPECT_EQ(run.Vendor("ACME  ").vendorName, "Acme Industrial Supply        ");  // kept
}

TEST(VendorMaintenance, CurrencyReshapesTheCommentAndTheTaxNumber) {
  QvndRun run("currency");
  ASSERT_EQ(run.Run(Update("HARBOR") + "{End}ABCDEFGHIJKLMNOPQRSTUVWXYZ0123{Up}{Up}{snap choice}C"
                    "{Enter}{snap cut}{Enter}TX12345678{Enter}Y" +
                    Update("CANSUP") + Repeat("{Down}", 12) + "U{snap dropped}{F10}Y"),
            0);
  EXPECT_TRUE(Shows(Row(run.Snap("choice"), 24),
                    "Enter [U]S funds, [C]anadian funds, [P]ounds Sterling."));
  EXPECT_TRUE(Shows(Row(run.Snap("cut"), 17), "\u2502 ABCDEFGHIJKLMNOPQRST       "));
  records::VendorRecord harbor = run.Vendor("HARBOR");
  EXPECT_EQ(harbor.currencyCode, "C");
  EXPECT_EQ(harbor.vendorComment, "ABCDEFGHIJKLMNOPQRSTTX12345678");

  std::string dropped = run.Snap("dropped");
  EXPECT_TRUE(Shows(Row(dropped, 15), "\u2502 US funds "));
  EXPECT_FALSE(Shows(Row(dropped, 18), "R123456789"));
  records::VendorRecord cansup = run.Vendor("CANSUP");
  EXPECT_EQ(cansup.currencyCode, "U");
  EXPECT_EQ(cansup.vendorComment, "Office supplies" + std::string(15, ' '));
}

TEST(VendorMaintenance, AccountMustBeAPostingAccountAndShowsItsName) {
  QvndRun run("account");
  ASSERT_EQ(run.Run(Update("DELTA") + Repeat("{Down}", 13) + "{Tab}0100{Enter}{snap refused} " +
                    "{snap again}{Tab}5999{Enter} {Tab}5100{Enter}{snap accepted}{F10}Y"),
            0);
  EXPECT_TRUE(Shows(Row(run.Snap("refused"), 24), "This is not a posting account"));
  EXPECT_TRUE(Shows(Row(run.Snap("again"), 24), "[Freight in                    ]"));
  EXPECT_TRUE(Shows(Row(run.Snap("accepted"), 16), "\u2502 5100    Office supplies"));
  EXPECT_EQ(run.Vendor("DELTA ").expenseAccount, "5100  ");
}

// A company of two vendors with no balance: one owing nothing and with purchase history,
// one still owing.
void BuildDeletionCompany(const std::filesystem::path& data) {
  std::string today = company::TodayYymmdd();
  company::CompanyBuilder(data.string())
      .FiscalYearsAround(today)
      .Division("01", "Main", "01", "Main")
      .CashVendor()
      .Vendor({.code = "HIST", .name = "History Only"})
      .Vendor({.code = "OWES", .name = "Still Owing"})
      .Invoice("HIST", "1", today, 100.10)
      .Payment("HIST", "1", "900", today, 100.10)
      .Invoice("OWES", "2", today, 25.00)
      .Build();
}

TEST(VendorMaintenance, DeletionIsRefusedForABalanceAndAskedForPurchaseHistory) {
  QvndRun run("delete");
  BuildDeletionCompany(run.Data());
  auto before = run.AllFiles();
  ASSERT_EQ(run.Run("OWES{Enter}2Y{snap active} "), 0);
  EXPECT_TRUE(Shows(Row(run.Snap("active"), 24), "This vendor code is still active. "));
  EXPECT_EQ(run.AllFiles(), before);

  ASSERT_EQ(run.Run("HIST{Enter}2Y{snap history}N"), 0);
  EXPECT_TRUE(Shows(Row(run.Snap("history"), 24), "Purchase history will be lost. Continue (y/n)? "));
  EXPECT_EQ(run.AllFiles(), before);

  ASSERT_EQ(run.Run("HIST{Enter}2YY{Enter}"), 0);
  EXPECT_EQ(run.RecordOf("HIST  "), 0);
  EXPECT_EQ(run.Entries("APINDEX").size(), 2u);  // CASH and OWES; the last old entry blanked
  EXPECT_EQ(run.Record("APINDEX", 4, 8), std::string(6, ' ') + std::string(2, '\0'));
  EXPECT_EQ(run.Record("APVEND", 3, 280).substr(0, 6), "*@*@*@");
  EXPECT_EQ(records::GetInt16(run.Record("APVEND", 1, 280), 3), 2);  // activeVendors
}

TEST(VendorMaintenance, FirstRunOnAnEmptyVendorMasterSetsUpTheCashVendor) {
  QvndRun run("empty");
  std::filesystem::create_directories(run.Data());
  ASSERT_EQ(run.Run("{snap set-up} CASH{Enter}{snap cash}{Esc}END{Enter}"), 0);
  EXPECT_TRUE(Shows(Row(run.Snap("set-up"), 24), "A vendor 'CASH' has been set up."));
  EXPECT_TRUE(Shows(Row(run.Snap("cash"), 3), "\u2502 This is a cash vendor."));
  EXPECT_EQ(run.Count("APINDEX"), 1);
  EXPECT_EQ(run.Entries("APINDEX")[0].recordPointer, 2);
  EXPECT_EQ(run.Count("APOVER"), 0);
  EXPECT_EQ(run.Transfers(), "QVND MENU QVND\n");
}

}  // namespace

namespace {

TEST(VendorMaintenance, LevelsBelowFiveAreRefused) {
  QvndRun run("level");
  ASSERT_EQ(run.Run("{snap refused} ", "4"), 0);
  EXPECT_TRUE(Shows(run.Snap("refused"), "User is not authorized to use this routine."));
  EXPECT_FALSE(Shows(run.Snap("refused"), "Vendor Name"));
  EXPECT_TRUE(Shows(run.Transfers(), "QVND QUORVANE"));
}

}  // namespace

namespace {

TEST(VendorMaintenance, NewVendorLeftWithoutSavingIsClearedFromTheForm) {
  QvndRun run("abandoned");
  ASSERT_EQ(run.Run("NEWX{Enter}YSome name{Enter}{snap editing}{F10}NN{snap after}"), 0);
  EXPECT_TRUE(Shows(Row(run.Snap("editing"), 3), "\u2502 Some name"));
  std::string after = run.Snap("after");
  EXPECT_TRUE(Shows(Row(after, 24), "Enter vendor code:"));
  for (int row = 3; row <= 18; ++row) {
    // The value area: from the divider to the right edge of the box.
    std::string line = Row(after, row);
    std::size_t from = line.find("\u2502") + 3, to = line.rfind("\u2551");
    EXPECT_EQ(line.substr(from, to - from).find_first_not_of(' '), std::string::npos) << line;
  }
  EXPECT_EQ(run.Count("APOVER"), 0);
  EXPECT_EQ(run.RecordOf("NEWX  "), 0);
}

}  // namespace
