/*
 * Turns a number into a run of sound files played one after another. sayNumber gets the file names
 * from the language's rule and passes each to play, where WaveVoicePlayer looks up the path in its
 * VoiceLibrary and plays it on the shared output.
 */
#include "platform/VoicePlayer.h"

#include "core/CountingVoice.h"
#include "platform/SdlAudio.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace hakoron {

void VoicePlayer::sayNumber(int n)
{
    for (const QString& fileName : countingVoiceFiles(n, language_))
        play(fileName);
}

VoiceLibrary::VoiceLibrary(QString dataFolder, QString bundledFolder)
    : dataFolder_(std::move(dataFolder))
    , bundledFolder_(std::move(bundledFolder))
{
}

VoiceLibrary VoiceLibrary::of(VoiceLanguage language, const QString& dataFolder, const QString& assetsFolder)
{
    return VoiceLibrary(voiceFolderIn(dataFolder, language), bundledVoiceFolderIn(assetsFolder, language));
}

QString VoiceLibrary::find(const QString& fileName) const
{
    for (const QString& folder : { dataFolder_, bundledFolder_ }) {
        const QString path = QDir(folder).filePath(fileName);
        // An empty folder is passed over, since its path would be relative and could match a file
        // in the working directory.
        if (!folder.isEmpty() && QFileInfo(path).isFile())
            return path;
    }
    return {};
}

WaveVoicePlayer::WaveVoicePlayer(VoiceLibrary library, AudioOutput& output, VoiceLanguage language)
    : VoicePlayer(language)
    , library_(std::move(library))
    , output_(output)
{
}

void WaveVoicePlayer::speak(VoiceLanguage language, VoiceLibrary library)
{
    // Both change together: the language picks the file names, the library the folders they are
    // looked up in.
    setLanguage(language);
    library_ = std::move(library);
}

void WaveVoicePlayer::play(const QString& fileName)
{
    const QString path = library_.find(fileName);
    if (!path.isEmpty())
        playWaveAndWait(output_, path);
}

} // namespace hakoron
