// Easing curves by name. tweeny supplies the classic families; "spring" is
// ours: a damped spring that overshoots and settles exactly on 1.
#include <cstdint>  // tweeny needs it first

#include <tweeny/tweeny.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "platform/ui/Tween.h"

namespace tv {

namespace {

template <class E>
float viaTweeny(float t) {
    // Times outside 0..1 are clamped here, so the tweeny formulas only see values strictly between
    // the ends.
    if (t <= 0) return 0;
    if (t >= 1) return 1;  // some closed forms stop just short of 1
    return E::run(t, 0.0f, 1.0f);
}

// Unlike the other curves this one does not clamp: t = 1.2 returns 1.2.
float linear(float t) {
    return t;
}

float spring(float t) {
    // A damped wobble: fast rise, about a quarter overshoot, settling
    // exactly on 1 at t = 1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // The cosine crosses zero at t = 0.2, 0.6 and 1, so the curve passes through 1 at the first
    // two and meets it again at the end.
    const float omega = 2.5f * kPi;
    // The fourth power fades the wobble to nothing at t = 1. At t = 0.4 it is 0.1296 and the
    // cosine is -1, so the result is 1.1296.
    float decay = (1.0f - t) * (1.0f - t) * (1.0f - t) * (1.0f - t);
    return 1.0f - decay * std::cos(omega * t);
}

struct Named {
    // Must be lower case, because easeByName folds only the requested name and compares it with
    // this one as written.
    const char* name;
    EaseFn fn;
};

// The spring, back and elastic curves leave 0..1 between their ends, so a value driven by them can
// pass its target or start.
const Named kCurves[] = {
    {"linear", linear},
    {"spring", spring},
    {"easeinquad", viaTweeny<tweeny::easing::quadraticInEasing>},
    {"easeoutquad", viaTweeny<tweeny::easing::quadraticOutEasing>},
    {"easeinoutquad", viaTweeny<tweeny::easing::quadraticInOutEasing>},
    {"easeincubic", viaTweeny<tweeny::easing::cubicInEasing>},
    {"easeoutcubic", viaTweeny<tweeny::easing::cubicOutEasing>},
    {"easeinoutcubic", viaTweeny<tweeny::easing::cubicInOutEasing>},
    {"easeinquart", viaTweeny<tweeny::easing::quarticInEasing>},
    {"easeoutquart", viaTweeny<tweeny::easing::quarticOutEasing>},
    {"easeinoutquart", viaTweeny<tweeny::easing::quarticInOutEasing>},
    {"easeinquint", viaTweeny<tweeny::easing::quinticInEasing>},
    {"easeoutquint", viaTweeny<tweeny::easing::quinticOutEasing>},
    {"easeinoutquint", viaTweeny<tweeny::easing::quinticInOutEasing>},
    {"easeinsine", viaTweeny<tweeny::easing::sinusoidalInEasing>},
    {"easeoutsine", viaTweeny<tweeny::easing::sinusoidalOutEasing>},
    {"easeinoutsine", viaTweeny<tweeny::easing::sinusoidalInOutEasing>},
    {"easeinexpo", viaTweeny<tweeny::easing::exponentialInEasing>},
    {"easeoutexpo", viaTweeny<tweeny::easing::exponentialOutEasing>},
    {"easeinoutexpo", viaTweeny<tweeny::easing::exponentialInOutEasing>},
    {"easeincirc", viaTweeny<tweeny::easing::circularInEasing>},
    {"easeoutcirc", viaTweeny<tweeny::easing::circularOutEasing>},
    {"easeinoutcirc", viaTweeny<tweeny::easing::circularInOutEasing>},
    {"easeinbounce", viaTweeny<tweeny::easing::bounceInEasing>},
    {"easeoutbounce", viaTweeny<tweeny::easing::bounceOutEasing>},
    {"easeinoutbounce", viaTweeny<tweeny::easing::bounceInOutEasing>},
    {"easeinelastic", viaTweeny<tweeny::easing::elasticInEasing>},
    {"easeoutelastic", viaTweeny<tweeny::easing::elasticOutEasing>},
    {"easeinoutelastic", viaTweeny<tweeny::easing::elasticInOutEasing>},
    {"easeinback", viaTweeny<tweeny::easing::backInEasing>},
    {"easeoutback", viaTweeny<tweeny::easing::backOutEasing>},
    {"easeinoutback", viaTweeny<tweeny::easing::backInOutEasing>},
};

}  // namespace

// Ignores case, so "easeOutQuad" finds "easeoutquad". The names must otherwise match in full.
EaseFn easeByName(std::string_view name) {
    std::string lower(name);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const Named& n : kCurves)
        if (lower == n.name) return n.fn;
    // An unknown or empty name ends here, so a caller must check the result before calling it.
    return nullptr;
}

}  // namespace tv
