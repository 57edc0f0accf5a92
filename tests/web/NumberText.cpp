// Prints numbers as text and reads texts as numbers with <charconv>, one
// result a line, so that the desktop build and the browser build (whose
// library gets its floating-point conversions from the game) can be
// compared line for line: the shortest round-trip text in fixed or
// scientific notation, and what from_chars accepts, stops at or refuses.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

namespace {

template <class T>
void print(T v) {
    char text[64];
    auto r = std::to_chars(text, text + sizeof text, v);
    std::printf("%s\n", r.ec == std::errc() ? std::string(text, r.ptr).c_str() : "error");
}

template <class T>
void read(const char* text) {
    T v = T(-7);  // left alone on failure
    auto r = std::from_chars(text, text + std::strlen(text), v);
    char shown[64];
    auto p = std::to_chars(shown, shown + sizeof shown, v);
    std::printf("'%s' -> %s used %d %s\n", text, std::string(shown, p.ptr).c_str(),
                static_cast<int>(r.ptr - text),
                r.ec == std::errc()                      ? "ok"
                : r.ec == std::errc::invalid_argument    ? "invalid"
                : r.ec == std::errc::result_out_of_range ? "range"
                                                         : "other");
}

}  // namespace

int main() {
    const float floats[] = {0.0f,
                            -0.0f,
                            1.0f,
                            -1000.0f,
                            1000.0f,
                            0.1f,
                            0.5f,
                            1e-7f,
                            123456.0f,
                            1234567.0f,
                            12345678.0f,
                            1e20f,
                            3.4028235e38f,
                            1.17549435e-38f,
                            1e-45f,
                            2.5f,
                            100.0f,
                            0.001f,
                            16777216.0f,
                            1e10f,
                            -12000.0f,
                            0.3f,
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    for (float f : floats) print(f);
    const double doubles[] = {0.0,
                              1.0,
                              -1000.0,
                              0.1,
                              1e22,
                              1e23,
                              5e-324,
                              1.7976931348623157e308,
                              123456789012345678.0,
                              0.000123,
                              2.0 / 3.0,
                              1e15,
                              1e16,
                              1e17};
    for (double d : doubles) print(d);
    // Many values of every magnitude, the same on both builds.
    std::uint32_t s = 0x9e3779b9u;
    for (int i = 0; i < 20000; ++i) {
        s ^= s << 13, s ^= s >> 17, s ^= s << 5;
        float f;
        std::memcpy(&f, &s, sizeof f);
        if (std::isfinite(f)) print(f);
        print(static_cast<double>(s) / 977.0 * std::pow(10.0, int(s % 40) - 20));
    }
    const char* texts[] = {"1",      "-1",      "0.5",   "1e3", "1E3",  "-1000", "12abc",
                           "",       "+1",      " 1",    "abc", ".5",   "5.",    "1e",
                           "1e+",    "0x10",    "-0x10", "inf", "-inf", "nan",   "1e400",
                           "-1e400", "3.14159", "1e-50", "007", "-",    "--1",   "1.5e-3x"};
    for (const char* t : texts) {
        read<double>(t);
        read<float>(t);
    }
    return 0;
}
