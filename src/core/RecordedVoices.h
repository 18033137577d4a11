#pragma once

#include "core/FileResult.h"
#include "core/VoiceLanguage.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace hakoron {

// A recorded voice file as it will be written: its name and its WAV bytes.
struct VoiceClip {
    QString fileName;
    QByteArray wave;
};

// The voice files the recorder wrote into a folder, kept in a short list
// beside them with a fingerprint (SHA-256) of each file's bytes. A file
// counts as the recorder's only while it is still those bytes, so a voice
// file a parent put there by hand, or changed since, is never replaced or
// removed. The list is read afresh by every call. Only the language's own
// voice file names are ever written or removed.
class RecordedVoices {
public:
    explicit RecordedVoices(QString folder, VoiceLanguage language = VoiceLanguage::Japanese);

    // The recorder's files that are in the folder now, sorted by name.
    QStringList files() const;
    // A file of this name is there, and it is not one the recorder wrote.
    bool isSomeoneElses(const QString& fileName) const;

    struct SaveOutcome {
        QStringList saved;
        QStringList leftAlone; // someone else's files of the same names
        std::optional<FileError> error; // what stopped the save part-way
    };
    // Writes each clip atomically as its voice file, unless the file there
    // is someone else's.
    SaveOutcome save(const std::vector<VoiceClip>& clips) const;

    struct RemoveOutcome {
        QStringList removed;
        std::optional<FileError> error;
    };
    // Removes the recorder's files, and the list once nothing is left in it.
    RemoveOutcome removeAll() const;

private:
    QString folder_;
    VoiceLanguage language_;
};

// The list's file name, in the folder of the voice files.
inline const QString RecordedVoicesListName = QStringLiteral("recorded-voices.txt");

} // namespace hakoron
