// The window front end: opens an SDL2 window with an OpenGL ES 3.0
// context, turns SDL events into the engine's input, steps the runner with
// the real frame time and renders each frame. Returns the exit status; 2
// (with a line on standard error) when no display can be opened.
//
// In a browser (src/platform/web/BrowserApp.cpp) it takes the page's
// canvas instead, starts the page's frame loop and returns 0 at once: the
// engine and the runner must then outlive main, and the runner's finish()
// runs when the run ends.
#pragma once

namespace tv {
class Engine;
class Runner;
int runWindow(Engine& engine, Runner& runner);
}  // namespace tv
