/*
 * Translates between the typed settings and the small numbers that the store and the menu use for
 * them, so the order of the HiddenCubes and MusicKind enumerators fixes the codes.
 */
#include "core/Settings.h"

namespace hakoron {

std::int16_t largestCode(Switch which)
{
    switch (which) {
    // These two are three-way choices with codes 0 to 2; the others are plain on/off switches.
    case Switch::Check:
    case Switch::BGM:
        return 2;
    case Switch::Hint:
    case Switch::Count:
    case Switch::Tenkey:
        break;
    }
    return 1;
}

std::int16_t switchCode(const Settings& settings, Switch which)
{
    switch (which) {
    case Switch::Check:
        return static_cast<std::int16_t>(settings.hiddenCubes);
    case Switch::Hint:
        return settings.hintButton ? 1 : 0;
    case Switch::Count:
        return settings.countingVoice ? 1 : 0;
    case Switch::Tenkey:
        return settings.keypad ? 1 : 0;
    case Switch::BGM:
        break;
    }
    return static_cast<std::int16_t>(settings.music);
}

void setSwitchCode(Settings& settings, Switch which, std::int16_t code)
{
    switch (which) {
    case Switch::Check:
        // The cast checks nothing, so the caller has to compare the code with largestCode first,
        // as readSwitch does.
        settings.hiddenCubes = static_cast<HiddenCubes>(code);
        return;
    case Switch::Hint:
        settings.hintButton = code == 1;
        return;
    case Switch::Count:
        settings.countingVoice = code == 1;
        return;
    case Switch::Tenkey:
        settings.keypad = code == 1;
        return;
    case Switch::BGM:
        settings.music = static_cast<MusicKind>(code);
        return;
    }
}

} // namespace hakoron
