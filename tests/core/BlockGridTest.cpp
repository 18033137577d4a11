#include "core/BlockGrid.h"
#include "core/IsoGeometry.h"
#include "core/SharedState.h"

#include <gtest/gtest.h>

namespace hakoron {
namespace {

TEST(IsoGeometry, originsHalveToTheEvenNeighbour)
{
    IsoGeometry test = TestGeometryConstants;
    ComputeOrigin(test, 4, TestPictureWidth(test), TestPictureHeight(test));
    EXPECT_EQ(TestPictureWidth(test), 321);
    EXPECT_EQ(TestPictureHeight(test), 269);
    EXPECT_EQ(test.OriginX, 10);
    EXPECT_EQ(test.OriginY, 208);

    IsoGeometry play = PlayGeometryConstants;
    ComputeOrigin(play, 8, PlayPictureWidth, PlayPictureHeight(play));
    EXPECT_EQ(PlayPictureHeight(play), 269);
    EXPECT_EQ(play.OriginX, 10);
    EXPECT_EQ(play.OriginY, 234);
}

} // namespace
} // namespace hakoron
