/*
 * Prints one line to standard error and returns 2, using neither argument.
 */
#include <iostream>

#include "platform/Runner.h"
#include "platform/window/WindowApp.h"

namespace tv {

int runWindow(Engine&, Runner&) {
    std::cerr << "torvane: no window front end in this build yet; use --headless\n";
    return 2;
}

}  // namespace tv
