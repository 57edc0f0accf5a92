// Runs the game frame by frame: the scripted input, the frame, scene traces
// and the stop conditions, then the dumps at exit. The headless program
// and the window front end share it; tests use it in-process.
//
// Every run is recorded (Recording.h): the store it started with, then each
// frame's input (the front end's, through input(), and the script's) and
// its time step. --record writes the recording at exit; a problem report
// (Component::reportProblem) saves it with the log's last lines. --replay
// plays a recording instead of the script and the front end's input: the
// same frames with the same steps and input, on a store filled as the
// recorded one was, so the run ends in the same state.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/run/Recording.h"
#include "platform/run/Script.h"
#include "platform/ui/InputBridge.h"

namespace tv {

class Engine;

struct RunOptions {
    bool headless = true;
    float fps = 60;
    // How long to run, in unscaled time; < 0: no limit. Headless that is
    // seconds x fps frames; in a window, whose frames take what they take,
    // the run ends at the frame that reaches it.
    double seconds = -1;
    long frames = -1;       // the same in frames; wins over seconds
    std::string storePath;  // empty: the default path
    std::string scene;      // empty: the first scene content/game.json names
    std::vector<std::pair<std::string, std::string>> sets;  // KEY=VALUE
    std::string logFile;
    bool traceScenes = false;
    // Log "engine: clock t=SECONDS" each tenth of a second of unscaled time
    // (for tests that drive a window from outside on the game's clock).
    bool traceClock = false;
    std::string untilScene;
    bool dumpStore = false;
    std::string dumpSceneFile;
    std::string scriptFile;
    std::string screenshotFile;
    bool fullscreen = false;
    std::string recordFile;     // write the run's recording here at exit
    std::string replayFile;     // play this recording
    long replayStartFrame = 0;  // in a window: play silently up to here first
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
    // One frame: on a lost focus every finger and key is lifted and the game
    // told; then the front end's pointer events, due script actions, and the
    // frame. When replaying, the recording's next frame instead. False when
    // the run is over.
    bool step(float dt, bool focusLost = false);
    // Dumps at exit. Returns the exit status.
    int finish();
    // prepare, then frames of 1/fps until done, then finish.
    int runHeadless();

    // Opens the run's store; called by prepare(), after every check, so a
    // refused run never creates or changes a store file.
    std::function<void()> openStore;

    long framesRun() const { return frames_; }
    const RunOptions& options() const { return options_; }
    // The front end's input goes through this bridge, so it is recorded.
    InputBridge& input() { return input_; }
    const Recorder& recorder() const { return recorder_; }
    // Replaying: frames in the recording, and how far the replay is.
    bool replaying() const { return replaying_; }
    long replayFrames() const { return replayTotal_; }
    double replaySeconds() const { return replaySeconds_; }
    // Every recorded frame has been played.
    bool replayDone() const { return replaying_ && replayFrame_ >= replay_.frames.size(); }
    // Writes a problem report (the recording so far and the log's last
    // lines) through reportWriter; returns where it went, "" on failure.
    std::string writeReport();
    // Watching a replay in the window: the frame a fresh start should go to
    // (the window cannot go back), or -1.
    long restartAt = -1;
    // The report as text (the browser offers it as a download).
    std::string reportText() const;
    // Saves a report's text under `name` and says where it went, "" on
    // failure: the desktop and node write a file into the data folder beside
    // the default store; the browser replaces it with a download.
    std::function<std::string(const std::string& name, const std::string& text)> reportWriter;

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
    bool limitReached() const;
    void traceClock();
    void applyRecordedFrame(float& dt, bool& focusLost, std::vector<ScriptAction>& script);
    void recordScreen();
    void recordCanvas();
    int readReplay();
    // The scene the run starts in: the recording's, --scene, or the manifest's.
    std::string firstScene() const;

    Engine& engine_;
    RunOptions options_;
    InputBridge input_;
    Recorder recorder_;
    Recording replay_;
    bool replaying_ = false;
    std::size_t replayFrame_ = 0;  // in replay_.frames
    long replayInRun_ = 0;         // frames played of replay_.frames[replayFrame_]
    long replayTotal_ = 0;
    double replaySeconds_ = 0;
    struct ScreenSeen {
        int width = 0, height = 0;
        bool full = false;
    } screenRecorded_;
    std::array<float, 9> canvasRecorded_{};
    std::vector<std::string> reportsShown_;  // replaying: what the reports said
    bool fullNoted_ = false;
    std::vector<ScriptAction> script_;
    size_t nextAction_ = 0;
    long frames_ = 0;
    long frameLimit_ = -1;
    double timeLimit_ = -1;  // a window run's --seconds
    double nextClock_ = 0;   // the next --trace-clock line's time
    bool checked_ = false;
    bool stop_ = false;
    bool untilHit_ = false;
    std::vector<std::string> scriptKeys_;
};

}  // namespace tv
