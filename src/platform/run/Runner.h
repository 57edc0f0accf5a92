// Runs the game frame by frame: the scripted input, the frame, scene traces
// and the stop conditions, then the dumps at exit. The headless program
// and the window front end share it; tests use it in-process.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/run/Script.h"

namespace tv {

class Engine;

struct RunOptions {
    bool headless = true;
    float fps = 60;
    double seconds = -1;    // how long to run, unscaled; < 0: no limit
    long frames = -1;       // the same in frames; wins over seconds
    std::string storePath;  // empty: the default path
    std::string scene;      // empty: the first scene content/game.json names
    std::vector<std::pair<std::string, std::string>> sets;  // KEY=VALUE
    std::string logFile;
    bool traceScenes = false;
    std::string untilScene;
    bool dumpStore = false;
    std::string dumpSceneFile;
    std::string scriptFile;
    std::string screenshotFile;
    bool fullscreen = false;
};

// The ranges of the run's numbers (a run outside them is refused).
inline constexpr double kMinFps = 1;
inline constexpr double kMaxFps = 1000;
inline constexpr double kMaxSeconds = 1e6;
inline constexpr long kMaxFrames = 1000000000;

class Runner {
  public:
    Runner(Engine& engine, RunOptions options);

    // Checks every option, reads the script and checks every scene,
    // template and clip, touching nothing else: a refused run opens no store
    // and writes no file.
    // Returns 0, or 2 with a message on standard error for bad input.
    int check();
    // check() if not done yet, then opens the store (openStore), applies the
    // --set keys and loads the first scene. Returns 0, or 2 with a message on standard error.
    int prepare();
    // One frame: due script actions, then the frame. False when the run is over.
    bool step(float dt);
    // Dumps at exit. Returns the exit status.
    int finish();
    // prepare, then frames of 1/fps until done, then finish.
    int runHeadless();

    // Opens the run's store; called by prepare(), after every check, so a
    // refused run never creates or changes a store file.
    std::function<void()> openStore;

    long framesRun() const { return frames_; }
    const RunOptions& options() const { return options_; }

    // Text of the --dump-scene and --dump-store outputs.
    static std::string dumpScene(Engine& engine);
    static std::string dumpStore(Engine& engine);
    // The options' ranges and --set keys; "" when all are well.
    static std::string checkOptions(const RunOptions& options);
    // "KEY=VALUE" → key and value; value integer unless in double quotes.
    // A key is not empty and holds no blank or control character.
    static bool parseSet(const std::string& text, std::pair<std::string, std::string>& out,
                         std::string& error);

  private:
    Engine& engine_;
    RunOptions options_;
    std::vector<ScriptAction> script_;
    size_t nextAction_ = 0;
    long frames_ = 0;
    long frameLimit_ = -1;
    bool checked_ = false;
    bool stop_ = false;
    bool untilHit_ = false;
    std::vector<std::string> scriptKeys_;
};

}  // namespace tv
