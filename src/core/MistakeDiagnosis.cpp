/*
 * Weighs a child's classified answers and decides which counting mistake stands out. The
 * constructor does all the work: for each diagnosed kind it counts the heaps that could show it
 * and the answers that made it, sets a finding, and then promotes the strongest kind. The
 * accessors only read the finished kinds_ array. Asking classifyAnswer whether a heap can show a
 * kind keeps the tally in step with how answers are classified.
 */
#include "core/MistakeDiagnosis.h"

#include "core/IsoGeometry.h"

#include <algorithm>

namespace hakoron {

HeapCounts countQuizHeap(const QuizGrid& heap)
{
    IsoGeometry geometry = QuizGeometryConstants;
    computeOrigin(geometry, QuizGrid::Size, quizPictureWidth(geometry), quizPictureHeight(geometry));
    return countHeap(heap, geometry);
}

HeapCounts countAnsweredHeap(const QuizGrid& posedHeap, int quarterTurns)
{
    QuizGrid answered = posedHeap;
    // Four quarter turns bring the heap back to where it began, so 6 turns run the loop twice.
    for (int turn = 0; turn < quarterTurns % 4; ++turn)
        turnGridQuarter(answered);
    return countQuizHeap(answered);
}

std::optional<int> countOfKind(MistakeKind kind, const HeapCounts& counts)
{
    switch (kind) {
    case MistakeKind::OnlyCubesThatShow:
        return counts.cubesThatShow;
    case MistakeKind::OnlySeenFromAbove:
        return counts.columns;
    case MistakeKind::FacesCounted:
        return counts.facesThatShow;
    default:
        return std::nullopt;
    }
}

bool heapCanShow(MistakeKind kind, const HeapCounts& counts)
{
    const std::optional<int> count = countOfKind(kind, counts);
    // The miscount is classified as if the child had typed it. On a heap of 5 cubes that all show,
    // "5" comes back as Right, so that heap cannot show OnlyCubesThatShow.
    return count && classifyAnswer(QString::number(*count), counts) == kind;
}

namespace {

KindEvidence tally(MistakeKind kind, const std::vector<DiagnosedAnswer>& answers)
{
    KindEvidence evidence;
    evidence.kind = kind;
    for (const DiagnosedAnswer& answer : answers) {
        // Right answers stay in: they raise couldShow but not made, which lowers the share.
        // Skipped heaps add to neither, so made never exceeds couldShow.
        if (answer.kind == MistakeKind::NoAnswer || !heapCanShow(kind, answer.counts))
            continue;
        ++evidence.couldShow;
        evidence.made += answer.kind == kind ? 1 : 0;
    }
    return evidence;
}

bool isNamed(const KindEvidence& evidence, const DiagnosisRule& rule)
{
    // With the chosen rule, 2 made of 8 is named (2 >= 2.0) but 2 of 9 is not (2 < 2.25).
    return evidence.made >= rule.leastMistakes
        && static_cast<double>(evidence.made) >= rule.leastShare * static_cast<double>(evidence.couldShow);
}

double shareOf(const KindEvidence& evidence)
{
    return evidence.couldShow == 0 ? 0.0 : static_cast<double>(evidence.made) / evidence.couldShow;
}

// The larger share wins; on equal shares the kind made more often.
bool namedBefore(const KindEvidence& first, const KindEvidence& second)
{
    if (shareOf(first) != shareOf(second))
        return shareOf(first) > shareOf(second);
    return first.made > second.made;
}

} // namespace

MistakeDiagnosis::MistakeDiagnosis(const std::vector<DiagnosedAnswer>& answers, const DiagnosisRule& rule)
{
    KindEvidence* main = nullptr;
    for (std::size_t index = 0; index < DiagnosedKinds.size(); ++index) {
        KindEvidence& evidence = kinds_[index];
        evidence = tally(DiagnosedKinds[index], answers);
        if (isNamed(evidence, rule)) {
            evidence.finding = KindFinding::AlsoMade;
            // Only a strictly stronger kind replaces main, so on a full tie the one earlier in
            // DiagnosedKinds stays.
            if (main == nullptr || namedBefore(evidence, *main))
                main = &evidence;
        } else if (evidence.couldShow >= rule.enoughHeaps) {
            evidence.finding = KindFinding::SeldomMade;
        } else {
            evidence.finding = KindFinding::CannotTellYet;
            // At least 1 here, since couldShow is below enoughHeaps: 3 heaps of 8 leave 5.
            evidence.moreHeapsNeeded = rule.enoughHeaps - evidence.couldShow;
        }
    }
    // Promoted only after the loop, because a later kind may still outrank an earlier one.
    if (main != nullptr)
        main->finding = KindFinding::MainKind;
}

std::optional<MistakeKind> MistakeDiagnosis::mainKind() const
{
    for (const KindEvidence& evidence : kinds_)
        if (evidence.finding == KindFinding::MainKind)
            return evidence.kind;
    return std::nullopt;
}

const KindEvidence& MistakeDiagnosis::evidenceOf(MistakeKind kind) const
{
    const auto found = std::find_if(kinds_.begin(), kinds_.end(),
                                    [kind](const KindEvidence& evidence) { return evidence.kind == kind; });
    // A kind outside DiagnosedKinds gets the first entry, so callers must pass a diagnosed kind.
    return found != kinds_.end() ? *found : kinds_.front();
}

bool MistakeDiagnosis::cannotTellYet() const { return !mainKind() && moreHeapsNeeded() > 0; }

int MistakeDiagnosis::moreHeapsNeeded() const
{
    int most = 0;
    for (const KindEvidence& evidence : kinds_)
        most = std::max(most, evidence.moreHeapsNeeded);
    return most;
}

} // namespace hakoron
