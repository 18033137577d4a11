#pragma once

#include <QString>

#include <cstdint>

namespace hakoron {

// The five switches and the music file, named after their keys in the store.
struct Settings {
    std::int16_t Check = 0; // 0 thin hidden cubes away, 1 ask as built, 2 ask and urge a turn
    std::int16_t Hint = 0; // hint button: 0 unused, 1 used
    std::int16_t Count = 0; // counting voice: 0 off, 1 on
    std::int16_t Tenkey = 0; // on-screen keypad: 0 hidden, 1 shown
    std::int16_t BGM = 0; // music: 0 none, 1 MIDI, 2 WAV
    QString BGM_FN; // full path of the music file, "" for none

    bool operator==(const Settings&) const = default;

    // What a first run and every missing key of the store give.
    static Settings defaults() { return Settings { 2, 0, 1, 0, 0, QString() }; }
};

// The largest value each switch takes; every value from 0 to it is a menu item.
inline constexpr int MaxCheck = 2;
inline constexpr int MaxHint = 1;
inline constexpr int MaxCount = 1;
inline constexpr int MaxTenkey = 1;
inline constexpr int MaxBGM = 2;

} // namespace hakoron
