// The check-number slot of the bank a payment program posts with: GLSPACCT record 2 holds no
// bank and record 3 does, so the one bank offered is first in the list but keeps slot 2 of
// the vendor control record, the slot QCHK and QUTL read for it.
#include <gtest/gtest.h>

#include <fstream>

#include "records/check_form.h"
#include "records/record_bytes.h"
#include "records/vendor_records.h"
#include "tests/payments/payment_company.h"
#include "tests/posting/qpst_scenario.h"

namespace {

records::VendorControlRecord Control(const QpstScenario& run) {
  return records::VendorControlRecord::Decode(
      RecordOfFile(run.DataFile("APVEND.RND"), records::kVendorRecordLength, 1));
}

// Slot 1 at 7 and slot 2 at 500 before the run.
void SetLastCheckNumbers(const QpstScenario& run) {
  records::VendorControlRecord control = Control(run);
  control.lastCheckNumbers = {7, 500, 0, 0};
  std::fstream f(run.DataFile("APVEND.RND"), std::ios::in | std::ios::out | std::ios::binary);
  f << control.Encode();
}

TEST(CheckSlots, APaymentProgramStoresTheCheckNumberInItsBanksOwnSlot) {
  const std::filesystem::path bin = QUORVANE_PROGRAM_DIR;
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::filesystem::path>> programs;
    const char* start;
    std::string keys;
  } cases[] = {
      // V009's due invoice paid with the next check number.
      {"qpre",
       {{"QPRE.EXE", bin / "QPRE.EXE"}},
       "QPRE",
       "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}Y{F10}Y{snap options}3YY{snap done}"},
      // V001's invoice paid in the grid with the next check number.
      {"qpay",
       {{"QPAY.EXE", bin / "QPAY.EXE"}, {"QMAN.EXE", bin / "MENU.EXE"}},
       "QPAY",
       "V001{Enter}{Enter}{Enter}{Enter}{Enter}{F10}{Enter}Y{Enter}{Enter}{Enter}{Enter}Y"
       "{snap done}{F10}"},
      // A payment to the cash vendor with the next check number, through QMAN.
      {"qman",
       {{"QPAY.EXE", bin / "QPAY.EXE"}, {"QMAN.EXE", bin / "QMAN.EXE"}},
       "QPAY",
       "CASH{Enter}Corner store{Enter}{Enter}{Enter}{Enter}42.50{Enter}123{Enter}{Enter}{Enter}"
       "5000{Enter}42.50{Enter}{F10}{Enter}{Enter}{Enter}{Enter}Y{snap done}{F10}"},
  };
  for (const Case& c : cases) {
    auto programs = c.programs;
    programs.push_back({"QCHK.EXE", bin / "QCHK.EXE"});
    QpstScenario run(std::string("check-slots-") + c.name, programs);
    AddPaymentCompany(run.company);
    run.company.SpecialAccount(2, "")
        .SpecialAccount(3, "1000")
        .CheckForm(records::StandardCheckForm(10, false, records::DefaultSummaryItemNames()))
        .Vendor({.code = "V009", .name = "Nine"})
        .Invoice("V009", "90", "910501", 20);
    run.Build();
    SetLastCheckNumbers(run);
    ASSERT_EQ(run.Run(c.keys, c.start), 0) << c.name;
    EXPECT_EQ(Control(run).lastCheckNumbers[0], 7) << c.name << run.Snap("done");
    EXPECT_EQ(Control(run).lastCheckNumbers[1], 501) << c.name << run.Snap("done");
    // QCHK offers the bank's last check number for the run's stop check.
    ASSERT_EQ(run.Run("{Enter}{Enter}{snap stop}{F10}", "QCHK"), 0) << c.name;
    EXPECT_TRUE(Shows(run.Snap("stop"), "Last check number used is 501.")) << c.name << run.Snap("stop");
  }
}

}  // namespace
