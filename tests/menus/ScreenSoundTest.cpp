// The speaker button and the music switch on one screen act as one: when
// the screen opens, and after each press, the pictures, the label and the
// stored "Sound" say what "SoundValue" says, and that is what is heard.
#include <optional>

#include "menus/MenuScreen.h"
#include "menus/SoundSwitchView.h"
#include "platform/sound/Audio.h"
#include "platform/ui/Ui.h"

namespace {

using tv::Json;

// A home screen: the speaker, the music label, the view, and the home
// screen's animation (which stores "SoundValue" = 1 on a first run) placed
// before or after the view.
Json homeScreen(bool homeFirst) {
    Json objects = {
        element("OnPicture"),   // shown while sound is off
        element("OffPicture"),  // shown while sound is on
        {{"name", "Speaker"},
         {"components",
          {{{"type", "SoundOnOffCanvas"},
            {"onTexture", "/OnPicture"},
            {"OffTexture", "/OffPicture"}}}}},
        {{"name", "MusicText"}, {"components", {{{"type", "Text"}, {"text", "MUSIC"}}}}},
        element("Title"),
        element("Play")};
    Json view = {{"name", "View"},
                 {"components",
                  {{{"type", "SoundSwitchView"},
                    {"soundButton", "/Speaker"},
                    {"musicText", "/MusicText"}}}}};
    Json home = {
        {"name", "Home"},
        {"components", {{{"type", "MenuAnims"}, {"tittle", "/Title"}, {"play", "/Play"}}}}};
    objects.insert(objects.begin(), homeFirst ? home : view);
    objects.push_back(homeFirst ? view : home);
    return objects;
}

// Everything the player can see or hear of the sound, as one state.
void expectOneState(MenuScreen& s, bool on, const std::string& when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(s.volume(), on ? 1.0f : 0.0f);
    EXPECT_EQ(s.store().getInt("SoundValue") == 1, on);  // anything but 1 is off
    EXPECT_EQ(s.store().getText("Sound"), on ? "On" : "Off");
    EXPECT_EQ(s.obj("/OffPicture").activeSelf(), on);
    EXPECT_EQ(s.obj("/OnPicture").activeSelf(), !on);
    EXPECT_EQ(s.f.comp<tv::Text>("/MusicText").text, on ? "Music On" : "Music Off");
}

struct Stored {
    const char* name;
    std::optional<int> soundValue;
    std::optional<const char*> sound;  // with "OneTimeSoundCheck" = 1 when set
    bool on;                           // what the screen shows and plays
    friend std::ostream& operator<<(std::ostream& os, const Stored& s) { return os << s.name; }
};

class OneSoundSwitch : public ::testing::TestWithParam<std::tuple<Stored, bool>> {};

// "SoundValue" leads: it is what the levels play by.
TEST_P(OneSoundSwitch, OpensAgreedAndEachPressSwitchesBoth) {
    auto [stored, homeFirst] = GetParam();
    MenuScreen screen;
    if (stored.soundValue) screen.store().setInt("SoundValue", *stored.soundValue);
    if (stored.sound) {
        screen.store().setText("Sound", *stored.sound);
        screen.store().setInt("OneTimeSoundCheck", 1);
    }
    screen.load(homeScreen(homeFirst));
    screen.f.frame();
    expectOneState(screen, stored.on, "opened");
    bool on = stored.on;
    for (int press = 1; press <= 3; ++press) {
        screen.press<SoundSwitchView>("/View", "Toggle");
        on = !on;
        expectOneState(screen, on, "press " + std::to_string(press));
    }
    EXPECT_TRUE(screen.f.engineErrors().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Stores, OneSoundSwitch,
    ::testing::Combine(::testing::Values(Stored{"FreshInstall", {}, {}, true},
                                         Stored{"BothOn", 1, "On", true},
                                         Stored{"BothOff", 0, "Off", false},
                                         Stored{"SpeakerOffMusicOn", 1, "Off", true},
                                         Stored{"SpeakerOnMusicOff", 0, "On", false},
                                         Stored{"MusicTwoCountsAsOff", 2, "On", false}),
                       ::testing::Bool()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) ? "_HomeFirst" : "_ViewFirst");
    });

// The options screen has the label only: it names the stored state on
// opening and the volume follows, whatever the last screen left playing.
TEST(MusicLabel, NamesTheStoredStateOnOpening) {
    for (int stored : {0, 1}) {
        MenuScreen screen;
        screen.store().setInt("SoundValue", stored);
        screen.f.engine.audio().setVolume(stored ? 0.0f : 1.0f);
        screen.load(
            {{{"name", "MusicText"}, {"components", {{{"type", "Text"}}}}},
             {{"name", "View"},
              {"components", {{{"type", "SoundSwitchView"}, {"musicText", "/MusicText"}}}}}});
        screen.f.frame();
        EXPECT_EQ(screen.f.comp<tv::Text>("/MusicText").text, stored ? "Music On" : "Music Off");
        EXPECT_EQ(screen.volume(), static_cast<float>(stored));
    }
}

}  // namespace
