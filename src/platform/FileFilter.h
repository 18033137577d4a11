#pragma once

#include <QString>
#include <QStringList>

namespace hakoron {

// Turns "MIDIﾌｧｲﾙ(*.mid)|*.mid|全てのﾌｧｲﾙ(*.*)|*.*" into Qt's name filters,
// "description (patterns)". "*.*" stands for every file, so it
// becomes "*"; a description left without a pattern is dropped.
QStringList nameFiltersFromPipeList(const QString& pipeFilter);

} // namespace hakoron
