/*
 * Sends SDL's sound to a raw file and counts the samples there that are well above silence. The
 * constructor sets SDL's environment variables before it opens the output, as SDL reads them on
 * opening.
 */
#include "DiskOutput.h"

#include <QFile>
#include <QtEndian>

#include <SDL.h>

#include <cstdlib>

namespace hakoron::testing {

DiskOutput::DiskOutput(const ScratchFolder& scratch)
    : samplesFile_(scratch.path(QStringLiteral("output.raw")))
    , driver_("SDL_AUDIODRIVER", "disk")
    , file_("SDL_DISKAUDIOFILE", QFile::encodeName(samplesFile_))
    // One millisecond per buffer of about 23 ms: the sounds play quickly.
    , delay_("SDL_DISKAUDIODELAY", "1")
{
    output_.emplace();
    output_->open();
}

bool DiskOutput::usesDiskDriver() const
{
    return output_->isOpen() && SDL_GetCurrentAudioDriver() != nullptr
        && qstrcmp(SDL_GetCurrentAudioDriver(), "disk") == 0;
}

int DiskOutput::loudSamples()
{
    // From here on output() and usesDiskDriver() have no output to refer to, so count last.
    output_.reset();
    QFile file(samplesFile_);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    int loud = 0;
    // Samples are 16 bits wide; an odd last byte is ignored.
    for (qsizetype at = 0; at + 1 < bytes.size(); at += 2) {
        if (std::abs(qFromLittleEndian<qint16>(bytes.constData() + at)) > 1000)
            ++loud;
    }
    return loud;
}

} // namespace hakoron::testing
