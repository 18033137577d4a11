/*
 * Makes answer records from a child's name and an index alone, so the same pair gives the same
 * record every time, and fills stores with them. Each child's answers are numbered from 0, so a
 * caller can carry on at the count it asked for.
 */
#include "GeneratedHistory.h"

#include <cstdlib>

namespace hakoron {

AnswerRecord generatedAnswer(const QString& child, int index)
{
    AnswerRecord answer;
    answer.child = child;
    // Forty answers a day, 45 seconds apart: index 85 falls 2 days and 5 * 45 = 225 seconds after
    // the first.
    answer.answeredAt = FirstGeneratedAnswer.addSecs(index / 40 * 86400 + index % 40 * 45);
    answer.mode = static_cast<QuizMode>(index % 3);
    answer.level = answer.mode == QuizMode::MagicBlocks ? 1 + index / 500 : 0;
    answer.questionNumber = answer.mode == QuizMode::MagicBlocks ? 0 : 1 + index % 10;
    if (answer.mode == QuizMode::QuestionSet)
        answer.setName = QStringLiteral("ふゆの もんだい");
    answer.heap = QString(64, QLatin1Char('0'));
    for (int cell = index % 7; cell < 64; cell += 5)
        answer.heap[cell] = QLatin1Char('1');
    // Every fourth answer wrong, of each kind in turn.
    const int wrongKinds = static_cast<int>(AllMistakeKinds.size()) - 1;
    // Index 0 takes entry 1, index 4 entry 2, and so on round the list; indexes not divisible by 4
    // take entry 0.
    answer.kind = AllMistakeKinds[index % 4 == 0 ? 1 + index / 4 % wrongKinds : 0];
    answer.right = answer.kind == MistakeKind::Right;
    answer.rightCount = 10 + index % 20;
    answer.typedAnswer = QString::number(answer.right ? answer.rightCount : answer.rightCount + 2);
    answer.turn = index % 4;
    answer.turns = index % 6;
    answer.hintOpened = index % 5 == 0;
    answer.cubesPainted = index % 9 == 0;
    answer.seconds = 2.0 + index % 37 * 0.75;
    return answer;
}

QString filledStore(const QTemporaryDir& folder, std::initializer_list<std::pair<QString, int>> children)
{
    const QString path = historyFilePath(folder.path());
    LocalHistory store(path);
    for (const auto& [child, count] : children)
        for (int index = 0; index < count; ++index)
            if (!store.recorder.record(generatedAnswer(child, index)))
                std::abort();
    return path;
}

} // namespace hakoron
