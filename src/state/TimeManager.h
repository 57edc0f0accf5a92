// The level countdown: the time limit comes from the level number, runs
// down in game time, shows as "MM:SS", and at 0 the failure screen loads.
// Most of its state is class-wide.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Ui.h"

class TimeManager : public tv::Component {
  public:
    static void describe(tv::Schema<TimeManager>& s);

    // Kept for on-screen GUI labels; the countdown draws through TimerText.
    struct LabelStyle {};

    // The countdown of the current scene.
    static tv::Ref<TimeManager> instance;
    tv::Ref<tv::Text> TimerText;
    // Game time at the last reset.
    static float startTime;
    // countDownSeconds - guiTime, recomputed at each GUI pass.
    static float restSeconds;
    static int roundedRestSeconds;
    int displaySeconds = 0;
    int displayMinutes = 0;
    int countDownSeconds = 0;
    // The clock as shown, "MM:SS".
    static std::string text;
    static bool isnotReset;
    std::string myFont;
    LabelStyle myStyle;
    bool start_ = false;  // the field "start" (the name of the engine hook)
    float timePos = 0;
    // Seconds left.
    static float guiTime;
    // True once the clock has stopped, at 0 or by TimerFalse.
    bool timerfalse = false;

    // The time limit of level `level`; 330 s outside 1 to 50.
    static int LimitFor(int level);

    void start() override;
    void onGui(const tv::GuiEvent& e) override;
    void onDestroy() override;

    static void ResetTimer();
    void IncreaseTime();
    std::string GetTime() const;
    float GetTimeFloat() const;
    void TimerFalse();

  private:
    // The frame whose game time the clock has already lost.
    long countedFrame_ = -1;
};
