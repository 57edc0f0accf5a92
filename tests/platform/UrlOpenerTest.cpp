// The address opener: which addresses go to the desktop's opener, in what
// form, and that the opener it starts is reaped when it ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/core/Log.h"
#include "platform/run/UrlOpener.h"

using namespace tv;

namespace {

struct QuietLog : Log {
    QuietLog() {
        setSink([](std::string_view) {});
        keepLines(true);
    }
};

TEST(UrlOpener, AcceptsWebAddressesWithAHostOnly) {
    struct Row {
        const char* url;
        const char* logged;  // the line written: what would be opened, or the refusal
    };
    const Row rows[] = {
        {"https://example.org/games", "engine: open url https://example.org/games"},
        {"http://example.org", "engine: open url http://example.org"},
        {"HTTPS://Example.org/A", "engine: open url https://Example.org/A"},
        {"Http://user@example.org:8080/x?y#z",
         "engine: open url http://user@example.org:8080/x?y#z"},
        {"https://[2001:db8::1]/", "engine: open url https://[2001:db8::1]/"},
        {"https:///etc/passwd", "engine: refused to open 'https:///etc/passwd'"},
        {"https://", "engine: refused to open 'https://'"},
        {"http://:80/x", "engine: refused to open 'http://:80/x'"},
        {"https://user@/x", "engine: refused to open 'https://user@/x'"},
        {"https://exa_mple.org", "engine: refused to open 'https://exa_mple.org'"},
        {"https://[]/", "engine: refused to open 'https://[]/'"},
        {"file:///etc/passwd", "engine: refused to open 'file:///etc/passwd'"},
        {"javascript://example.org", "engine: refused to open 'javascript://example.org'"},
        {"https://example.org/a b", "engine: refused to open 'https://example.org/a b'"},
        {"example.org", "engine: refused to open 'example.org'"},
        // A browser reads a backslash as "/": this one opens good.example,
        // not the host after the "@".
        {"http://good.example\\@evil.example/",
         "engine: refused to open 'http://good.example\\@evil.example/'"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.url);
        QuietLog log;
        const bool refused = std::string(row.logged).find("refused") != std::string::npos;
        EXPECT_EQ(UrlOpener::open(row.url, log, false), !refused);
        EXPECT_EQ(UrlOpener::isWebAddress(row.url), !refused);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].rfind(row.logged, 0), 0u) << log.lines()[0];
    }
}

// Children of this process that have ended but were never waited for.
int zombieChildren() {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(e.path() / "stat");
        std::string line;
        // Entries of /proc that are not processes have no stat file, and a process may vanish
        // during the walk; both are skipped here.
        if (!std::getline(stat, line)) continue;
        // pid (comm) state ppid ...
        const auto close = line.rfind(')');
        if (close == std::string::npos) continue;
        // A command name may itself hold spaces or brackets, hence the search for the last one:
        // "12 (a) b) Z 7" leaves "Z 7".
        std::istringstream rest(line.substr(close + 2));
        char state = 0;
        long ppid = 0;
        rest >> state >> ppid;
        if (state == 'Z' && ppid == getpid()) ++n;
    }
    return n;
}

TEST(UrlOpener, TheOpenerIsReapedWhenItEnds) {
    const std::filesystem::path bin = testing::TempDir() + "/tv-opener-bin";
    std::filesystem::create_directories(bin);
    const std::string marker = (bin / "opened.txt").string();
    // The script appends, so lines left by an earlier run would satisfy the checks below.
    std::filesystem::remove(marker);
    {
        // The inner block closes the file before it is run; a script still open for writing can't
        // be executed.
        std::ofstream script(bin / "xdg-open");
        script << "#!/bin/sh\necho \"$1\" >> '" << marker << "'\n";
    }
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);

    QuietLog log;
    ASSERT_TRUE(UrlOpener::open("HTTPS://example.org/one", log, true));
    ASSERT_TRUE(UrlOpener::open("https://example.org/two", log, true));
    setenv("PATH", oldPath.c_str(), 1);

    // Both openers ran with the address as given on; once they have ended,
    // none is left as a zombie.
    std::string opened;
    // Waits at most about 5 s: 500 rounds of 10 ms.
    for (int i = 0; i < 500; ++i) {
        std::ifstream in(marker);
        std::stringstream s;
        s << in.rdbuf();
        opened = s.str();
        // Each expected line is 24 characters with its newline, so 48 means both scripts have
        // written. Without the size test, the loop could stop before either had ended.
        if (opened.size() >= 48 && zombieChildren() == 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Searched for rather than compared whole, because the two scripts run independently and
    // either may write first.
    EXPECT_NE(opened.find("https://example.org/one\n"), std::string::npos) << opened;
    EXPECT_NE(opened.find("https://example.org/two\n"), std::string::npos) << opened;
    EXPECT_EQ(zombieChildren(), 0);
}

}  // namespace
