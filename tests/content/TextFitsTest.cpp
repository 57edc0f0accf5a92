// Text that a player can read: with the font the window draws with, every
// label of every scene stays on its one line (the renderer wraps words that
// do not fit the label's rectangle, and the next line lands outside it),
// and the lines the objective card fills in fit inside the card for every
// level, with the kill-count path shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "UiFont.h"
#include "platform/render/Font.h"
#include "platform/render/UiBatch.h"
#include "state/LevelTargetmanager.h"
#include "state/Levels.h"
#include "state/ObjectiveCard.h"
#include "state/TimeManager.h"

using nlohmann::json;

namespace {

// The card's rounded corners take this much on each side.
constexpr float kCardMargin = 20;

float drawnWidth(const std::string& text, float fontSize) {
    float px = std::max(fontSize, tv::UiBatch::kMinFontSize);
    return uiFont().width(tv::Font::decodeUtf8(text), px);
}

json readScene(const std::string& name) {
    std::ifstream in(std::string(TORVANE_SOURCE_DIR) + "/content/scenes/" + name + ".json");
    return json::parse(in);
}

// Calls `visit(path, object)` for every object of a scene, depth first.
template <class Visit>
void eachObject(const json& objects, const std::string& parent, Visit&& visit) {
    for (const json& o : objects) {
        std::string path = parent + "/" + o.value("name", "");
        visit(path, o);
        if (o.contains("children")) eachObject(o["children"], path, visit);
    }
}

const json* componentOf(const json& o, const std::string& type) {
    if (!o.contains("components")) return nullptr;
    for (const json& c : o["components"])
        if (c.value("type", "") == type) return &c;
    return nullptr;
}

}  // namespace

TEST(TextFits, EveryLabelStaysOnOneLine) {
    ASSERT_TRUE(uiFont().loaded());
    int labels = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(TORVANE_SOURCE_DIR) + "/content/scenes")) {
        if (entry.path().extension() != ".json") continue;
        std::string scene = entry.path().stem().string();
        eachObject(readScene(scene)["objects"], "", [&](const std::string& path, const json& o) {
            const json* t = componentOf(o, "Text");
            // A single word is never wrapped: it stays centred on its label.
            if (!t || t->value("text", "").find(' ') == std::string::npos) return;
            ++labels;
            float box = (*t)["size"][0].get<float>();
            float width = drawnWidth((*t)["text"], t->value("fontSize", 14.0f));
            EXPECT_LE(width, box) << scene << path << ": \"" << (*t)["text"].get<std::string>()
                                  << "\" is " << width << " wide in a " << box << " box";
        });
    }
    EXPECT_GT(labels, 0) << "no scene with a label of several words found";
}

TEST(TextFits, ObjectiveCardLinesInsideTheCardAtEveryLevel) {
    ASSERT_TRUE(uiFont().loaded());
    float cardWidth = 0;
    std::vector<std::pair<std::string, float>> lineFonts;  // line name, font size
    eachObject(readScene("MainLevel")["objects"], "", [&](const std::string& path, const json& o) {
        if (path.ends_with("/ObjectiveCard")) cardWidth = (*componentOf(o, "Image"))["size"][0];
        if (path.find("/ObjectiveCard/") == std::string::npos) return;
        if (const json* t = componentOf(o, "Text"))
            lineFonts.push_back({o["name"], t->value("fontSize", 14.0f)});
    });
    ASSERT_GT(cardWidth, 0) << "MainLevel has no ObjectiveCard panel";
    auto fontOf = [&](const std::string& name) {
        for (auto& [n, size] : lineFonts)
            if (n == name) return size;
        ADD_FAILURE() << "the card has no line " << name;
        return 0.0f;
    };
    const float room = cardWidth - 2 * kCardMargin;
    for (int level = 1; level <= kLevelCount; ++level) {
        ObjectiveCard::Lines l = ObjectiveCard::linesFor(
            level, LevelTargetmanager::TargetFor(level, 0), TimeManager::LimitFor(level), level);
        for (auto [name, text] : {std::pair{"Title", l.title},
                                  {"Goal", l.goal},
                                  {"Clock", l.clock},
                                  {"KillPath", l.killPath}}) {
            float width = drawnWidth(text, fontOf(name));
            EXPECT_LE(width, room) << "level " << level << ", " << name << ": \"" << text
                                   << "\" is " << width << " wide on a card with " << room;
        }
    }
}
