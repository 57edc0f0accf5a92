/*
 * Turns requests made by name into counts and, when a device callback is set, into plays at the
 * global volume. Loops and the music switch are only stored as state here, for others to read.
 */
#include "platform/sound/Audio.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace tv {

void Audio::play(std::string_view sound) {
    count(sound);
    if (device) device(sound, volume_);
}

void Audio::setLoop(std::string_view sound, float gain, float rate) {
    auto it = loops_.find(sound);
    if (it == loops_.end()) it = loops_.emplace(std::string(sound), Loop{}).first;
    gain = std::clamp(gain, 0.0f, 1.0f);
    // Compares with the old gain, so this must come before the assignment below: a loop set to 0.5
    // every frame counts once, and again only after a stop at 0.
    if (gain > 0 && it->second.gain <= 0) count(sound);
    it->second = {gain, std::clamp(rate, 0.25f, 4.0f)};
}

void Audio::count(std::string_view sound) {
    auto it = counts_.find(sound);
    if (it == counts_.end()) {
        it = counts_.emplace(std::string(sound), 0).first;
        if (log_ && !bank_.empty() && !bank_.find(sound))
            log_->engine("no sound '" + std::string(sound) + "' in " + bankFile_);
    }
    ++it->second;
}

void Audio::playButton() {
    if (!bank_.buttonSound().empty()) play(bank_.buttonSound());
}

void Audio::setMusic(bool on) {
    if (on && !music_) ++counts_["music"];
    music_ = on;
}

int Audio::played(std::string_view sound) const {
    auto it = counts_.find(sound);
    return it == counts_.end() ? 0 : it->second;
}

void Audio::load(const std::string& contentDir, Log& log) {
    log_ = &log;
    bankFile_ = contentDir + "/sounds.json";
    bank_.load(contentDir, log);
}

}  // namespace tv
