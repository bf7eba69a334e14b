// The memo key in QVND: F11 in a field of a vendor on file edits that vendor's memo, kept
// in the data directory under a name that stays there whatever the vendor code holds; a new
// vendor's form has no memo yet.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/program_dir.h"
#include "tests/vendor/qvnd_run.h"

using qvndtest::QvndRun;
using qvndtest::Shows;

namespace {

TEST(VendorMaintenanceMemo, MemoKeyEditsTheVendorsMemoInTheDataDirectory) {
  QvndRun run("memo");
  ASSERT_EQ(run.Run("ACME{Enter}{Enter}{F11}{snap memo}Call before delivery{Esc}Y{F10}N{snap back}N"
                    // A code that reads like a path: the memo stays in the data directory.
                    "../X{Enter}YDots{F10}Y../X{Enter}{Enter}{F11}Note{Esc}Y{F10}NN{Enter}"),
            0);
  EXPECT_TRUE(Shows(run.Snap("memo"), "Editing Vendor Memo ACME")) << run.Snap("memo");
  EXPECT_TRUE(Shows(run.Snap("back"), "Do you wish to work on the same vendor code"));
  EXPECT_EQ(testsupport::ReadText(run.Data() / "APACME.MEO"), "Call before delivery\r\n");
  EXPECT_EQ(testsupport::ReadText(run.Data() / "AP%2E%2E%2FX.MEO"), "Note\r\n");
  for (const auto& entry : std::filesystem::directory_iterator(run.Data().parent_path()))
    EXPECT_NE(entry.path().extension(), ".MEO") << entry.path();
}

}  // namespace
