// The desktop's audio device: SDL's default output, fed by a Mixer from
// SDL's audio thread (48 kHz stereo float, blocks of 1024 frames).
#pragma once

#include <cstdint>
#include <string>

namespace tv {

class Mixer;

class SdlAudio {
  public:
    SdlAudio() = default;
    ~SdlAudio() { close(); }
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Starts playing what `mixer` mixes (load it first); false with the
    // reason when there is no audio device. The mixer must outlive the
    // device.
    bool open(Mixer& mixer, std::string& error);
    void close();

  private:
    std::uint32_t device_ = 0;
    bool ownsAudio_ = false;
};

}  // namespace tv
