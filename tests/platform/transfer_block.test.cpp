// The transfer block keeps every part it carries, and a damaged block is refused.
#include "platform/transfer/transfer_block.h"

#include <gtest/gtest.h>

using platform::DecodeTransferBlock;
using platform::EncodeTransferBlock;
using platform::TransferBlock;

namespace {

// Fills the parts with values that are easily lost: the byte strings hold NULs, so their length of
// 7 is passed, and the colours and the cursor are set explicitly.
TransferBlock SampleBlock() {
  TransferBlock block;
  block.sharedState = std::string("QSS1\0\x01\xff", 7);
  block.pairTag = "JobDistributionHandover";
  block.pairBytes = std::string("\0V001  ", 7);
  block.realSender = "QPST";
  block.screen.SetColor(14, 1);
  block.screen.Locate(24, 80);
  block.screen.Print("\xc9\xcd");  // the wrap stays pending at column 80
  // The cursor is moved after printing, so the decoded position must be 12, 33 and not where the
  // text ended.
  block.screen.Locate(12, 33);
  block.screen.ShowCursor(true);
  return block;
}

}  // namespace

TEST(TransferBlock, KeepsStateExtensionSenderScreenCursorAndColours) {
  TransferBlock block = SampleBlock();
  // Decoding gives an empty result on refusal, so it is tested before the parts are read.
  auto back = DecodeTransferBlock(EncodeTransferBlock(block));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->sharedState, block.sharedState);
  EXPECT_EQ(back->pairTag, block.pairTag);
  EXPECT_EQ(back->pairBytes, block.pairBytes);
  EXPECT_EQ(back->realSender, "QPST");
  EXPECT_EQ(back->screen.Cells(), block.screen.Cells());
  EXPECT_EQ(back->screen.CursorRow(), 12);
  EXPECT_EQ(back->screen.CursorCol(), 33);
  EXPECT_TRUE(back->screen.CursorVisible());
  EXPECT_EQ(back->screen.Foreground(), 14);
  EXPECT_EQ(back->screen.Background(), 1);
}

TEST(TransferBlock, RefusesWhatIsNotAWholeBlock) {
  std::string bytes = EncodeTransferBlock(SampleBlock());
  EXPECT_FALSE(DecodeTransferBlock(bytes.substr(0, bytes.size() - 1)));
  // A block must fill its input exactly: one byte too many is refused just like one too few.
  EXPECT_FALSE(DecodeTransferBlock(bytes + "x"));
  EXPECT_FALSE(DecodeTransferBlock(""));
  std::string wrongMagic = bytes;
  wrongMagic[3] = '9';
  EXPECT_FALSE(DecodeTransferBlock(wrongMagic));
  std::string hugeLength = bytes;
  hugeLength[7] = '\x7f';  // the shared-state length claims far more than there is
  // The claimed length has to be checked against the bytes that remain before that many are read.
  EXPECT_FALSE(DecodeTransferBlock(hugeLength));
}
