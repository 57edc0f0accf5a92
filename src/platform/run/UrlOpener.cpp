#include "platform/run/UrlOpener.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <string>
#include <thread>

#include "platform/core/Log.h"

#ifndef __EMSCRIPTEN__
extern char** environ;
#endif

namespace tv {

namespace {

// "scheme://[user@]host[:port][/path...]" with an http or https scheme in
// any case and a host of letters, digits, '-', '.' (or an [IPv6] literal),
// with no blank, control character or backslash anywhere.
// Returns the address with its scheme in lower case, or "" when refused.
std::string webAddress(std::string_view url) {
    // No control characters or blanks: the address goes to another program.
    // No backslash either: browsers read it as "/", so the host they open
    // would not be the one checked here.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f || c == '\\') return {};
    const auto sep = url.find("://");
    if (sep == std::string_view::npos) return {};
    std::string scheme(url.substr(0, sep));
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme != "http" && scheme != "https") return {};
    const std::string_view rest = url.substr(sep + 3);
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (auto at = authority.rfind('@'); at != std::string_view::npos)
        authority = authority.substr(at + 1);
    std::string_view host = authority;
    if (host.starts_with("[")) {
        const auto close = host.find(']');
        if (close == std::string_view::npos || close == 1) return {};
        host = host.substr(1, close - 1);
        for (char c : host)
            if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.') return {};
    } else {
        host = host.substr(0, host.find(':'));
        if (host.empty()) return {};
        for (char c : host)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.') return {};
    }
    return scheme + std::string(url.substr(sep));
}

}  // namespace

bool UrlOpener::isWebAddress(std::string_view url) {
    return !webAddress(url).empty();
}

bool UrlOpener::open(std::string_view url) {
    return open(url, log_, launch_);
}

bool UrlOpener::open(std::string_view url, Log& log, bool launch) {
    const std::string address = webAddress(url);
    if (address.empty()) {
        log.engine("refused to open '" + std::string(url) +
                   "': only http and https addresses with a host");
        return false;
    }
    log.engine("open url " + address);
    if (!launch) return true;
    std::string u = address;
#ifdef __EMSCRIPTEN__
    // In a browser: a new tab, which gets no handle on the game's page.
    // clang-format off
    EM_ASM({
        if (typeof window !== 'undefined') window.open(UTF8ToString($0), '_blank', 'noopener');
    }, u.c_str());
    // clang-format on
    return true;
#else
    // The desktop's opener, started directly (no shell) with the address as
    // its one argument.
    char prog[] = "xdg-open";
    char* argv[] = {prog, u.data(), nullptr};
    pid_t pid;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        log.engine("could not start xdg-open for " + u);
        return false;
    }
    // The opener ends on its own; wait for it aside, so it leaves no zombie.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
#endif
}

}  // namespace tv
