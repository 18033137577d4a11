/*
 * Builds a printable practice sheet for one child and one kind of mistake: a title with the kind
 * in child-friendly words, then a fixed number of freshly made heaps ordered from easy to hard.
 */
#include "parent/PracticeWorksheet.h"

#include "core/PracticeHeaps.h"

#include <QCoreApplication>

namespace hakoron {

namespace {

QString kindInChildsWords(MistakeKind kind)
{
    // Kinds without a case of their own get the hidden-blocks wording below, so a newly added kind
    // prints that heading until it has a case.
    switch (kind) {
    case MistakeKind::OnlySeenFromAbove:
        return QCoreApplication::translate("hakoron::PracticeWorksheet", "かさなった ブロックも かぞえよう");
    case MistakeKind::FacesCounted:
        return QCoreApplication::translate("hakoron::PracticeWorksheet", "めんでは なく ブロックを かぞえよう");
    default:
        break;
    }
    return QCoreApplication::translate("hakoron::PracticeWorksheet", "かくれた ブロックも かぞえよう");
}

} // namespace

QString practiceWorksheetTitle(const QString& child, MistakeKind kind)
{
    return QCoreApplication::translate("hakoron::PracticeWorksheet", "%1さんの れんしゅう「%2」")
        .arg(child, kindInChildsWords(kind));
}

Worksheet practiceWorksheet(const QString& child, MistakeKind kind, RandomSource& random)
{
    constexpr int Difficulties = HardestPracticeDifficulty - EasiestPracticeDifficulty + 1;
    Worksheet sheet { practiceWorksheetTitle(child, kind), {}, WorksheetOptions {} };
    for (int heap = 0; heap < PracticeWorksheetHeaps; ++heap) {
        // Integer division spreads the heaps evenly and keeps the result at or below the hardest
        // difficulty. With three difficulties and ten heaps, heaps 0 to 3 get the easiest, 4 to 6
        // the middle and 7 to 9 the hardest.
        const int difficulty = EasiestPracticeDifficulty + heap * Difficulties / PracticeWorksheetHeaps;
        sheet.Questions.push_back(QuestionRecord::fromGrid(makePracticeHeap(kind, difficulty, random)));
    }
    return sheet;
}

} // namespace hakoron
