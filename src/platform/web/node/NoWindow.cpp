// The node build of the game is the headless runner only.
#include <iostream>

#include "platform/render/WindowApp.h"

namespace tv {

int runWindow(Engine&, Runner&) {
    std::cerr << "torvane: this build has no window; run it with --headless, or open the "
                 "browser build's page\n";
    return 2;
}

}  // namespace tv
