#pragma once

#include "history/LocalHistory.h"

#include <QTemporaryDir>

#include <initializer_list>
#include <utility>

namespace hakoron {

// The first answer of every generated history.
inline const QDateTime FirstGeneratedAnswer(QDate(2025, 1, 6), QTime(9, 0));

// The index-th answer of a child who answers about forty times a day, with
// the modes, kinds and times varied the way a real history varies them.
AnswerRecord generatedAnswer(const QString& child, int index);

// A store in the folder, written and closed again, with the number of
// answers given for each child.
QString filledStore(const QTemporaryDir& folder, std::initializer_list<std::pair<QString, int>> children);

} // namespace hakoron
