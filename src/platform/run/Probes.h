// Small components for the engine's own test scenes (tests/window/scenes/
// UiTest and friends), which make input and UI behaviour visible in the log:
//
//   LogOnClick  op "Log" writes its `line` to the log; bind a button's
//               onClick to it.
//   InputProbe  writes "probe: started" before its first frame, then each
//               frame what changed, one line each:
//                 "probe: Horizontal=0.5 Vertical=-1.0" (virtual axes,
//                   rounded to tenths),
//                 "probe: Jump held" / "probe: Jump released" (the virtual
//                   button `button`),
//                 "probe: back key", "probe: key NAME" (for each name in
//                   `keys`, the frame it goes down),
//                 "probe: touches N" (fingers down);
//               and shows the axes in the Text of `label`, if set.
//               Ops: "SetVolume" (number: the global volume), "Play"
//               (text: a sound name), "ToggleMusic" (the menu music loop),
//               "SetResolution" (text "WIDTHxHEIGHT": asks the screen for
//               that render resolution in full screen, as the game does).
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace tv {

class LogOnClick : public Component {
  public:
    static void describe(Schema<LogOnClick>& s);
    void Log();
    std::string line;
};

class InputProbe : public Component {
  public:
    static void describe(Schema<InputProbe>& s);
    void start() override;
    void update() override;
    void SetVolume(float volume);
    void Play(std::string sound);
    void ToggleMusic();
    void SetResolution(std::string size);

    std::string button = "Jump";
    std::vector<std::string> keys;
    ObjectRef label;

  private:
    int h_ = 0, v_ = 0;  // tenths
    bool held_ = false;
    int touches_ = 0;
};

}  // namespace tv
