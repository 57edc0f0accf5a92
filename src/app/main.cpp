// torvane: the game. Without --headless it opens a window; with it, it runs
// the same game frame by frame at a fixed frame time for tests and tools.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "GameComponents.h"
#include "app/Options.h"
#include "platform/core/Engine.h"
#include "platform/render/WindowApp.h"
#include "platform/run/Runner.h"

namespace {

// The engine, the log file and the runner, together: in a browser the
// frames run after main has returned, so they live as long as the page.
struct Program {
    explicit Program(const tv::EngineOptions& eo) : engine(eo) {}
    tv::Engine engine;
    std::ofstream logFile;
    std::optional<tv::Runner> runner;
};

std::string contentDir() {
    if (const char* env = std::getenv("TORVANE_CONTENT"); env && *env) return env;
    return TORVANE_CONTENT_DIR;
}

}  // namespace

int runOnce(const tv::RunOptions& opt, long& restartAt);
int run(const tv::RunOptions& first);

int main(int argc, char** argv) {
    tv::RunOptions opt;
    if (int rc = tv::parseCommandLine(argc, argv, opt, std::cout, std::cerr); rc >= 0) return rc;
    return run(opt);
}

// One run. Watching a replay in the window, going back starts the replay
// afresh (a new engine) and plays silently up to the frame asked for.
int run(const tv::RunOptions& first) {
    tv::RunOptions opt = first;
    for (;;) {
        long restartAt = -1;
        int rc = runOnce(opt, restartAt);
        if (restartAt < 0) return rc;
        opt.replayStartFrame = restartAt;
    }
}

int runOnce(const tv::RunOptions& opt, long& restartAt) {
    const bool headless = opt.headless;

    tv::EngineOptions eo;
    eo.contentDir = contentDir();
    eo.headless = headless;
    auto program = std::make_unique<Program>(eo);
    tv::Engine& engine = program->engine;
    registerGameComponents(engine.registry());

    std::ofstream& logFile = program->logFile;
    if (!opt.logFile.empty()) {
        logFile.open(opt.logFile);
        if (!logFile) {
            std::cerr << "torvane: cannot write log " << opt.logFile << "\n";
            return 2;
        }
        engine.log().setSink([&logFile](std::string_view line) {
            logFile << line << '\n';
            logFile.flush();
        });
    }
    // The script is read and every option checked before the store is opened.
    tv::Runner& runner = program->runner.emplace(engine, opt);
    if (int rc = runner.check(); rc != 0) return rc;
    // A replay plays on a store of its own, filled as the recorded run's
    // was: it never touches the player's saved progress.
    if (!opt.replayFile.empty())
        engine.setStore(tv::makeMemoryStore());
    else
        engine.setStore(tv::openFileStore(
            opt.storePath.empty() ? tv::defaultStorePath() : opt.storePath, engine.log()));

    if (headless) return runner.runHeadless();
    int rc = tv::runWindow(engine, runner);
    restartAt = runner.restartAt;
#ifdef __EMSCRIPTEN__
    if (rc == 0) program.release();  // the page's frames go on from here
#endif
    return rc;
}
