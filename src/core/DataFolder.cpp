/*
 * Works on the data folder by file names alone: each call reads the folder afresh and nothing is
 * remembered between calls. Which child a pattern file belongs to is worked out from the list of
 * children the caller passes in, and listing, deleting and checking a new pattern name share that
 * one rule, so they agree as long as the list is complete. The name checks return a message or
 * nothing and touch no file. The clean-up functions remove old unfinished saves and report what
 * they removed.
 */
#include "core/DataFolder.h"

#include "core/AtomicSave.h"
#include "core/VoiceLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace hakoron {

namespace {

// Names of the regular files with that ending, without it.
QStringList namesEndingWith(const QString& folder, const QString& ending)
{
    QStringList names;
    // The ending is checked below, exactly; a name filter here would cost
    // a pattern compiled on every listing and match regardless of case.
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo& file : files) {
        const QString name = file.fileName();
        // The name must be longer than the ending, so a file called just ".dat" does not become a
        // child with an empty name. The comparison respects case: "Taro.dat" gives "Taro",
        // "Taro.DAT" is passed over.
        if (name.size() > ending.size() && name.endsWith(ending))
            names << name.left(name.size() - ending.size());
    }
    return names;
}

const QString PatternEnding = QStringLiteral(".ptn");

// Linux allows 255 bytes in a file name.
constexpr qsizetype LongestFileName = 255;

} // namespace

QStringList listChildren(const QString& folder) { return namesEndingWith(folder, QStringLiteral(".dat")); }

QStringList listQuestionSets(const QString& folder) { return namesEndingWith(folder, QStringLiteral(".qes")); }

// Keeps the longest child name that begins the file name: for "Taroko1" with "Taro" and "Taroko"
// the owner grows from 4 to 6 characters, in whichever order they are listed. The result is empty
// when no child fits.
QString ownerOfPattern(const QString& patternFileBase, const QStringList& children)
{
    QString owner;
    for (const QString& child : children)
        if (child.size() > owner.size() && patternFileBase.startsWith(child))
            owner = child;
    return owner;
}

// The child is added to the list in case the caller left it out; a duplicate changes nothing,
// because only a longer name replaces the owner. A file named exactly like the child has no
// pattern name and is not listed.
QStringList listPatternsOf(const QString& folder, const QString& child, const QStringList& children)
{
    QStringList patterns;
    for (const QString& base : namesEndingWith(folder, PatternEnding))
        if (base.size() > child.size() && ownerOfPattern(base, children + QStringList { child }) == child)
            patterns << base.mid(child.size());
    return patterns;
}

// The list must name the other children: without "Taroko" in it, "Taroko1.ptn" would count as
// Taro's pattern "ko1" and be deleted. The child's .dat file is not touched here.
FileStatus deleteChildData(const QString& folder, const QString& child, const QStringList& children)
{
    QStringList doomed { child + QStringLiteral(".wrg") };
    for (const QString& pattern : listPatternsOf(folder, child, children))
        doomed << child + pattern + PatternEnding;
    for (const QString& name : doomed) {
        const QString path = QDir(folder).filePath(name);
        // A file that does not exist counts as deleted, since a child need not have a .wrg file.
        // The first file that cannot be removed ends the work, and those before it are already
        // gone.
        if (QFileInfo::exists(path) && !QFile::remove(path))
            return FileError { FileProblem::CannotWrite, path,
                               QCoreApplication::translate("hakoron::DataFolder", "消せません") };
    }
    return FileStatus::success();
}

bool isBlankName(const QString& name)
{
    // Code points, not UTF-16 units: some format characters lie beyond U+FFFF.
    const QList<uint> codePoints = name.toUcs4();
    // An empty name is blank too, as all_of holds for an empty range. A tab is a control
    // character, so it does not count as blank here; fileNameProblem refuses it.
    return std::all_of(codePoints.cbegin(), codePoints.cend(), [](uint codePoint) {
        switch (QChar::category(static_cast<char32_t>(codePoint))) {
        case QChar::Separator_Space:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
        case QChar::Other_Format:
            return true;
        default:
            return false;
        }
    });
}

// The checks run in a fixed order, path characters, control characters, then length, and only the
// first problem is reported. An empty name passes, so blank names need isBlankName.
std::optional<QString> fileNameProblem(const QString& name, const QString& ending, Reader reader)
{
    const bool child = reader == Reader::Child;
    const QString separators = QStringLiteral("/\\");
    bool pathLike = name.startsWith(QLatin1Char('.')) || name.contains(QStringLiteral(".."));
    bool control = false;
    for (const QChar character : name) {
        pathLike = pathLike || separators.contains(character);
        control = control || character.category() == QChar::Other_Control;
    }
    if (pathLike)
        return child
            ? QCoreApplication::translate(
                "hakoron::DataFolder",
                "その なまえは つかえません。「/」や「\\」、さいしょの「.」を つかわずに いれてね！")
            : QCoreApplication::translate(
                "hakoron::DataFolder", "その名前は使えません。「/」や「\\」、先頭の「.」を使わずに入力してください。");
    // Tabs and line breaks cannot be seen in the box, so the message cannot name them.
    if (control)
        return child
            ? QCoreApplication::translate("hakoron::DataFolder",
                                          "その なまえには つかえない もじが はいっています。べつの なまえに してね！")
            : QCoreApplication::translate("hakoron::DataFolder",
                                          "その名前には使えない文字が入っています。別の名前を入力してください。");
    // The limit counts UTF-8 bytes with the ending, not characters. A hiragana takes 3 bytes, so
    // with ".dat" 83 of them fit (253 bytes) and 84 do not (256).
    if ((name + ending).toUtf8().size() > LongestFileName)
        return child
            ? QCoreApplication::translate("hakoron::DataFolder", "なまえが ながすぎます。もっと みじかく いれてね！")
            : QCoreApplication::translate("hakoron::DataFolder",
                                          "名前が長すぎます。もっと短い名前を入力してください。");
    return std::nullopt;
}

// Asks the question listPatternsOf will ask later: with a child "Taroko" present, "ko1" for "Taro"
// makes "Taroko1", whose owner is "Taroko", so it is refused.
std::optional<QString> patternNameProblem(const QString& child, const QString& patternName, const QStringList& children)
{
    if (ownerOfPattern(child + patternName, children + QStringList { child }) != child)
        return QCoreApplication::translate(
            "hakoron::DataFolder",
            "その パターンめいは ほかの ひとの なまえと まざって しまうので つかえません。"
            "べつの なまえに してね！");
    return std::nullopt;
}

QStringList removeLeftoverSaves(const QString& folder, const QDateTime& now)
{
    // A younger leftover may be a save still under way.
    constexpr qint64 LeftoverAgeMilliseconds = 60 * 1000;
    QStringList removed;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo& file : files) {
        if (!isUnfinishedSaveName(file.fileName()))
            continue;
        // A file exactly a minute old stays, and so does one dated after now, whose age comes out
        // negative.
        if (file.lastModified().msecsTo(now) <= LeftoverAgeMilliseconds)
            continue;
        // A file that cannot be removed is no error: it is missing from the result and a later
        // call tries it again.
        if (QFile::remove(file.filePath()))
            removed << file.fileName();
    }
    return removed;
}

QStringList removeLeftoverSavesOfDataFolder(const QString& dataFolder, const QDateTime& now)
{
    QStringList removed = removeLeftoverSaves(dataFolder, now);
    for (const VoiceLanguage language : VoiceLanguages) {
        // Japanese voices sit in the data folder itself, looked at above.
        const QString folder = voiceFolderIn(dataFolder, language);
        if (QDir(folder) == QDir(dataFolder))
            continue;
        // A voice folder that does not exist lists no files, so it needs no check of its own.
        for (const QString& name : removeLeftoverSaves(folder, now))
            removed << QDir(dataFolder).relativeFilePath(QDir(folder).filePath(name));
    }
    return removed;
}

} // namespace hakoron
