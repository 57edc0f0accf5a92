// What the desktop window and the browser page do alike. Each frame, once
// the frame's events are in the runner's InputBridge: pass the volume,
// the music and the loops to the mixer, and step the runner (which, on a lost focus,
// lifts every finger and key and tells the game, hands the pointer events
// to the engine, and renders through the engine's render hook); false when
// the run is over. Around the frames: the renderer's start with its log
// line, the engine's sounds played through the mixer, and the frame time a
// stall is cut to.
#pragma once

#include <string>

namespace tv {

class Engine;
class Mixer;
class Renderer;
class Runner;

bool frontEndFrame(Engine& engine, Runner& runner, Mixer& mixer, float dt, bool focusLost);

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
