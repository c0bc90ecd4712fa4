#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/support/organism_field.h"

namespace {

class DigestSwallowedOrganisms : public OrganismField {
 protected:
  void Digest() { game.rules().DigestSwallowedOrganisms(); }
};

// Six a tick toward the centre; resting 0 to 5 past it, right and below.
TEST_F(DigestSwallowedOrganisms, DriftsTowardTheBlobsCentre) {
  PlaceSwallowed(0, kGreen, kBlobX - 20, kBlobY - 20, 55);
  PlaceSwallowed(2, kBlack, kBlobX + 3, kBlobY + 5, 55);
  std::vector<int> offsetsX, offsetsY;
  for (int t = 0; t < 6; ++t) {
    Digest();
    offsetsX.push_back(world.swallowedX[0] - kBlobX);
    offsetsY.push_back(world.swallowedY[0] - kBlobY);
    EXPECT_EQ(world.swallowedX[2] - kBlobX, 3);
    EXPECT_EQ(world.swallowedY[2] - kBlobY, 5);
  }
  EXPECT_EQ(offsetsX, (std::vector<int>{-14, -8, -2, 4, 4, 4}));
  EXPECT_EQ(offsetsY, offsetsX);

  // From the right it comes to rest at 0 to 5 pixels right of the centre too.
  PlaceSwallowed(1, kRed, kBlobX + 20, kBlobY, 55);
  Digest();
  Digest();
  Digest();
  EXPECT_EQ(world.swallowedX[1] - kBlobX, 2);
  Digest();
  EXPECT_EQ(world.swallowedX[1] - kBlobX, 2);
}

// Two smaller a tick; the slot is freed the tick its size falls below 5.
TEST_F(DigestSwallowedOrganisms, ShrinksTwoATickUntilGoneBelowFive) {
  for (const auto& [size, ticks] :
       {std::pair{8, 2}, std::pair{7, 2}, std::pair{30, 13}, std::pair{31, 14}, std::pair{55, 26}}) {
    SCOPED_TRACE(::testing::Message() << "size " << size);
    PlaceSwallowed(3, kBlue, kBlobX, kBlobY, static_cast<int16_t>(size));
    int lasted = 0;
    while (world.swallowedKind[3] == kBlue && lasted < 100) {
      Digest();
      ++lasted;
      if (world.swallowedKind[3] == kBlue) {
        EXPECT_EQ(world.swallowedSize[3], size - 2 * lasted);
      }
    }
    EXPECT_EQ(lasted, ticks);
    EXPECT_EQ(world.swallowedKind[3], kEmpty);
  }
}

TEST_F(DigestSwallowedOrganisms, FreeSlotsAreLeftAlone) {
  PlaceSwallowed(0, kEmpty, 100, 100, 30);
  Digest();
  EXPECT_EQ(world.swallowedX[0], 100);
  EXPECT_EQ(world.swallowedY[0], 100);
  EXPECT_EQ(world.swallowedSize[0], 30);
}

}  // namespace
