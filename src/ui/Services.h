#pragma once

class QSettings;

namespace hakoron {

class BackgroundMusic;
class HelpService;
class Prompter;
class RandomSource;
class Surface;
class VoicePlayer;

// What the screens reach outside themselves through: prompts, randomness,
// help, music, the counting voice, the settings store and the sprite sheet.
// The program hands in the real ones; screen tests hand in fakes.
struct Services {
    Prompter& prompter;
    RandomSource& random;
    HelpService& help;
    BackgroundMusic& music;
    VoicePlayer& voice;
    QSettings& store;
    const Surface& spriteSheet;
    // How long the turning arrow stays before the heap turns; tests set 0.
    int turnPauseMilliseconds = 250;
};

} // namespace hakoron
