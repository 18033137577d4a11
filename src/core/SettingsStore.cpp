#include "core/SettingsStore.h"

#include <QSettings>

namespace hakoron {

namespace {

const QString Group = QStringLiteral("Setting");

std::int16_t readSwitch(const QSettings& store, const QString& key, std::int16_t fallback, int largest)
{
    bool isNumber = false;
    const int value = store.value(key).toString().trimmed().toInt(&isNumber);
    if (!isNumber || value < 0 || value > largest)
        return fallback;
    return static_cast<std::int16_t>(value);
}

} // namespace

Settings loadSettings(QSettings& store)
{
    const Settings defaults = Settings::defaults();
    store.beginGroup(Group);
    Settings settings;
    settings.Check = readSwitch(store, QStringLiteral("Check"), defaults.Check, MaxCheck);
    settings.Hint = readSwitch(store, QStringLiteral("Hint"), defaults.Hint, MaxHint);
    settings.Count = readSwitch(store, QStringLiteral("Count"), defaults.Count, MaxCount);
    settings.Tenkey = readSwitch(store, QStringLiteral("Tenkey"), defaults.Tenkey, MaxTenkey);
    settings.BGM = readSwitch(store, QStringLiteral("BGM"), defaults.BGM, MaxBGM);
    settings.BGM_FN = store.value(QStringLiteral("BGM_FN"), defaults.BGM_FN).toString();
    store.endGroup();
    return settings;
}

bool saveSettings(QSettings& store, const Settings& settings)
{
    store.beginGroup(Group);
    store.setValue(QStringLiteral("Check"), QString::number(settings.Check));
    store.setValue(QStringLiteral("Hint"), QString::number(settings.Hint));
    store.setValue(QStringLiteral("Count"), QString::number(settings.Count));
    store.setValue(QStringLiteral("Tenkey"), QString::number(settings.Tenkey));
    store.setValue(QStringLiteral("BGM"), QString::number(settings.BGM));
    store.setValue(QStringLiteral("BGM_FN"), settings.BGM_FN);
    store.endGroup();
    store.sync();
    return store.status() == QSettings::NoError;
}

} // namespace hakoron
