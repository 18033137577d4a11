#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace hakoron {

// What the magic-block quiz does with a heap in which a cube hides behind
// others: thins the covering columns away, asks the heap as it is, or asks it
// and tells the child to turn it.
enum class HiddenCubes { ThinnedAway, Asked, AskedWithTurnPrompt };

// Where the background music comes from.
enum class MusicKind { None, Midi, Wave };

// The child's choices in the settings menu.
struct Settings {
    HiddenCubes hiddenCubes = HiddenCubes::ThinnedAway;
    bool hintButton = false;
    bool countingVoice = false;
    bool keypad = false;
    MusicKind music = MusicKind::None;
    QString musicFile; // full path, "" for none

    bool operator==(const Settings&) const = default;

    // What a first run and every missing key of the store give.
    static Settings defaults()
    {
        return Settings { HiddenCubes::AskedWithTurnPrompt, false, true, false, MusicKind::None, QString() };
    }
};

// The five switches as the record file, the settings store and the settings
// menu number them: each takes the codes 0 to its largest, one menu item per
// code. Named after their keys in the store.
enum class Switch { Check, Hint, Count, Tenkey, BGM };
inline constexpr std::array<Switch, 5> AllSwitches { Switch::Check, Switch::Hint, Switch::Count, Switch::Tenkey,
                                                     Switch::BGM };

std::int16_t largestCode(Switch which);
std::int16_t switchCode(const Settings& settings, Switch which);
// The code must lie in 0..largestCode(which).
void setSwitchCode(Settings& settings, Switch which, std::int16_t code);

} // namespace hakoron
