// The sound: the global volume, 0 to 1, applied to every sound, and the
// menu music's switch. Sounds are named ("gun", "missile", "explosion",
// "whoosh", "ring", "click", "music"); the headless device plays nothing
// but counts what was asked.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

class Audio {
  public:
    float volume() const { return volume_; }
    void setVolume(float v) { volume_ = v < 0 ? 0 : (v > 1 ? 1 : v); }
    void play(std::string_view sound);
    void setMusic(bool on) { music_ = on; }
    bool music() const { return music_; }
    // Set by the window front end to hear the sounds.
    std::function<void(std::string_view sound, float volume)> device;
    int played(std::string_view sound) const;

  private:
    float volume_ = 1;
    bool music_ = false;
    std::vector<std::string> played_;
};

}  // namespace tv
