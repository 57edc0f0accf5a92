#include "platform/ui/Screen.h"

namespace tv {

void Screen::setResolution(int w, int h, bool full) {
    requestedWidth = w;
    requestedHeight = h;
    requestedFullScreen = full;
    if (apply) {
        apply(w, h, full);
    } else {
        // Headless: the render resolution is what was asked.
        width = w;
        height = h;
        fullScreen = full;
    }
}

}  // namespace tv
