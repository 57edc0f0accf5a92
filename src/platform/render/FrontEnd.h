// What the desktop window and the browser page do alike in each frame,
// once the frame's events are in the InputBridge: on focus loss lift every
// finger and key and tell the game (Engine::focusLost), hand the pointer events to the
// engine, pass the volume, the music and the
// loops to the mixer, and step the runner
// (which renders through the engine's render hook). False when the run is
// over.
#pragma once

namespace tv {

class Engine;
class InputBridge;
class Mixer;
class Runner;

bool frontEndFrame(Engine& engine, Runner& runner, InputBridge& input, Mixer& mixer, float dt,
                   bool focusLost);

}  // namespace tv
