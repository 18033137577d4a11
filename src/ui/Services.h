#pragma once

#include "core/VoiceLanguage.h"

class QSettings;

namespace hakoron {

class BackgroundMusic;
class ClipPlayer;
class ClassSync;
class HelpService;
struct LocalHistory;
class Microphone;
class Prompter;
class RandomSource;
class Surface;
class VoicePlayer;

// What the screens reach outside themselves through: prompts, randomness,
// help, music, the counting voice, the settings store, the sprite sheet,
// the learning record, in class mode the class's server, and the
// microphone for a parent's own voice.
// The program hands in the real ones; screen tests hand in fakes.
struct Services {
    Prompter& prompter;
    RandomSource& random;
    HelpService& help;
    BackgroundMusic& music;
    VoicePlayer& voice;
    QSettings& store;
    const Surface& spriteSheet;
    LocalHistory& history;
    // How long the turning arrow stays before the heap turns; tests set 0.
    int turnPauseMilliseconds = 250;
    // Class mode's sending to the school's server; null at home.
    ClassSync* classSync = nullptr;
    // The microphone and the playing of a clip not yet saved, for recording
    // a parent's counting voice; null where there is no recording.
    Microphone* microphone = nullptr;
    ClipPlayer* clipPlayer = nullptr;
    // The language the counting voice speaks, and the recorder records.
    VoiceLanguage voiceLanguage = VoiceLanguage::Japanese;
};

} // namespace hakoron
