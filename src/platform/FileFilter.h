#pragma once

#include <QString>
#include <QStringList>

namespace hakoron {

// Turns "MIDIﾌｧｲﾙ(*.mid)|*.mid|全てのﾌｧｲﾙ(*.*)|*.*" into Qt's name filters,
// "description (patterns)". "*.*" meant every file on the old platform, so it
// becomes "*"; a description left without a pattern is dropped.
QStringList nameFiltersFromPipeList(const QString& pipeFilter);

} // namespace hakoron
