// torvane: the game. Without --headless it opens a window; with it, it runs
// the same game frame by frame at a fixed frame time for tests and tools.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "GameComponents.h"
#include "app/Options.h"
#include "platform/Engine.h"
#include "platform/Runner.h"
#include "platform/window/WindowApp.h"

namespace {

std::string contentDir() {
    if (const char* env = std::getenv("TORVANE_CONTENT"); env && *env) return env;
    return TORVANE_CONTENT_DIR;
}

}  // namespace

int main(int argc, char** argv) {
    tv::RunOptions opt;
    if (int rc = tv::parseCommandLine(argc, argv, opt, std::cout, std::cerr); rc >= 0) return rc;
    const bool headless = opt.headless;

    tv::EngineOptions eo;
    eo.contentDir = contentDir();
    eo.headless = headless;
    tv::Engine engine(eo);
    registerGameComponents(engine.registry());

    std::ofstream logFile;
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
    tv::Runner runner(engine, opt);
    if (int rc = runner.check(); rc != 0) return rc;
    engine.setStore(tv::openFileStore(
        opt.storePath.empty() ? tv::defaultStorePath() : opt.storePath, engine.log()));

    if (headless) return runner.runHeadless();
    return tv::runWindow(engine, runner);
}
