// The window front end: opens an SDL2 window with an OpenGL ES 3.0
// context, turns SDL events into the engine's input, steps the runner with
// the real frame time and renders each frame. Returns the exit status; 2
// (with a line on standard error) when no display can be opened.
#pragma once

namespace tv {
class Engine;
class Runner;
int runWindow(Engine& engine, Runner& runner);
}  // namespace tv
