/*
 * Counts what a heap offers to a child who miscounts it, and matches a typed answer against those
 * counts to name the mistake. countHeap supplies the numbers and classifyAnswer compares them in a
 * fixed order, where the first match wins. A single constant table ties each kind to its file key,
 * its name and its suggestion, and the lookups in both directions search it by value, so the order
 * of its rows does not affect a match.
 */
#include "core/MistakeKind.h"

#include "core/HeapVisibility.h"
#include "core/TypedAnswer.h"

#include <QCoreApplication>

namespace hakoron {

namespace {

struct KindText {
    MistakeKind kind;
    const char* key;
    const char* name;
    // Empty when there is nothing to suggest, as for Right; mistakeKindSuggestion tests for that.
    const char* suggestion;
};

// For the adults: the cube is a ブロック, as on the screens the child sees.
constexpr std::array<KindText, AllMistakeKinds.size()> KindTexts { {
    { MistakeKind::Right, "right", QT_TRANSLATE_NOOP("hakoron::MistakeKind", "正解"), "" },
    { MistakeKind::NoAnswer, "no-answer", QT_TRANSLATE_NOOP("hakoron::MistakeKind", "答えなし"),
      QT_TRANSLATE_NOOP("hakoron::MistakeKind",
                        "数字を入れずに答えています。まず一緒に声に出して数え、その数を入れてみましょう。") },
    { MistakeKind::OnlyCubesThatShow, "only-cubes-that-show",
      QT_TRANSLATE_NOOP("hakoron::MistakeKind", "見えているブロックだけ"),
      QT_TRANSLATE_NOOP("hakoron::MistakeKind",
                        "隠れたブロックを数え忘れています。ヒントの段ごとの図で、一段ずつ一緒に数えてみましょう。") },
    { MistakeKind::OnlySeenFromAbove, "only-seen-from-above",
      QT_TRANSLATE_NOOP("hakoron::MistakeKind", "上から見た数だけ"),
      QT_TRANSLATE_NOOP("hakoron::MistakeKind",
                        "積み重なりを数えていません。回して横から見て、柱ごとに高さを足してみましょう。") },
    { MistakeKind::FacesCounted, "faces-counted", QT_TRANSLATE_NOOP("hakoron::MistakeKind", "面を数えた"),
      QT_TRANSLATE_NOOP(
          "hakoron::MistakeKind",
          "ブロックではなく面を数えています。「かぞえる」でブロックが一つずつ消えるのを一緒に見ましょう。") },
    { MistakeKind::LittleOver, "little-over", QT_TRANSLATE_NOOP("hakoron::MistakeKind", "1〜2個多い"),
      QT_TRANSLATE_NOOP("hakoron::MistakeKind",
                        "同じブロックを二度数えたようです。数えたブロックに色を塗りながら数えてみましょう。") },
    { MistakeKind::LittleUnder, "little-under", QT_TRANSLATE_NOOP("hakoron::MistakeKind", "1〜2個足りない"),
      QT_TRANSLATE_NOOP("hakoron::MistakeKind",
                        "一つ二つ数え飛ばしたようです。前の列から順に、指でさしながら数えてみましょう。") },
    { MistakeKind::FarOff, "far-off", QT_TRANSLATE_NOOP("hakoron::MistakeKind", "大きく違う"),
      QT_TRANSLATE_NOOP("hakoron::MistakeKind",
                        "正しい数から大きく離れています。小さな山から、ヒントを見ながら一緒に数えてみましょう。") },
    { MistakeKind::WrittenDifferently, "written-differently", QT_TRANSLATE_NOOP("hakoron::MistakeKind", "書き方が違う"),
      QT_TRANSLATE_NOOP(
          "hakoron::MistakeKind",
          "数は合っていますが、「07」や全角の「７」のように書いています。半角の数字だけを一緒に打ってみましょう。") },
} };

const KindText& textOf(MistakeKind kind)
{
    for (const KindText& text : KindTexts)
        if (text.kind == kind)
            return text;
    // A kind without a row would get the last row's texts, so a new kind needs a row of its own.
    return KindTexts.back();
}

} // namespace

HeapCounts countHeap(const QuizGrid& heap, const IsoGeometry& geometry)
{
    HeapCounts counts;
    counts.cubes = heap.countFilled();
    for (int x = 1; x <= QuizGrid::Size; ++x)
        for (int z = 1; z <= QuizGrid::Size; ++z)
            for (int y = 1; y <= QuizGrid::Size; ++y)
                if (heap.filled(x, y, z)) {
                    // One cube is enough for the floor cell (x, z), so the climb through the tiers
                    // stops there: a stack of three adds 1, not 3.
                    ++counts.columns;
                    break;
                }
    for (const ShowingCube& cube : cubesThatShow(heap, geometry)) {
        ++counts.cubesThatShow;
        // A cube seen by its edges alone adds to cubesThatShow but nothing here.
        counts.facesThatShow += (cube.FrontShows ? 1 : 0) + (cube.TopShows ? 1 : 0) + (cube.RightShows ? 1 : 0);
    }
    return counts;
}

MistakeKind classifyAnswer(const QString& typed, const HeapCounts& counts)
{
    // This strict test has to come before the lenient reading below. For 7 cubes "07" fails here,
    // is then read as 7 and ends as WrittenDifferently.
    if (isPlainCount(typed, counts.cubes))
        return MistakeKind::Right;
    const std::optional<int> answer = readTypedCount(typed);
    if (!answer)
        return MistakeKind::NoAnswer;
    // The right count in another form was still judged wrong; none of the
    // counting mistakes fits it, only the way it was written.
    if (*answer == counts.cubes)
        return MistakeKind::WrittenDifferently;
    // This comes before the near misses: with 10 cubes of which 9 show, the answer 9 is
    // OnlyCubesThatShow, not LittleUnder.
    if (*answer == counts.cubesThatShow && counts.cubesThatShow < counts.cubes)
        return MistakeKind::OnlyCubesThatShow;
    if (*answer == counts.columns && counts.columns < counts.cubes)
        return MistakeKind::OnlySeenFromAbove;
    // A large heap can show fewer faces than it has cubes, and then their number is no sign of
    // counting faces. With 64 cubes and 48 faces, an answer of 48 that fits no earlier kind goes
    // on to FarOff.
    if (*answer == counts.facesThatShow && counts.facesThatShow > counts.cubes)
        return MistakeKind::FacesCounted;
    const int over = *answer - counts.cubes;
    // For 10 cubes, 11 and 12 are LittleOver, 8 and 9 LittleUnder, and 7 or 13 FarOff, unless an
    // earlier check took them.
    if (over > 0 && over <= 2)
        return MistakeKind::LittleOver;
    if (over < 0 && over >= -2)
        return MistakeKind::LittleUnder;
    return MistakeKind::FarOff;
}

QString mistakeKindName(MistakeKind kind)
{
    // Translated on each call, so the name follows the language in use. The context must match the
    // one in the table's QT_TRANSLATE_NOOP marks.
    return QCoreApplication::translate("hakoron::MistakeKind", textOf(kind).name);
}

QString mistakeKindSuggestion(MistakeKind kind)
{
    const char* suggestion = textOf(kind).suggestion;
    return *suggestion == '\0' ? QString() : QCoreApplication::translate("hakoron::MistakeKind", suggestion);
}

QString mistakeKindKey(MistakeKind kind) { return QString::fromLatin1(textOf(kind).key); }

std::optional<MistakeKind> mistakeKindFromKey(const QString& key)
{
    for (const KindText& text : KindTexts)
        if (key == QLatin1String(text.key))
            return text.kind;
    // An unknown key yields nothing instead of textOf's fallback row, so the caller can tell that
    // it was not recognised. The comparison is exact, including case.
    return std::nullopt;
}

} // namespace hakoron
