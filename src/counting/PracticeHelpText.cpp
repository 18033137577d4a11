/*
 * Picks one translated sentence for the kind of help, with the tier-by-tier text as the fallback.
 */
#include "counting/PracticeHelpText.h"

#include <QCoreApplication>

namespace hakoron {

// The quiz screen's own words, under its context.
QString practiceHelpText(PracticeHelp help)
{
    switch (help) {
    // Leaves the switch for the return below, which also catches a value outside the listed cases,
    // so the function never runs off its end.
    case PracticeHelp::TierByTier:
        break;
    case PracticeHelp::SideViews:
        return QCoreApplication::translate(
            "hakoron::CountingQuizWindow",
            "よこから みると、つみかさなりが わかるよ。はしらごとに たかさを たして みよう。");
    case PracticeHelp::FacesThenCubes:
        return QCoreApplication::translate(
            "hakoron::CountingQuizWindow",
            "ブロック １こには みえる めんが ３つ あるよ。めんでは なく、ブロックを かぞえよう。");
    }
    return QCoreApplication::translate(
        "hakoron::CountingQuizWindow",
        "うえの だんから １だんずつ かぞえて みよう。かくれて みえない ブロックも あるよ。");
}

} // namespace hakoron
