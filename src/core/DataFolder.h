#pragma once

#include "core/FileResult.h"
#include "core/TranslatableText.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace hakoron {

// The children, question sets and patterns kept in the data folder, found by
// their file names: <child>.dat, <child>.wrg, <set>.qes, <child><pattern>.ptn.
// Listings are sorted by name so the order is the same on every file system.
QStringList listChildren(const QString& folder);
QStringList listQuestionSets(const QString& folder);

// A pattern file's name is the child's name followed directly by the pattern
// name, so "Taroko1.ptn" starts with "Taro" too. It belongs to the child with
// the longest name that begins it.
QString ownerOfPattern(const QString& patternFileBase, const QStringList& children);

// The pattern names of one child, without the other children's files.
QStringList listPatternsOf(const QString& folder, const QString& child, const QStringList& children);

// Deletes a child's wrong-question file and that child's pattern files only.
FileStatus deleteChildData(const QString& folder, const QString& child, const QStringList& children);

// A name with nothing to show: empty, or only spaces of any kind, line and
// paragraph separators and invisible format characters (zero-width space,
// byte order mark). It would be listed as a blank line.
bool isBlankName(const QString& name);

// Who reads a message: a child (hiragana, spaced, friendly) or an adult
// (kanji, polite), as on the screens each of them uses.
enum class Reader { Child, Adult };

// Why a typed name cannot become the file name (name + ending), as a message
// for the reader; nothing when it can. Refused: a path separator, "..", a
// leading dot, control characters and a name too long for the file system.
std::optional<QString> fileNameProblem(const QString& name, const QString& ending, Reader reader = Reader::Child);

// A pattern name that would make the file look like another child's.
std::optional<QString> patternNameProblem(const QString& child, const QString& patternName,
                                          const QStringList& children);

// Removes what saves cut off part-way left behind: the unfinished new file a
// copy killed while saving leaves beside the intact old one. Only files named
// as the program names its unfinished saves and last written more than a
// minute before now are removed (a younger one may be a save still under
// way); everything else in the folder stays, whatever its name. Returns the
// names removed.
QStringList removeLeftoverSaves(const QString& folder, const QDateTime& now);
// The same in the data folder and in the folders of the parent's recorded
// voices in it ("voices/en"), which the recorder saves to as it saves a
// record. Returns the names removed, as paths from the data folder.
QStringList removeLeftoverSavesOfDataFolder(const QString& dataFolder, const QDateTime& now);

inline constexpr TranslatableText NameRefusedTitle {
    "hakoron::DataFolder", QT_TRANSLATE_NOOP("hakoron::DataFolder", "なまえが つかえません")
};
inline constexpr TranslatableText QuestionFileNameRefusedTitle {
    "hakoron::DataFolder", QT_TRANSLATE_NOOP("hakoron::DataFolder", "問題ファイル名が使えません")
};

} // namespace hakoron
