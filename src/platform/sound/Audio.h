// The sound: sounds played by name, looping sounds held at a gain and a
// playback rate, the global volume (0 to 1, applied to every sound) and the
// music switch. The sounds themselves are content
// (content/sounds.json, see SoundBank.h); the headless device plays nothing
// but counts what was asked, sound by sound.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/sound/SoundBank.h"

namespace tv {

class Log;

class Audio {
  public:
    float volume() const { return volume_; }
    void setVolume(float v) { volume_ = v < 0 ? 0 : (v > 1 ? 1 : v); }
    // Plays a sound of the bank by name. A name the bank lacks is counted
    // and reported once ("engine: no sound 'x' in ...") when there is a bank.
    void play(std::string_view sound);
    // The sound the content gives to button presses (nothing when none).
    void playButton();
    // Switching the music on counts as one play of "music".
    void setMusic(bool on);
    bool music() const { return music_; }

    // A looping sound of the bank (an engine, an ambience): it plays over
    // and over at `gain` (0 to 1) and `rate` (its playback speed: 2 is an
    // octave up, from 0.25 to 4) until set again; gain 0 stops it. Whoever
    // starts a loop stops it: a loop outlives the scene that started it.
    // A loop going from silent to heard counts as one play of it.
    struct Loop {
        float gain = 0;
        float rate = 1;
    };
    void setLoop(std::string_view sound, float gain, float rate = 1);
    // Every loop ever set, the stopped ones at gain 0 (the front end hands
    // them all to its mixer each frame).
    const std::map<std::string, Loop, std::less<>>& loops() const { return loops_; }
    // Set by the window front end to hear the sounds.
    std::function<void(std::string_view sound, float volume)> device;

    // How often each sound was asked for since the engine started.
    int played(std::string_view sound) const;
    const std::map<std::string, int, std::less<>>& playCounts() const { return counts_; }

    // Reads the bank from the content folder (the engine does, at start).
    void load(const std::string& contentDir, Log& log);
    const SoundBank& bank() const { return bank_; }

  private:
    // One more play of `sound`; the first of a name the bank lacks is reported.
    void count(std::string_view sound);
    float volume_ = 1;
    bool music_ = false;
    std::map<std::string, int, std::less<>> counts_;
    std::map<std::string, Loop, std::less<>> loops_;
    SoundBank bank_;
    std::string bankFile_;
    Log* log_ = nullptr;
};

}  // namespace tv
