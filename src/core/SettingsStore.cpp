#include "core/SettingsStore.h"

#include <QSettings>

namespace hakoron {

namespace {

const QString Group = QStringLiteral("Setting");

// The key of each switch in the store, in the order of Switch.
const QString SwitchKeys[] = { QStringLiteral("Check"), QStringLiteral("Hint"), QStringLiteral("Count"),
                               QStringLiteral("Tenkey"), QStringLiteral("BGM") };
const QString MusicFileKey = QStringLiteral("BGM_FN");

const QString& keyOf(Switch which) { return SwitchKeys[static_cast<std::size_t>(which)]; }

// A switch keeps what it had when its value is missing, not a number or out of range.
void readSwitch(const QSettings& store, Switch which, Settings& settings)
{
    bool isNumber = false;
    const int code = store.value(keyOf(which)).toString().trimmed().toInt(&isNumber);
    if (isNumber && code >= 0 && code <= largestCode(which))
        setSwitchCode(settings, which, static_cast<std::int16_t>(code));
}

} // namespace

Settings loadSettings(QSettings& store)
{
    Settings settings = Settings::defaults();
    store.beginGroup(Group);
    for (const Switch which : AllSwitches)
        readSwitch(store, which, settings);
    settings.musicFile = store.value(MusicFileKey, settings.musicFile).toString();
    store.endGroup();
    return settings;
}

bool saveSettings(QSettings& store, const Settings& settings)
{
    store.beginGroup(Group);
    for (const Switch which : AllSwitches)
        store.setValue(keyOf(which), QString::number(switchCode(settings, which)));
    store.setValue(MusicFileKey, settings.musicFile);
    store.endGroup();
    store.sync();
    return store.status() == QSettings::NoError;
}

} // namespace hakoron
