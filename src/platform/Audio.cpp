/*
 * Records requested sounds by name and forwards them to the device, if one is set.
 */
#include "platform/Audio.h"

#include <algorithm>

namespace tv {

void Audio::play(std::string_view sound) {
    played_.emplace_back(sound);
    // The 4097th entry drops the oldest 2048, so played() can fall.
    if (played_.size() > 4096) played_.erase(played_.begin(), played_.begin() + 2048);
    if (device) device(sound, volume_);
}

int Audio::played(std::string_view sound) const {
    return static_cast<int>(std::count(played_.begin(), played_.end(), sound));
}

}  // namespace tv
