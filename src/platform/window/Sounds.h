// The game's sounds, made in code at start-up so the game ships no sound
// files: "gun", "missile", "explosion", "whoosh" (a transformation),
// "ring" (a ring picked up), "click" (a button) and "music", a short loop
// for the menus. Mono samples in -1..1.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace tv {

struct SoundClip {
    std::vector<float> samples;
};

std::map<std::string, SoundClip> makeSounds(int sampleRate);

}  // namespace tv
