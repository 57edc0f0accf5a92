// The settings: the music switch under "SoundValue" with its "MusicText"
// label, the sound button under "Sound", and how the two disagree.
#include <nlohmann/json.hpp>
#include <optional>

#include "menus/ButtonActions.h"
#include "menus/MenuScreen.h"
#include "menus/SoundOnOffCanvas.h"
#include "platform/sound/Audio.h"
#include "platform/ui/Ui.h"
#include "state/Loading.h"

namespace {

using tv::Json;

// Loads small menu scenes and checks what the music switch and the sound button store, show and
// play. Each test fills the store, loads a scene built as JSON and presses a button by its
// operation name, then reads back the store, the volume and the objects. The music switch keeps a
// number under "SoundValue" and the sound button a text under "Sound", yet both set the one engine
// volume. The last test loads both together to see which wins.
Json musicScreen() {
    return {{{"name", "MusicText"}, {"components", {{{"type", "Text"}, {"text", "Music"}}}}},
            {{"name", "Buttons"}, {"components", {{{"type", "ButtonActions"}}}}}};
}

struct MusicCase {
    // Empty means the key is never written, which differs from a stored 0 even though both end up
    // on.
    std::optional<int> stored;
    // Doubles as the expected volume: 1 is full and 0 is silent.
    int after;
    const char* label;
    // Test output uses this to describe a failing case, such as "SoundValue=absent".
    friend std::ostream& operator<<(std::ostream& os, const MusicCase& c) {
        return os << "SoundValue=" << (c.stored ? std::to_string(*c.stored) : "absent");
    }
};

class MusicSwitch : public ::testing::TestWithParam<MusicCase> {};

// A missing key and any value but 1 count as off, so the press turns it on.
TEST_P(MusicSwitch, StoresTheOtherStateAndNamesIt) {
    MenuScreen screen;
    if (GetParam().stored) screen.store().setInt("SoundValue", *GetParam().stored);
    screen.load(musicScreen());
    // Halfway matches neither outcome, so a press that left the volume alone would fail the check
    // below.
    screen.f.engine.audio().setVolume(0.5f);
    screen.press<ButtonActions>("/Buttons", "Music");
    EXPECT_EQ(screen.store().getInt("SoundValue"), GetParam().after);
    EXPECT_EQ(screen.volume(), static_cast<float>(GetParam().after));
    EXPECT_EQ(screen.f.comp<tv::Text>("/MusicText").text, GetParam().label);
}

// Only the stored 1 goes to 0. The row with 2 guards against a plain "not zero" test, which would
// take it as on and switch it off.
INSTANTIATE_TEST_SUITE_P(Stored, MusicSwitch,
                         ::testing::Values(MusicCase{std::nullopt, 1, "Music On"},
                                           MusicCase{1, 0, "Music Off"},
                                           MusicCase{2, 1, "Music On"},
                                           MusicCase{0, 1, "Music On"}));

// With no /MusicText in the scene the press must still store 1 and raise the volume; the missing
// label costs one engine error and nothing else.
TEST(Settings, MusicWithoutItsLabelStillSwitches) {
    MenuScreen screen;
    screen.load({{{"name", "Buttons"}, {"components", {{{"type", "ButtonActions"}}}}}});
    screen.press<ButtonActions>("/Buttons", "Music");
    EXPECT_EQ(screen.store().getInt("SoundValue"), 1);
    EXPECT_EQ(screen.volume(), 1.0f);
    EXPECT_EQ(screen.f.engineErrors().size(), 1u);
}

// Steering stays on the options screen; arrows go home.
TEST(Settings, ControlSchemeButtons) {
    MenuScreen screen;
    screen.load(musicScreen());
    screen.press<ButtonActions>("/Buttons", "Steering");
    EXPECT_EQ(screen.store().getInt("Controll"), 1);
    // The frame gives a requested scene load the chance to happen, so the empty list after it
    // means that none was asked for.
    screen.f.frame();
    EXPECT_TRUE(screen.loaded.empty());
    screen.press<ButtonActions>("/Buttons", "Arrows");
    EXPECT_EQ(screen.store().getInt("Controll"), 0);
    screen.f.frame();
    EXPECT_EQ(screen.loaded, std::vector<std::string>{"Loading"});
    // The arrows button loads "Loading" and leaves the name of the scene to follow in this static.
    EXPECT_EQ(Loading::Levelname, "Menu1");
}

// The names run against the pictures: /On is shown while sound is off and /Off while it is on, as
// the checks below confirm.
Json soundButtonScreen() {
    return {element("On"),
            element("Off"),
            {{"name", "Sound"},
             {"components",
              {{{"type", "SoundOnOffCanvas"}, {"onTexture", "/On"}, {"OffTexture", "/Off"}}}}}};
}

// The store starts empty, so this load takes the one-time path: it writes both keys, logs
// "SoundOn" and raises the volume from the 0 set beforehand.
TEST(SoundButton, FirstOneEverSwitchesSoundOnOnce) {
    MenuScreen screen;
    screen.f.engine.audio().setVolume(0);
    screen.load(soundButtonScreen());
    EXPECT_EQ(screen.f.log().lines(), std::vector<std::string>{"SoundOn"});
    EXPECT_EQ(screen.store().getText("Sound"), "On");
    EXPECT_EQ(screen.store().getInt("OneTimeSoundCheck"), 1);
    EXPECT_EQ(screen.volume(), 1.0f);
    EXPECT_FALSE(screen.obj("/On").activeSelf());  // the "sound is off" picture
    EXPECT_TRUE(screen.obj("/Off").activeSelf());

    // A later one follows the stored switch and forces nothing.
    screen.store().setText("Sound", "Off");
    screen.load(soundButtonScreen());
    // Still 1 in total: the stored "OneTimeSoundCheck" kept the second load from switching sound
    // on again.
    EXPECT_EQ(screen.f.log().count("SoundOn"), 1);
    EXPECT_EQ(screen.volume(), 0.0f);
    EXPECT_TRUE(screen.obj("/On").activeSelf());
    EXPECT_FALSE(screen.obj("/Off").activeSelf());
}

TEST(SoundButton, EachPressToggles) {
    MenuScreen screen;
    // Marks the one-time switch-on as done, so the stored "Off" is the state from which the first
    // press starts.
    screen.store().setInt("OneTimeSoundCheck", 1);
    screen.store().setText("Sound", "Off");
    screen.load(soundButtonScreen());
    struct Step {
        const char* stored;
        float volume;
        const char* line;
    };
    // Three presses from "Off" give On, Off, On; the third shows that the button can come back
    // after a full round.
    for (Step s : {Step{"On", 1, "On"}, Step{"Off", 0, "Off"}, Step{"On", 1, "On"}}) {
        screen.press<SoundOnOffCanvas>("/Sound", "Musicon");
        EXPECT_EQ(screen.store().getText("Sound"), s.stored);
        EXPECT_EQ(screen.volume(), s.volume);
        EXPECT_EQ(screen.f.log().lines().back(), s.line);
        EXPECT_EQ(screen.obj("/Off").activeSelf(), s.volume == 1);
        EXPECT_EQ(screen.obj("/On").activeSelf(), s.volume == 0);
    }
}

// Any stored text but exactly "On" is off.
TEST(SoundButton, OnlyExactlyOnPlays) {
    for (const char* stored : {"on", "ON", "", "Off"}) {
        MenuScreen screen;
        screen.store().setInt("OneTimeSoundCheck", 1);
        screen.store().setText("Sound", stored);
        screen.load(soundButtonScreen());
        EXPECT_EQ(screen.volume(), 0.0f) << '"' << stored << '"';
    }
}

// "SoundValue" = 1 and "Sound" = "Off": the sound button silences the scene
// as soon as it exists, and the home screen, applying "SoundValue" before
// its first frame, switches it back on, wherever each stands in the scene.
TEST(SoundSwitches, TheOneAppliedLastDecides) {
    for (bool homeFirst : {true, false}) {
        MenuScreen screen;
        screen.store().setInt("SoundValue", 1);
        screen.store().setText("Sound", "Off");
        screen.store().setInt("OneTimeSoundCheck", 1);
        Json objects = soundButtonScreen();
        // The two objects that the "Home" component names by path.
        objects.push_back(element("Title"));
        objects.push_back(element("Play"));
        Json home = {
            {"name", "Home"},
            {"components", {{{"type", "MenuAnims"}, {"tittle", "/Title"}, {"play", "/Play"}}}}};
        objects.insert(homeFirst ? objects.begin() : objects.end(), home);

        // The button alone comes first, to show that it does silence the scene; without this, a
        // final volume of 1 could mean that it never acted.
        screen.load(soundButtonScreen());
        EXPECT_EQ(screen.volume(), 0.0f);
        screen.load(objects);
        EXPECT_EQ(screen.volume(), 1.0f) << (homeFirst ? "home first" : "home last");
        // Applying one switch must not rewrite the other's key, so the two go on disagreeing in
        // the store.
        EXPECT_EQ(screen.store().getText("Sound"), "Off");
        EXPECT_EQ(screen.store().getInt("SoundValue"), 1);
    }
}

}  // namespace
