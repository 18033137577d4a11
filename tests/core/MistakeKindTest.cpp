#include "core/MistakeKind.h"
#include "core/IsoGeometry.h"
#include "core/TypedAnswer.h"
#include "counting/CountingQuiz.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <ostream>

namespace hakoron {

std::ostream& operator<<(std::ostream& out, const HeapCounts& counts)
{
    return out << "{ cubes " << counts.cubes << ", showing " << counts.cubesThatShow << ", columns " << counts.columns
               << ", faces " << counts.facesThatShow << " }";
}

std::ostream& operator<<(std::ostream& out, MistakeKind kind) { return out << mistakeKindKey(kind).toStdString(); }

namespace {

struct Cube {
    int x, y, z;
};

QuizGrid heapOf(std::initializer_list<Cube> cubes)
{
    QuizGrid heap;
    for (const Cube cube : cubes)
        heap.at(cube.x, cube.y, cube.z).Filled = 1;
    return heap;
}

QuizGrid fullHeap()
{
    QuizGrid heap;
    for (int x = 1; x <= 4; ++x)
        for (int y = 1; y <= 4; ++y)
            for (int z = 1; z <= 4; ++z)
                heap.at(x, y, z).Filled = 1;
    return heap;
}

// The test screen's geometry: the heap centred in its 321 x 269 picture.
IsoGeometry quizScreenGeometry()
{
    IsoGeometry geometry = QuizGeometryConstants;
    computeOrigin(geometry, QuizGrid::Size, quizPictureWidth(geometry), quizPictureHeight(geometry));
    return geometry;
}

// Columns run 50 pixels apart, a row further back 25 right and 12 up, a tier
// 50 up. The expected numbers come from that drawing and were checked on the
// rendered pictures.
TEST(CountHeap, countsCubesShowingCubesColumnsAndShowingFaces)
{
    const struct {
        const char* heap;
        QuizGrid grid;
        HeapCounts expected;
    } cases[] = {
        { "one cube", heapOf({ { 2, 1, 2 } }), { 1, 1, 1, 3 } },
        // The lower cube's top face lies under the upper cube.
        { "a column of two", heapOf({ { 3, 1, 1 }, { 3, 2, 1 } }), { 2, 2, 1, 5 } },
        // The back bottom left cube has a cube in front, above, right and above right.
        { "a 2 x 2 x 2 block",
          heapOf({ { 1, 1, 1 },
                   { 2, 1, 1 },
                   { 1, 2, 1 },
                   { 2, 2, 1 },
                   { 1, 1, 2 },
                   { 2, 1, 2 },
                   { 1, 2, 2 },
                   { 2, 2, 2 } }),
          { 8, 7, 4, 12 } },
        // Two rows further back draws a cube 24 pixels higher: exactly within
        // the outline of a column of two one place to its right.
        { "a cube two rows behind a column of two, one column left",
          heapOf({ { 1, 1, 3 }, { 2, 1, 1 }, { 2, 2, 1 } }),
          { 3, 2, 2, 5 } },
        // The back cube's front half lies behind the front column's right
        // faces, the rest behind the right column; the front cubes keep their
        // fronts, the top cubes their tops, all four their right faces.
        { "a cube behind a column of two and a column of two further right",
          heapOf({ { 2, 1, 3 }, { 2, 1, 1 }, { 2, 2, 1 }, { 3, 1, 2 }, { 3, 2, 2 } }),
          { 5, 4, 3, 10 } },
        // The same heap a quarter turn on: the hidden cube comes to the front;
        // the cube it hid behind now shows only its front.
        { "that heap turned a quarter",
          heapOf({ { 2, 1, 2 }, { 4, 1, 2 }, { 4, 2, 2 }, { 3, 1, 3 }, { 3, 2, 3 } }),
          { 5, 5, 3, 12 } },
        // With no cube above right, the top edge of the back cube's right
        // face shows as a stepped line between the cube above it and the one
        // right of it: the cube shows, none of its faces does.
        { "a cube seen only by its edges",
          heapOf({ { 1, 1, 2 }, { 1, 1, 1 }, { 1, 2, 2 }, { 2, 1, 2 } }),
          { 4, 4, 3, 9 } },
        // Only the front row, the top tier and the right column show.
        { "a full heap", fullHeap(), { 64, 37, 16, 48 } },
        { "no cube", QuizGrid {}, { 0, 0, 0, 0 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(countHeap(c.grid, quizScreenGeometry()), c.expected) << c.heap;
}

TEST(CountHeap, dependsOnTheShapeOfTheDrawingNotWhereItSits)
{
    const QuizGrid block = heapOf({ { 1, 1, 1 }, { 1, 2, 1 }, { 1, 1, 2 }, { 2, 1, 1 } });
    IsoGeometry moved = quizScreenGeometry();
    moved.OriginX += 37;
    moved.OriginY -= 11;
    EXPECT_EQ(countHeap(block, moved), countHeap(block, quizScreenGeometry()));
}

TEST(ReadTypedCount, readsDigitsOfEitherWidthWithSpacesAroundAndLeadingZeros)
{
    const struct {
        const char* typed;
        std::optional<int> count;
    } cases[] = {
        { "7", 7 },
        { "15", 15 },
        { "0", 0 },
        { "07", 7 },
        { " 7", 7 },
        { "7 ", 7 },
        { "\u3000７\u3000", 7 }, // ideographic spaces around a full-width digit
        { "１２", 12 },
        { "1２", 12 },
        { "99999999999999999999", 1'000'000 }, // no overflow
        { "", std::nullopt },
        { "  ", std::nullopt },
        { "7a", std::nullopt },
        { "a7", std::nullopt },
        { "1 2", std::nullopt },
        { "+7", std::nullopt },
        { "-7", std::nullopt },
        { "7.0", std::nullopt },
        { "七", std::nullopt },
        { "\u0667", std::nullopt }, // an Arabic-Indic seven is not what a child here types
    };
    for (const auto& c : cases)
        EXPECT_EQ(readTypedCount(QString::fromUtf8(c.typed)), c.count) << "\"" << c.typed << "\"";
}

// A heap of 10 with 7 showing, 4 columns and 14 showing faces: each reading
// of an answer lands on a different kind.
constexpr HeapCounts TenCubes { 10, 7, 4, 14 };

TEST(ClassifyAnswer, findsTheKindOfEachAnswer)
{
    const struct {
        const char* typed;
        HeapCounts counts;
        MistakeKind kind;
    } cases[] = {
        { "10", TenCubes, MistakeKind::Right },
        { "", TenCubes, MistakeKind::NoAnswer },
        { "x", TenCubes, MistakeKind::NoAnswer },
        { "7", TenCubes, MistakeKind::OnlyCubesThatShow },
        { "4", TenCubes, MistakeKind::OnlySeenFromAbove },
        { "14", TenCubes, MistakeKind::FacesCounted },
        { "11", TenCubes, MistakeKind::LittleOver },
        { "12", TenCubes, MistakeKind::LittleOver },
        { "13", TenCubes, MistakeKind::FarOff },
        { "9", TenCubes, MistakeKind::LittleUnder },
        { "8", TenCubes, MistakeKind::LittleUnder },
        { "6", TenCubes, MistakeKind::FarOff },
        { "0", TenCubes, MistakeKind::FarOff },
        { "15", TenCubes, MistakeKind::FarOff },
        // An empty heap answered with zero.
        { "0", HeapCounts {}, MistakeKind::Right },
        { "1", HeapCounts {}, MistakeKind::LittleOver },
    };
    for (const auto& c : cases)
        EXPECT_EQ(classifyAnswer(QString::fromUtf8(c.typed), c.counts), c.kind) << "\"" << c.typed << "\" " << c.counts;
}

TEST(ClassifyAnswer, anAnswerThatFitsTwoKindsTakesTheOneCheckedFirst)
{
    const struct {
        const char* why;
        const char* typed;
        HeapCounts counts;
        MistakeKind kind;
    } cases[] = {
        { "showing cubes equal the columns", "4", { 8, 4, 4, 12 }, MistakeKind::OnlyCubesThatShow },
        { "one cube hidden", "9", { 10, 9, 6, 20 }, MistakeKind::OnlyCubesThatShow },
        { "two cubes stacked on a floor of six", "6", { 8, 8, 6, 16 }, MistakeKind::OnlySeenFromAbove },
        { "one column short of the cubes", "9", { 10, 10, 9, 25 }, MistakeKind::OnlySeenFromAbove },
        { "one face more than cubes", "11", { 10, 10, 3, 11 }, MistakeKind::FacesCounted },
        { "two faces more than cubes", "3", { 1, 1, 1, 3 }, MistakeKind::FacesCounted },
        // These hold only when the count is below the cubes (or the faces
        // above them); otherwise the answer is judged by its distance.
        { "fewer faces than cubes", "48", { 64, 37, 16, 48 }, MistakeKind::FarOff },
        { "one face fewer than cubes", "9", { 10, 10, 4, 9 }, MistakeKind::LittleUnder },
    };
    for (const auto& c : cases)
        EXPECT_EQ(classifyAnswer(QString::fromUtf8(c.typed), c.counts), c.kind) << c.why;
}

// Only the plain digits of the count are right, as the test judges it; the
// mistakes read the answer as a parent would, and the right count in another
// form is a slip in writing, a kind of its own.
TEST(ClassifyAnswer, judgesRightAsTheTestDoesAndReadsOtherFormsForTheMistakes)
{
    const struct {
        const char* typed;
        MistakeKind kind;
    } cases[] = {
        { "10", MistakeKind::Right },
        { "010", MistakeKind::WrittenDifferently },
        { " 10", MistakeKind::WrittenDifferently },
        { "１０", MistakeKind::WrittenDifferently },
        { "+10", MistakeKind::NoAnswer },
        { "７", MistakeKind::OnlyCubesThatShow },
        { "07", MistakeKind::OnlyCubesThatShow },
        { "7 ", MistakeKind::OnlyCubesThatShow },
        { "０４", MistakeKind::OnlySeenFromAbove },
        { "1４", MistakeKind::FacesCounted },
        { "-9", MistakeKind::NoAnswer },
        { "9a", MistakeKind::NoAnswer },
        { "1 1", MistakeKind::NoAnswer },
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        EXPECT_EQ(classifyAnswer(typed, TenCubes), c.kind) << "\"" << c.typed << "\"";
        EXPECT_EQ(classifyAnswer(typed, TenCubes) == MistakeKind::Right,
                  CountingQuiz::isAnswerRight(typed, TenCubes.cubes))
            << "\"" << c.typed << "\"";
    }
}

// Heaps of every size with nothing hidden, one cube per column and three
// faces per cube, so that only the distance from the count decides.
constexpr HeapCounts flatRow(int cubes) { return { cubes, cubes, cubes, 3 * cubes }; }

// A full-width digit or a leading zero reads the same on any heap; the
// reading is checked against the count only afterwards.
TEST(ClassifyAnswer, readsEveryTypedTextTheSameWayWhateverTheHeap)
{
    const struct {
        const char* typed;
        int cubes;
        MistakeKind kind;
    } cases[] = {
        { "8", 8, MistakeKind::Right },
        { "８", 8, MistakeKind::WrittenDifferently },
        { "08", 8, MistakeKind::WrittenDifferently },
        { "７", 9, MistakeKind::LittleUnder },
        { "07", 9, MistakeKind::LittleUnder },
        { "7", 9, MistakeKind::LittleUnder },
        { "6", 6, MistakeKind::Right },
        { "06", 6, MistakeKind::WrittenDifferently },
        { "０６", 6, MistakeKind::WrittenDifferently },
        { "006", 6, MistakeKind::WrittenDifferently },
        { "6 ", 6, MistakeKind::WrittenDifferently },
        { "\u3000６", 6, MistakeKind::WrittenDifferently },
        { "９", 6, MistakeKind::FarOff },
        { "５", 6, MistakeKind::LittleUnder },
        { "６４", 64, MistakeKind::WrittenDifferently },
        { "064", 64, MistakeKind::WrittenDifferently },
        { "６３", 64, MistakeKind::LittleUnder },
        { "0", 0, MistakeKind::Right },
        { "00", 0, MistakeKind::WrittenDifferently },
        { "０", 0, MistakeKind::WrittenDifferently },
        { "", 6, MistakeKind::NoAnswer },
        { " ", 6, MistakeKind::NoAnswer },
        { "ろく", 6, MistakeKind::NoAnswer },
        { "六", 6, MistakeKind::NoAnswer },
        { "6a", 6, MistakeKind::NoAnswer },
        { "-6", 6, MistakeKind::NoAnswer },
        { "6.0", 6, MistakeKind::NoAnswer },
        { "0 6", 6, MistakeKind::NoAnswer },
    };
    for (const auto& c : cases)
        EXPECT_EQ(classifyAnswer(QString::fromUtf8(c.typed), flatRow(c.cubes)), c.kind)
            << "\"" << c.typed << "\" on " << c.cubes;
}

// History files and exports keep the key: a key once given keeps its kind.
TEST(MistakeKindKey, everyKindKeepsTheKeyFilesAlreadyHold)
{
    const struct {
        MistakeKind kind;
        const char* key;
    } cases[] = {
        { MistakeKind::Right, "right" },
        { MistakeKind::NoAnswer, "no-answer" },
        { MistakeKind::OnlyCubesThatShow, "only-cubes-that-show" },
        { MistakeKind::OnlySeenFromAbove, "only-seen-from-above" },
        { MistakeKind::FacesCounted, "faces-counted" },
        { MistakeKind::LittleOver, "little-over" },
        { MistakeKind::LittleUnder, "little-under" },
        { MistakeKind::FarOff, "far-off" },
        { MistakeKind::WrittenDifferently, "written-differently" },
    };
    ASSERT_EQ(std::size(cases), AllMistakeKinds.size());
    for (const auto& c : cases) {
        EXPECT_EQ(mistakeKindKey(c.kind), QLatin1String(c.key));
        EXPECT_EQ(mistakeKindFromKey(QLatin1String(c.key)), c.kind) << c.key;
        EXPECT_NE(std::find(AllMistakeKinds.begin(), AllMistakeKinds.end(), c.kind), AllMistakeKinds.end()) << c.key;
    }
    EXPECT_EQ(mistakeKindFromKey(QStringLiteral("written")), std::nullopt);
}

TEST(MistakeKindName, theWritingSlipHasItsOwnNameAndSuggestion)
{
    EXPECT_EQ(mistakeKindName(MistakeKind::WrittenDifferently), QStringLiteral("書き方が違う"));
    const QString suggestion = mistakeKindSuggestion(MistakeKind::WrittenDifferently);
    EXPECT_FALSE(suggestion.contains(QLatin1Char('\n')));
    for (const MistakeKind kind : AllMistakeKinds) {
        if (kind == MistakeKind::WrittenDifferently || kind == MistakeKind::Right)
            continue;
        EXPECT_NE(mistakeKindName(kind), mistakeKindName(MistakeKind::WrittenDifferently)) << kind;
        EXPECT_NE(mistakeKindSuggestion(kind), suggestion) << kind;
    }
    EXPECT_TRUE(suggestion.endsWith(QStringLiteral("みましょう。"))) << suggestion.toStdString();
}

// What the parent reads beside each kind: whole sentences in the adults'
// polite form, the cube called a ブロック as everywhere else, and nothing
// that judges the child.
TEST(MistakeKindName, everySuggestionIsWholePoliteSentencesAboutBlocks)
{
    const QStringList politeEndings { QStringLiteral("ます"), QStringLiteral("ません"), QStringLiteral("です"),
                                      QStringLiteral("ましょう") };
    for (const MistakeKind kind : AllMistakeKinds) {
        if (kind == MistakeKind::Right)
            continue;
        const QString name = mistakeKindName(kind);
        const QString suggestion = mistakeKindSuggestion(kind);
        SCOPED_TRACE(suggestion.toStdString());
        EXPECT_FALSE(name.contains(QStringLiteral("箱")) || suggestion.contains(QStringLiteral("箱")));
        EXPECT_FALSE(suggestion.contains(QStringLiteral("当て推量")));
        ASSERT_TRUE(suggestion.endsWith(QStringLiteral("。")));
        const QStringList sentences = suggestion.chopped(1).split(QStringLiteral("。"));
        EXPECT_GE(sentences.size(), 2);
        for (const QString& sentence : sentences)
            EXPECT_TRUE(std::any_of(politeEndings.begin(), politeEndings.end(), [&sentence](const QString& ending) {
                return sentence.endsWith(ending);
            })) << sentence.toStdString();
    }
}

// A miss by one or two says so, instead of "a little".
TEST(MistakeKindName, nearMissesSayByHowMany)
{
    EXPECT_EQ(mistakeKindName(MistakeKind::LittleOver), QStringLiteral("1〜2個多い"));
    EXPECT_EQ(mistakeKindName(MistakeKind::LittleUnder), QStringLiteral("1〜2個足りない"));
}

} // namespace
} // namespace hakoron
