/*
 * Reports input and sound changes as log lines that a test can compare. The probe keeps the last
 * values it saw and polls the input in update(), writing only when a value differs, so a quiet
 * frame leaves no line. The ops act on the audio or the screen at once.
 */
#include "platform/run/Probes.h"

#include <cmath>
#include <cstdio>

#include "platform/content/Schema.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/sound/Audio.h"
#include "platform/ui/Input.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Ui.h"

namespace tv {

namespace {

// Takes a count of tenths, not the value itself: 5 gives "0.5" and -10 gives "-1.0".
std::string tenths(int t) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.1f", t / 10.0);
    return buf;
}

}  // namespace

void LogOnClick::describe(Schema<LogOnClick>& s) {
    s.field("line", &LogOnClick::line).op("Log", &LogOnClick::Log);
}

void LogOnClick::Log() {
    log().write(line);
}

void InputProbe::describe(Schema<InputProbe>& s) {
    s.field("button", &InputProbe::button)
        .field("keys", &InputProbe::keys)
        .field("label", &InputProbe::label)
        .op("SetVolume", &InputProbe::SetVolume)
        .op("Play", &InputProbe::Play)
        .op("ToggleMusic", &InputProbe::ToggleMusic)
        .op("SetResolution", &InputProbe::SetResolution);
}

void InputProbe::start() {
    log().write("probe: started");
}

void InputProbe::update() {
    Input& in = input();
    int h = static_cast<int>(std::lround(in.virtualAxis("Horizontal") * 10));
    int v = static_cast<int>(std::lround(in.virtualAxis("Vertical") * 10));
    // Comparing whole tenths keeps tiny axis movements out of the log: 0.46 and 0.52 both round to
    // 5. The stored values start at 0, so an axis at rest writes nothing on the first frame.
    if (h != h_ || v != v_) {
        h_ = h;
        v_ = v;
        log().write("probe: Horizontal=" + tenths(h) + " Vertical=" + tenths(v));
        if (Object* o = label.tryGet())
            if (auto* t = o->get<Text>()) t->text = "H " + tenths(h) + "  V " + tenths(v);
    }
    bool held = in.virtualButton(button);
    if (held != held_) {
        held_ = held;
        log().write("probe: " + button + (held ? " held" : " released"));
    }
    if (in.backKeyDown()) log().write("probe: back key");
    for (auto& k : keys)
        if (in.keyDown(k)) log().write("probe: key " + k);
    if (in.touchCount() != touches_) {
        touches_ = in.touchCount();
        log().write("probe: touches " + std::to_string(touches_));
    }
}

void InputProbe::SetVolume(float volume) {
    audio().setVolume(volume);
    char buf[32];
    // Reads the volume back from the audio, so the line shows what took effect, not what was
    // asked.
    std::snprintf(buf, sizeof buf, "probe: volume %.2f", audio().volume());
    log().write(buf);
}

void InputProbe::Play(std::string sound) {
    audio().play(sound);
}

void InputProbe::ToggleMusic() {
    audio().setMusic(!audio().music());
    log().write(std::string("probe: music ") + (audio().music() ? "on" : "off"));
}

void InputProbe::SetResolution(std::string size) {
    int w = 0, h = 0;
    // Both numbers must be read, as in "1280x720"; otherwise the screen is left alone.
    if (std::sscanf(size.c_str(), "%dx%d", &w, &h) != 2) {
        log().write("probe: bad resolution " + size);
        return;
    }
    engine().screen().setResolution(w, h, true);
    log().write("probe: resolution " + std::to_string(w) + "x" + std::to_string(h));
}

}  // namespace tv
