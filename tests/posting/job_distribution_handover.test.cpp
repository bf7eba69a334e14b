// The QPST-QJOB hand-over record: its bytes, and an empty extension read as nothing handed
// over.
#include <gtest/gtest.h>

#include "posting/common/job_distribution_handover.h"
#include "records/record_bytes.h"

TEST(JobDistributionHandover, FieldsLieWhereTheirPartnerReadsThem) {
  JobDistributionHandover h;
  h.vendorCode = "V002";
  h.division = "01";
  h.profitCenter = "02";
  h.invoiceDate = "910615";
  h.vendorName = "Job Supplier";
  h.invoiceNumber = "    55";
  h.purchaseOrderNumber = "PO-1";
  h.jobAmount = 40.25;
  h.fromJobMenu = -1;
  h.periodNumber = 18;
  h.periodSuffix = "18";
  std::string bytes = h.Encode();
  // 4 bytes, 59 of text, 8 for the double and three fields of 2 make 77.
  ASSERT_EQ(bytes.size(), 77u);
  EXPECT_EQ(bytes.substr(0, 4), std::string(4, '\0'));
  // Text fields are padded to 6, 2, 2, 6, 30, 6 and 7 places.
  EXPECT_EQ(bytes.substr(4, 59), "V002  0102910615Job Supplier                      55PO-1   ");
  // These getters count positions from 1 but substr counts from 0: position 64 is byte 63, right
  // after the text.
  EXPECT_EQ(records::GetDouble(bytes, 64), 40.25);
  EXPECT_EQ(records::GetInt16(bytes, 72), -1);
  EXPECT_EQ(records::GetInt16(bytes, 74), 18);
  EXPECT_EQ(bytes.substr(75, 2), "18");

  JobDistributionHandover back = JobDistributionHandover::Decode(bytes);
  // Decoding keeps the padding, so "V002" comes back as six characters.
  EXPECT_EQ(back.vendorCode, "V002  ");
  EXPECT_EQ(back.invoiceNumber, "    55");
  EXPECT_EQ(back.jobAmount, 40.25);
  EXPECT_EQ(back.fromJobMenu, -1);
  EXPECT_EQ(back.periodSuffix, "18");

  JobDistributionHandover none = JobDistributionHandover::Decode("");
  // The code is empty here, not six blanks.
  EXPECT_EQ(none.vendorCode, "");
  EXPECT_EQ(none.jobAmount, 0.0);
  EXPECT_EQ(none.periodNumber, 0);
}
