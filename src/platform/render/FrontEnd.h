// What the desktop window and the browser page do alike in each frame,
// once the frame's events are in the runner's InputBridge: pass the volume
// and the music to the mixer, and step the runner (which, on a lost focus,
// lifts every finger and key and tells the game, hands the pointer events
// to the engine, and renders through the engine's render hook). False when
// the run is over.
#pragma once

namespace tv {

class Engine;
class Mixer;
class Runner;

bool frontEndFrame(Engine& engine, Runner& runner, Mixer& mixer, float dt, bool focusLost);

}  // namespace tv
