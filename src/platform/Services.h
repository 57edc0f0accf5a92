// Small platform services: sound volume, screen, web addresses.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

class Camera;
class Log;

// The global audio volume, 0 to 1, applied to every sound. Sounds are named
// ("gun", "missile", "explosion", "whoosh", "ring", "click", "music"); the
// headless device plays nothing but counts what was asked.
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

// The screen: size in real pixels, and the resolution the game asked for.
class Screen {
  public:
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
    // The last resolution request (0 x 0 when none).
    int requestedWidth = 0;
    int requestedHeight = 0;
    bool requestedFullScreen = false;
    void setResolution(int w, int h, bool full);
    // Set by the window front end to apply requests.
    std::function<void(int w, int h, bool full)> apply;
    float aspect() const { return height > 0 ? float(width) / float(height) : 16.0f / 9.0f; }
    // The cameras that can draw now (enabled, on active objects), kept by
    // the cameras themselves, so that finding the main one looks at these
    // few and not the whole scene.
    std::vector<Camera*> cameras;
};

// Opens http and https addresses that name a host with the desktop's opener,
// without a shell, and reaps the opener when it ends; anything else is
// refused with a log line. The scheme is passed on in lower case. Headless
// runs only log.
class UrlOpener {
  public:
    static bool isWebAddress(std::string_view url);
    // Returns whether the address was accepted.
    static bool open(std::string_view url, Log& log, bool launch);
};

}  // namespace tv
