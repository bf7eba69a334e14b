// The printer set-up's names and limits: forms by country, the ready prompt's printer
// names, the laser printers' page length and the lengths the dialog accepts.
#include "lib/print/printer_catalog.h"

#include <gtest/gtest.h>

TEST(PrinterCatalog, NamesAndPageLengths) {
  EXPECT_EQ(FormName(8, "U"), "Vendor Checks");
  EXPECT_EQ(FormName(8, "C"), "Vendor Cheques");
  EXPECT_EQ(FormName(9, "U"), "Payroll Checks");
  EXPECT_EQ(PrinterMenuName(17), "No change");
  EXPECT_EQ(PrinterMenuName(17, true), "Return to previous menu");
  EXPECT_EQ(PrinterMenuName(99), "User Defined Printer");
  EXPECT_EQ(PrinterDisplayName(7), "HP Laser II Printer");
  EXPECT_EQ(PrinterDisplayName(9), "IBM Pro Printer");
  for (int model : {2, 7, 8}) EXPECT_EQ(DefaultPageLength(model), 60) << model;
  for (int model : {0, 1, 5, 15, 16}) EXPECT_EQ(DefaultPageLength(model), 66) << model;
  EXPECT_EQ(PortDeviceName(6), "COM2");
  EXPECT_EQ(PortDeviceName(11), "LPT1");
  EXPECT_EQ(SpoolBatchName(11), "NETWORK1");
}

TEST(PrinterCatalog, PageLengthsAboveTwoAndBelowAHundredAreAccepted) {
  struct Case {
    int lines;
    bool accepted;
  } cases[] = {{2, false}, {3, true}, {66, true}, {99, true}, {100, false}, {0, false}};
  for (const Case& c : cases) EXPECT_EQ(IsAcceptedPageLength(c.lines), c.accepted) << c.lines;
}
