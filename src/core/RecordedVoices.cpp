#include "core/RecordedVoices.h"

#include "core/AtomicSave.h"
#include "core/CountingVoice.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <map>
#include <set>

namespace hakoron {

namespace {

// The list's first line says what it is, for a parent who finds it; it is
// also how the recorder knows the list is its own before replacing it.
const QByteArray ListHeader = QByteArrayLiteral("# Hakoron: voice files recorded in the parent's view. "
                                                "Only these, unchanged, are removed to go back to the made voice.\n");
constexpr qsizetype FingerprintLength = 64;

using Fingerprints = std::map<QString, std::set<QByteArray>>;

QByteArray fingerprintOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

class VoiceFolder {
public:
    VoiceFolder(const QString& folder, VoiceLanguage language)
        : folder_(folder)
        , names_(allCountingVoiceFiles(language))
    {
    }

    bool isVoiceFileName(const QString& name) const { return names_.contains(name); }

    QString path(const QString& name) const { return QDir(folder_).filePath(name); }
    QString listPath() const { return path(RecordedVoicesListName); }

    // The list as written; an unreadable or foreign list holds nothing.
    Fingerprints read() const
    {
        Fingerprints fingerprints;
        QFile file(listPath());
        if (!file.open(QIODevice::ReadOnly))
            return fingerprints;
        const QByteArray bytes = file.readAll();
        if (!bytes.startsWith(ListHeader))
            return fingerprints;
        for (const QByteArray& line : bytes.mid(ListHeader.size()).split('\n')) {
            const qsizetype space = line.indexOf(' ');
            const QByteArray fingerprint = line.left(space);
            const QString name = QString::fromUtf8(line.mid(space + 1));
            // Only the program's own voice file names: a list edited to name
            // some other file cannot make the recorder touch it.
            if (space == FingerprintLength && isVoiceFileName(name))
                fingerprints[name].insert(fingerprint);
        }
        return fingerprints;
    }

    // Someone else's list of the same name is never replaced.
    bool listIsOurs() const
    {
        QFile file(listPath());
        if (!file.exists())
            return true;
        return file.open(QIODevice::ReadOnly) && file.read(ListHeader.size()) == ListHeader;
    }

    bool isOurs(const QString& name, const Fingerprints& fingerprints) const
    {
        const auto known = fingerprints.find(name);
        if (known == fingerprints.end())
            return false;
        const QFileInfo info(path(name));
        if (!info.isFile() || info.isSymLink())
            return false;
        QFile file(info.filePath());
        return file.open(QIODevice::ReadOnly) && known->second.count(fingerprintOf(file.readAll())) == 1;
    }

    // Keeps only the fingerprints of the recorder's files as they are now.
    Fingerprints present(const Fingerprints& fingerprints) const
    {
        Fingerprints kept;
        for (const auto& [name, prints] : fingerprints) {
            QFile file(path(name));
            if (!QFileInfo(file).isSymLink() && file.open(QIODevice::ReadOnly)) {
                const QByteArray now = fingerprintOf(file.readAll());
                if (prints.count(now) == 1)
                    kept[name].insert(now);
            }
        }
        return kept;
    }

    // An empty list is removed rather than kept.
    std::optional<FileError> write(const Fingerprints& fingerprints) const
    {
        if (fingerprints.empty()) {
            if (QFile::exists(listPath()) && !QFile::remove(listPath()))
                return FileError { FileProblem::CannotWrite, listPath(), QStringLiteral("could not delete") };
            return std::nullopt;
        }
        QByteArray bytes = ListHeader;
        for (const auto& [name, prints] : fingerprints)
            for (const QByteArray& print : prints)
                bytes += print + ' ' + name.toUtf8() + '\n';
        const FileStatus written = replaceFileAtomically(listPath(), bytes);
        if (!written.ok())
            return written.error();
        return std::nullopt;
    }

    // A language's folder other than the data folder itself is made with its
    // first recording.
    std::optional<FileError> make() const
    {
        if (QDir().mkpath(folder_))
            return std::nullopt;
        return FileError { FileProblem::CannotWrite, folder_, QStringLiteral("could not make the folder") };
    }

private:
    QString folder_;
    QStringList names_;
};

} // namespace

RecordedVoices::RecordedVoices(QString folder, VoiceLanguage language)
    : folder_(std::move(folder))
    , language_(language)
{
}

QStringList RecordedVoices::files() const
{
    const VoiceFolder folder(folder_, language_);
    QStringList names;
    for (const auto& entry : folder.present(folder.read()))
        names << entry.first;
    return names;
}

bool RecordedVoices::isSomeoneElses(const QString& fileName) const
{
    const VoiceFolder folder(folder_, language_);
    const QFileInfo info(folder.path(fileName));
    return (info.exists() || info.isSymLink()) && !folder.isOurs(fileName, folder.read());
}

// The list names a file before it is written: a save cut off part-way leaves
// a list that names a file that is not there, or not with those bytes, which
// is harmless; it never leaves a file of the recorder's that the list does
// not name, which would stay for good.
RecordedVoices::SaveOutcome RecordedVoices::save(const std::vector<VoiceClip>& clips) const
{
    const VoiceFolder folder(folder_, language_);
    SaveOutcome outcome;
    if (!folder.listIsOurs()) {
        outcome.error = FileError { FileProblem::CannotWrite, folder.listPath(), QStringLiteral("not the recorder's") };
        return outcome;
    }
    Fingerprints fingerprints = folder.present(folder.read());
    std::vector<const VoiceClip*> toWrite;
    for (const VoiceClip& clip : clips) {
        if (!folder.isVoiceFileName(clip.fileName) || isSomeoneElses(clip.fileName)) {
            outcome.leftAlone << clip.fileName;
            continue;
        }
        fingerprints[clip.fileName].insert(fingerprintOf(clip.wave));
        toWrite.push_back(&clip);
    }
    if (toWrite.empty())
        return outcome;
    if ((outcome.error = folder.make()) || (outcome.error = folder.write(fingerprints)))
        return outcome;
    for (const VoiceClip* clip : toWrite) {
        const FileStatus written = replaceFileAtomically(folder.path(clip->fileName), clip->wave);
        if (!written.ok()) {
            outcome.error = written.error();
            break;
        }
        outcome.saved << clip->fileName;
    }
    if (const std::optional<FileError> listed = folder.write(folder.present(fingerprints)); listed && !outcome.error)
        outcome.error = listed;
    return outcome;
}

RecordedVoices::RemoveOutcome RecordedVoices::removeAll() const
{
    const VoiceFolder folder(folder_, language_);
    RemoveOutcome outcome;
    if (!folder.listIsOurs())
        return outcome;
    const Fingerprints fingerprints = folder.present(folder.read());
    for (const auto& entry : fingerprints) {
        if (!QFile::remove(folder.path(entry.first))) {
            outcome.error
                = FileError { FileProblem::CannotWrite, folder.path(entry.first), QStringLiteral("could not delete") };
            break;
        }
        outcome.removed << entry.first;
    }
    if (const std::optional<FileError> listed = folder.write(folder.present(fingerprints)); listed && !outcome.error)
        outcome.error = listed;
    return outcome;
}

} // namespace hakoron
