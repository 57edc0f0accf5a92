// What the desktop window and the browser page do alike. Once the frame's
// events are in the InputBridge, each frame: on focus loss lift every
// finger and key and tell the game (Engine::focusLost), hand the pointer
// events to the engine, pass the volume and the music to the mixer, and
// step the runner (which renders through the engine's render hook); false
// when the run is over. Around the frames: the renderer's start with its
// log line, the engine's sounds played through the mixer, and the frame
// time a stall is cut to.
#pragma once

#include <string>

namespace tv {

class Engine;
class InputBridge;
class Mixer;
class Renderer;
class Runner;

bool frontEndFrame(Engine& engine, Runner& runner, InputBridge& input, Mixer& mixer, float dt,
                   bool focusLost);

// Starts the renderer on the current GL context and logs "window: <the
// driver>"; false (and why) when it cannot draw here.
bool startRenderer(Engine& engine, Renderer& renderer, std::string& error);

// Loads the engine's sound bank into the mixer.
void loadSounds(Engine& engine, Mixer& mixer);
// Once the sound device is open: the engine's sounds play through the
// mixer, stamped with `now()` (seconds on the device's clock).
void hookAudioDevice(Engine& engine, Mixer& mixer, double (*now)());

// A frame longer than this (a stall, a breakpoint, a hidden page) counts as
// this long, so that play does not jump.
inline constexpr double kLongestFrame = 0.1;
// Real seconds since the last frame as the frame time the engine gets.
float frameSeconds(double elapsed);

}  // namespace tv
