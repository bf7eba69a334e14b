/*
 * Encodes a filled SharedState, decodes it into a fresh one and compares the two as a whole; a
 * block one byte short must be refused with the target left unchanged.
 */
#include "lib/frame/shared_state.h"

#include <gtest/gtest.h>

#include "lib/frame/start_up_defaults.h"

TEST(SharedState, EncodeDecodeKeepsEveryField) {
  SharedState s;
  FillStartUpDefaults(s);
  // Set after the defaults, so these values are not simply what the start-up fill left.
  s.programSuffix = "X";
  s.periodEndTable[3][12] = "921231";
  s.divisionTable[34] = "last";
  s.exchangeRate = 1.25f;
  s.promptColor = 12;
  s.reserved68[41] = 7;
  SharedState back;
  ASSERT_TRUE(DecodeSharedState(EncodeSharedState(s), back));
  EXPECT_EQ(back, s);
}

TEST(SharedState, DecodeRefusesATruncatedBlock) {
  SharedState s;
  s.companyName = "Demo";
  std::string bytes = EncodeSharedState(s);
  SharedState back;
  back.companyName = "kept";
  EXPECT_FALSE(DecodeSharedState(bytes.substr(0, bytes.size() - 1), back));
  EXPECT_EQ(back.companyName, "kept");
}
