#include "core/ProgramLanguage.h"
#include "core/SettingsStore.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdlib>

// Whatever the store's file holds, every switch comes out as one of its menu items.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Hakoron.ini"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    QSettings store(path, QSettings::IniFormat);
    const hakoron::Settings settings = hakoron::loadSettings(store);
    bool inRange = true;
    for (const hakoron::Switch which : hakoron::AllSwitches) {
        const std::int16_t code = hakoron::switchCode(settings, which);
        inRange = inRange && code >= 0 && code <= hakoron::largestCode(which);
    }
    // The language key is read from the same bytes; only a crash matters there.
    static_cast<void>(hakoron::loadLanguage(store));
    if (!inRange)
        std::abort();
    return 0;
}
