/*
 * Records requested sounds, handles resolution requests and opens web addresses through the
 * desktop. Sound and screen each pass the request to a front-end callback when one is set, and
 * work without it otherwise. An address must pass isWebAddress before it is logged as opened or
 * given to another program.
 */
#include "platform/Services.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>

#include "platform/Log.h"

extern char** environ;

namespace tv {

void Audio::play(std::string_view sound) {
    played_.emplace_back(sound);
    // Bounds the memory of a long run: the 4097th entry drops the oldest 2048 and leaves 2049, so
    // played() counts recent sounds, not all since the start.
    if (played_.size() > 4096) played_.erase(played_.begin(), played_.begin() + 2048);
    if (device) device(sound, volume_);
}

int Audio::played(std::string_view sound) const {
    return static_cast<int>(std::count(played_.begin(), played_.end(), sound));
}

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

bool UrlOpener::isWebAddress(std::string_view url) {
    auto starts = [&](std::string_view p) {
        if (url.size() <= p.size()) return false;
        for (size_t i = 0; i < p.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != p[i]) return false;
        return true;
    };
    if (!starts("https://") && !starts("http://")) return false;
    // No control characters or blanks: the address goes to another program.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    return true;
}

bool UrlOpener::open(std::string_view url, Log& log, bool launch) {
    if (!isWebAddress(url)) {
        log.engine("refused to open '" + std::string(url) + "': only http and https addresses");
        return false;
    }
    log.engine("open url " + std::string(url));
    if (!launch) return true;
    // The desktop's opener, started directly (no shell) with the address as
    // its one argument.
    std::string u(url);
    char prog[] = "xdg-open";
    char* argv[] = {prog, u.data(), nullptr};
    pid_t pid;
    // posix_spawnp looks the program up in PATH and returns the error number itself, not through
    // errno.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        log.engine("could not start xdg-open for " + u);
        return false;
    }
    return true;
}

}  // namespace tv
