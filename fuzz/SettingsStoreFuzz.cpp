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
    const bool inRange = settings.Check >= 0 && settings.Check <= hakoron::MaxCheck && settings.Hint >= 0
        && settings.Hint <= hakoron::MaxHint && settings.Count >= 0 && settings.Count <= hakoron::MaxCount
        && settings.Tenkey >= 0 && settings.Tenkey <= hakoron::MaxTenkey && settings.BGM >= 0
        && settings.BGM <= hakoron::MaxBGM;
    if (!inRange)
        std::abort();
    return 0;
}
