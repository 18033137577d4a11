/*
 * Checks grid geometry and the turning of cube heaps against small values worked out by hand. The
 * quiz grid is 4 cells wide and the play grid 8, and both are turned in place by quarter steps: a
 * test fills a few cells, turns, and looks at where they landed. Four turns have to give back the
 * starting grid, so a copy taken beforehand serves as the reference. Rounding, face colours,
 * colour clearing and the ending of the folder path are checked by direct calls.
 */
#include "core/BlockGrid.h"
#include "core/IsoGeometry.h"
#include "core/QuestionGenerator.h"
#include "core/SharedState.h"

#include <gtest/gtest.h>

namespace hakoron {
namespace {

TEST(IsoGeometry, originsCentreAFullGridAndHalvesGoToTheEvenNeighbour)
{
    IsoGeometry test = QuizGeometryConstants;
    computeOrigin(test, 4, quizPictureWidth(test), quizPictureHeight(test));
    EXPECT_EQ(quizPictureWidth(test), 321);
    EXPECT_EQ(quizPictureHeight(test), 269);
    // 10.5 and 208.5 drop to the even number below, while 233.5 in the play grid rises to 234.
    // Together they rule out cutting off the fraction, which would give 233, and rounding halves
    // up, which would give 11 and 209.
    EXPECT_EQ(test.OriginX, 10); // 10.5
    EXPECT_EQ(test.OriginY, 208); // 208.5

    IsoGeometry play = PlayGeometryConstants;
    computeOrigin(play, 8, PlayPictureWidth, playPictureHeight(play));
    EXPECT_EQ(playPictureHeight(play), 269);
    EXPECT_EQ(play.OriginX, 10); // 10.5
    EXPECT_EQ(play.OriginY, 234); // 233.5
}

TEST(IsoGeometry, roundHalfEvenTakesTheNearestAndBreaksTiesToEven)
{
    const struct {
        double value;
        int expected;
    } cases[] = { { 0.5, 0 },  { 1.5, 2 },   { 2.5, 2 }, { 2.4999, 2 }, { 2.5001, 3 },
                  { -0.5, 0 }, { -1.5, -2 }, { 7.0, 7 }, { 127.5, 128 } };
    // 2.4999 and 2.5001 lie on either side of the tie at 2.5, so only an exact half is sent to the
    // even side. The negative ties follow the same rule: -1.5 goes to -2, not to -1.
    for (const auto& c : cases)
        EXPECT_EQ(roundHalfEven(c.value), c.expected) << c.value;
}

TEST(FaceColours, standardFrontAndRightExchangeOnEveryOtherQuarterAndTopStaysYellow)
{
    const Rgb cyan = rgb(0, 255, 255);
    const Rgb yellow = rgb(255, 255, 0);
    const Rgb blue = rgb(0, 0, 255);
    const struct {
        int quarter;
        FaceColours expected;
    } cases[] = {
        { 1, { cyan, yellow, blue } },
        { 2, { blue, yellow, cyan } },
        { 3, { cyan, yellow, blue } },
        { 4, { blue, yellow, cyan } },
    };
    // Colour 0 selects the standard palette here; it does not paint the cube black.
    for (const auto& c : cases)
        EXPECT_EQ(cubeFaceColours(0, c.quarter), c.expected) << "quarter " << c.quarter;
}

TEST(FaceColours, aColouredCubeHasItsColourOnAllThreeFacesWhateverTheTurn)
{
    const Rgb red = rgb(255, 0, 0);
    for (int quarter = 1; quarter <= 4; ++quarter)
        EXPECT_EQ(cubeFaceColours(red, quarter), (FaceColours { red, red, red }));
}

TEST(TurnQuarter, aCubeAtTheFrontLeftWalksRoundTheFourCornersAndTheCountWraps)
{
    QuizGrid grid;
    grid.at(1, 1, 1) = QuizCell { 1, rgb(9, 8, 7) };
    std::int16_t quarter = 1;
    const struct {
        int x, z, quarterAfter;
    } corners[] = { { 4, 1, 2 }, { 4, 4, 3 }, { 1, 4, 4 }, { 1, 1, 1 } };
    // A turn sends (x, z) to (5 - z, x), so (1, 1) becomes (4, 1), then (4, 4), (1, 4) and (1, 1)
    // again. Each row continues from the turn before it, so the rows can't be reordered.
    for (const auto& corner : corners) {
        turnQuarter(grid, quarter);
        EXPECT_EQ(grid.countFilled(), 1);
        EXPECT_TRUE(grid.filled(corner.x, 1, corner.z)) << corner.x << "," << corner.z;
        EXPECT_EQ(grid.at(corner.x, 1, corner.z).Colour, rgb(9, 8, 7)) << "the colour moves with the cube";
        EXPECT_EQ(quarter, corner.quarterAfter);
    }
}

TEST(TurnQuarter, tiersNeverChangeAndFourTurnsGiveBackTheHeap)
{
    QuizGrid grid;
    grid.at(2, 1, 3).Filled = 1;
    grid.at(2, 2, 3).Filled = 1;
    grid.at(2, 3, 3) = QuizCell { 1, rgb(1, 2, 3) };
    grid.at(4, 1, 1).Filled = 1;
    const QuizGrid before = grid;
    std::int16_t quarter = 3;
    turnQuarter(grid, quarter);
    EXPECT_TRUE(grid.filled(2, 3, 2)) << "(2, 3, 3) goes to (5 - 3, 3, 2)";
    EXPECT_EQ(grid.at(2, 3, 2).Colour, rgb(1, 2, 3));
    EXPECT_TRUE(grid.filled(4, 1, 4)) << "(4, 1, 1) goes to (4, 1, 4)";
    // One turn is already done, so three more close the circle and the count runs 3, 4, 1, 2, 3.
    for (int turn = 0; turn < 3; ++turn)
        turnQuarter(grid, quarter);
    EXPECT_EQ(grid, before);
    EXPECT_EQ(quarter, 3);
}

TEST(TurnGridQuarter, thePlayHeapMovesAllThreeFieldsAndFourTurnsBringEveryCellBack)
{
    PlayGrid grid;
    grid.at(1, 1, 1) = PlayCell { 1, rgb(10, 20, 30), 5 };
    grid.at(3, 8, 2) = PlayCell { 1, rgb(40, 50, 60), 2 };
    const PlayGrid before = grid;
    turnGridQuarter(grid);
    // Whole cells are compared, so a turn that moved the cube but left its colour or third field
    // behind would fail.
    EXPECT_EQ(grid.at(8, 1, 1), (PlayCell { 1, rgb(10, 20, 30), 5 })) << "(1, 1, 1) goes to (9 - 1, 1, 1)";
    EXPECT_EQ(grid.at(7, 8, 3), (PlayCell { 1, rgb(40, 50, 60), 2 })) << "(3, 8, 2) goes to (9 - 2, 8, 3)";
    EXPECT_EQ(grid.countFilled(), 2);
    for (int turn = 0; turn < 3; ++turn)
        turnGridQuarter(grid);
    EXPECT_EQ(grid, before);
}

TEST(ClearQuizColours, setsEveryColourToStandardAndKeepsTheCubes)
{
    QuizGrid grid;
    for (int x = 1; x <= 4; ++x)
        for (int y = 1; y <= 4; ++y)
            for (int z = 1; z <= 4; ++z)
                grid.at(x, y, z) = QuizCell { static_cast<std::int16_t>((x + y + z) % 2), rgb(x, y, z) };
    // Cubes stand where x + y + z is odd, so filled and empty cells both carry a colour to be
    // cleared.
    const int cubes = grid.countFilled();
    clearQuizColours(grid);
    EXPECT_EQ(grid.countFilled(), cubes);
    for (int x = 1; x <= 4; ++x)
        for (int y = 1; y <= 4; ++y)
            for (int z = 1; z <= 4; ++z) {
                EXPECT_EQ(grid.at(x, y, z).Colour, 0u);
                EXPECT_EQ(grid.at(x, y, z).Filled, (x + y + z) % 2);
            }
}

TEST(ProgramFolder, endsWithExactlyOneSlashAlsoAtTheRoot)
{
    // The root is already a slash, so adding one without looking would give "//".
    EXPECT_EQ(programFolderFrom(QStringLiteral("/")), QStringLiteral("/"));
    EXPECT_EQ(programFolderFrom(QStringLiteral("/home/hanako/data")), QStringLiteral("/home/hanako/data/"));
    EXPECT_EQ(programFolderFrom(QStringLiteral("/home/hanako/data/")), QStringLiteral("/home/hanako/data/"));
}

} // namespace
} // namespace hakoron
