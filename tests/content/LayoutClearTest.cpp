// What a player reads stays readable: panels, headings and labels that show
// together do not cover one another (a text by the box its glyphs take with
// the window's font, an image by its rectangle), and the level's top bar
// keeps its read-outs legible over the brightest and the darkest view.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "UiFont.h"
#include "platform/render/Font.h"
#include "platform/render/UiBatch.h"

using nlohmann::json;

namespace {

struct Rect {
    float x0, y0, x1, y1;
    bool overlaps(const Rect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "[" << r.x0 << ".." << r.x1 << " x " << r.y0 << ".." << r.y1 << "]";
}

// One object of a scene as the canvas places it: its position and scale
// with its parents', and its own content.
struct Placed {
    float x = 0, y = 0, sx = 1, sy = 1;
    const json* object = nullptr;
    std::vector<const json*> imagesAbove;  // its own Image and its parents', outermost first
};

const json* componentOf(const json& o, const std::string& type) {
    if (!o.contains("components")) return nullptr;
    for (const json& c : o["components"])
        if (c.value("type", "") == type) return &c;
    return nullptr;
}

void place(const json& objects, const std::string& parentPath, const Placed& parent,
           std::multimap<std::string, Placed>& out) {
    for (const json& o : objects) {
        std::string path = parentPath + "/" + o.value("name", "");
        Placed p = parent;
        p.object = &o;
        if (o.contains("position")) {
            p.x += parent.sx * o["position"][0].get<float>();
            p.y += parent.sy * o["position"][1].get<float>();
        }
        if (o.contains("scale")) {
            p.sx *= o["scale"][0].get<float>();
            p.sy *= o["scale"][1].get<float>();
        }
        if (const json* image = componentOf(o, "Image")) p.imagesAbove.push_back(image);
        out.emplace(path, p);
        if (o.contains("children")) place(o["children"], path, p, out);
    }
}

struct Scene {
    json doc;
    std::multimap<std::string, Placed> objects;
};

const Scene& scene(const std::string& name) {
    static std::map<std::string, Scene> loaded;
    auto [it, fresh] = loaded.try_emplace(name);
    if (fresh) {
        std::ifstream in(std::string(TORVANE_SOURCE_DIR) + "/content/scenes/" + name + ".json");
        it->second.doc = json::parse(in);
        place(it->second.doc["objects"], "", Placed{}, it->second.objects);
    }
    return it->second;
}

// The rectangle an object covers: its image's, else its text's glyphs
// (as the UI lays a label out: centred, or from the left edge of its box).
// `swell` scales it about its centre, for an element that pulses.
std::optional<Rect> coverOf(const Placed& p, float swell = 1) {
    float w = 0, h = 0, cx = p.x, cy = p.y;
    if (const json* image = componentOf(*p.object, "Image")) {
        w = image->at("size")[0].get<float>() * p.sx;
        h = image->at("size")[1].get<float>() * p.sy;
    } else if (const json* text = componentOf(*p.object, "Text")) {
        float px = std::max(text->value("fontSize", 14.0f), tv::UiBatch::kMinFontSize) * p.sy;
        w = uiFont().width(tv::Font::decodeUtf8(text->value("text", "")), px);
        h = uiFont().ascent(px) - uiFont().descent(px);
        if (text->value("align", std::string("center")) == "left")
            cx = p.x - text->at("size")[0].get<float>() * p.sx / 2 + w / 2;
    } else {
        return std::nullopt;
    }
    w *= swell;
    h *= swell;
    return Rect{cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2};
}

struct Apart {
    const char* scene;
    const char* what;  // what shows at once, for the message
    const char* a;
    std::vector<const char*> others;
    float swell = 1;  // of the others
};

}  // namespace

TEST(LayoutClear, WhatShowsTogetherDoesNotOverlap) {
    ASSERT_TRUE(uiFont().loaded());
    const std::vector<const char*> menuWords = {
        "/Canvas/Title/Text",     "/Canvas/Title/Shadow",    "/Canvas/Title/Sub",
        "/Canvas/SoundButton",    "/Canvas/QuitButton",      "/Canvas/PlayButton",
        "/Canvas/SettingsButton", "/Canvas/AllLevelsButton", "/Canvas/MoreButton"};
    const std::vector<Apart> cases = {
        {"Menu", "the settings panel", "/Canvas/RightPopup/SettingsCanvasObj", menuWords},
        {"Menu", "the more-games panel", "/Canvas/RightPopup/MoreCanvasObj", menuWords},
        // The GO! badge on PLAY swells and shrinks: at its largest it is
        // about 1.6 times its resting size.
        {"Menu",
         "the settings panel",
         "/Canvas/RightPopup/SettingsCanvasObj",
         {"/Canvas/PlayButton/Badge"},
         1.6f},
        {"Menu",
         "the more-games panel",
         "/Canvas/RightPopup/MoreCanvasObj",
         {"/Canvas/PlayButton/Badge"},
         1.6f},
        {"Menu",
         "the card strip's heading",
         "/Canvas/LvlSelArrows/Hint",
         {"/Canvas/Title/Text", "/Canvas/Title/Shadow", "/Canvas/Title/Sub",
          "/Canvas/LvlSelArrows/CloseStrip"}},
        {"Menu",
         "the card strip's tip",
         "/Canvas/LvlSelArrows/Tip",
         {"/Canvas/PlayButton", "/Canvas/SettingsButton", "/Canvas/AllLevelsButton",
          "/Canvas/MoreButton"}},
        {"Menu",
         "the locked-level hint",
         "/Canvas/LockedHint",
         {"/Canvas/Levels/Level1", "/Canvas/LvlSelArrows/Tip"}},
        {"LevelSelection",
         "the locked-level hint",
         "/Canvas/LockedHint",
         {"/Canvas/Title/Text", "/Canvas/Title/Shadow", "/Canvas/Levels/Level1"}},
        {"Menu1",
         "the about card",
         "/Canvas/AboutPanel/Card",
         {"/Canvas/Title/Text", "/Canvas/Title/Shadow", "/Canvas/About", "/Canvas/Options",
          "/Canvas/MoreGames"}},
        {"Options",
         "the graphics button",
         "/Canvas/GraphicsBtn",
         {"/Canvas/HomeBtn", "/Canvas/MusicBtn", "/Canvas/MoreBtn", "/Canvas/ControlSizeBtn",
          "/Canvas/HandBtn", "/Canvas/LookBtn", "/Canvas/VibrationBtn", "/Canvas/Steering",
          "/Canvas/Arrows"}},
        {"MainLevel",
         "the FORM label",
         "/HUD/FormUI/FormLabel",
         {"/HUD/FormUI/RobotMark", "/HUD/FormUI/RobotBtn", "/HUD/MiniMapFrame/MiniMap/Disc"}},
    };
    for (const Apart& c : cases) {
        const auto& objects = scene(c.scene).objects;
        auto a = objects.find(c.a);
        std::optional<Rect> ra;
        if (a != objects.end()) ra = coverOf(a->second);
        if (!ra) {
            ADD_FAILURE() << c.scene << ": " << c.what << " " << c.a << " is missing or empty";
            continue;
        }
        for (const char* other : c.others) {
            auto b = objects.find(other);
            std::optional<Rect> rb;
            if (b != objects.end()) rb = coverOf(b->second, c.swell);
            if (!rb) {
                ADD_FAILURE() << c.scene << ": " << other << " is missing or empty";
                continue;
            }
            EXPECT_FALSE(ra->overlaps(*rb)) << c.scene << ": " << c.what << " " << c.a << " " << *ra
                                            << " covers " << other << " " << *rb;
        }
    }
}

namespace {

using Colour = std::array<float, 3>;

// Relative luminance of a display colour (sRGB, 0..1).
float luminance(const Colour& c) {
    float l[3];
    for (int i = 0; i < 3; ++i)
        l[i] = c[i] <= 0.04045f ? c[i] / 12.92f : std::pow((c[i] + 0.055f) / 1.055f, 2.4f);
    return 0.2126f * l[0] + 0.7152f * l[1] + 0.0722f * l[2];
}

float contrast(const Colour& a, const Colour& b) {
    float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Colour over(const json& rgba, const Colour& under) {
    float alpha = rgba[3].get<float>();
    Colour out;
    for (int i = 0; i < 3; ++i) out[i] = alpha * rgba[i].get<float>() + (1 - alpha) * under[i];
    return out;
}

}  // namespace

// Small text wants a contrast of 4.5 to 1 with what is behind it; the view
// behind the bar can be anything from the sky's white to a dark wall.
TEST(LayoutClear, TopBarReadOutsReadOverAnyView) {
    const auto& objects = scene("MainLevel").objects;
    auto bar = objects.find("/HUD/TopBar");
    ASSERT_NE(bar, objects.end()) << "MainLevel has no /HUD/TopBar";
    Rect barRect = *coverOf(bar->second);
    const json& barColour = componentOf(*bar->second.object, "Image")->at("color");
    int readOuts = 0;
    for (const auto& [path, p] : objects) {
        const json* text = componentOf(*p.object, "Text");
        if (!text || path.rfind("/HUD/", 0) != 0) continue;
        if (p.x < barRect.x0 || p.x > barRect.x1 || p.y < barRect.y0 || p.y > barRect.y1) continue;
        ++readOuts;
        const json& ink = text->at("color");
        for (Colour view : {Colour{1, 1, 1}, Colour{0, 0, 0}}) {
            Colour behind = over(barColour, view);
            for (const json* image : p.imagesAbove) behind = over(image->at("color"), behind);
            Colour drawn = over(ink, behind);
            EXPECT_GE(contrast(drawn, behind), 4.5f)
                << path << " \"" << text->value("text", "") << "\" over a view of " << view[0];
        }
    }
    EXPECT_GT(readOuts, 0) << "no text on the top bar";
}

// The minimap swings round its centre: each of its fixed marks (the roads,
// the harbour, the tower) stays inside the disc at any angle.
TEST(LayoutClear, MinimapMarksStayOnTheDisc) {
    const std::string map = "/HUD/MiniMapFrame/MiniMap";
    const auto& objects = scene("MainLevel").objects;
    auto disc = objects.find(map + "/Disc");
    ASSERT_NE(disc, objects.end()) << "MainLevel has no " << map << "/Disc";
    Rect d = *coverOf(disc->second);
    float radius = (d.x1 - d.x0) / 2, cx = (d.x0 + d.x1) / 2, cy = (d.y0 + d.y1) / 2;
    for (const char* mark : {"/RoadV", "/RoadH", "/Water", "/Tower"}) {
        bool found = false;
        for (auto it = objects.lower_bound(map + mark); it != objects.end(); ++it) {
            if (it->first.rfind(map + mark, 0) != 0) break;
            found = true;
            Rect r = *coverOf(it->second);
            float far = std::hypot(std::max(std::abs(r.x0 - cx), std::abs(r.x1 - cx)),
                                   std::max(std::abs(r.y0 - cy), std::abs(r.y1 - cy)));
            EXPECT_LE(far, radius) << it->first << " " << r << " reaches " << far
                                   << " from the centre of a disc of radius " << radius;
        }
        EXPECT_TRUE(found) << "the minimap has no " << mark;
    }
}

// The task's distance follows its marker or arrow about the screen, its
// centre kept inside the pointer's LabelMin..LabelMax: anywhere in there, a
// long distance ("9999 M") stays clear of the controls on the right, those
// of every form.
TEST(LayoutClear, TaskDistanceStaysClearOfTheControls) {
    ASSERT_TRUE(uiFont().loaded());
    const auto& objects = scene("MainLevel").objects;
    auto label = objects.find("/HUD/TaskDistance");
    auto hud = objects.find("/HUD");
    ASSERT_NE(label, objects.end()) << "MainLevel has no /HUD/TaskDistance";
    ASSERT_NE(hud, objects.end());
    const json* pointer = componentOf(*hud->second.object, "TaskPointer");
    ASSERT_TRUE(pointer && pointer->contains("LabelMax"))
        << "the HUD's TaskPointer has no LabelMax";
    const json* text = componentOf(*label->second.object, "Text");
    ASSERT_TRUE(text);
    float px = std::max(text->value("fontSize", 14.0f), tv::UiBatch::kMinFontSize);
    float w = uiFont().width(tv::Font::decodeUtf8("9999 M"), px);
    float h = uiFont().ascent(px) - uiFont().descent(px);
    const json& lo = pointer->at("LabelMin");
    const json& hi = pointer->at("LabelMax");
    float x = hi[0].get<float>();
    for (float y = lo[1].get<float>(); y <= hi[1].get<float>(); y += 10) {
        Rect r{x - w / 2, y - h / 2, x + w / 2, y + h / 2};
        for (const char* control :
             {"/HUD/FormUI/FormLabel", "/HUD/FormUI/RobotMark", "/HUD/FormUI/BusMark",
              "/HUD/FormUI/FlightMark", "/HUD/MiniMapFrame/MiniMap/Disc", "/HUD/CommonUI/FireBtn",
              "/HUD/CommonUI/misiileBtn", "/HUD/TopBar", "/HUD/Up", "/HUD/down",
              "/HUD/Mobile_UI/Accelerate"}) {
            auto c = objects.find(control);
            ASSERT_NE(c, objects.end()) << "MainLevel has no " << control;
            Rect rc = *coverOf(c->second);
            EXPECT_FALSE(r.overlaps(rc))
                << "the distance " << r << " covers " << control << " " << rc;
        }
    }
}

// The hint on a locked level sits on a band of its own: the longest thing it
// says ("complete level 49 first") stays on the band, clear of its round ends.
TEST(LayoutClear, LockedHintFitsItsBand) {
    ASSERT_TRUE(uiFont().loaded());
    for (const char* name : {"Menu", "LevelSelection"}) {
        const auto& objects = scene(name).objects;
        auto hint = objects.find("/Canvas/LockedHint");
        ASSERT_NE(hint, objects.end()) << name << " has no /Canvas/LockedHint";
        const json& o = *hint->second.object;
        const json* band = componentOf(o, "Image");
        const json* text = componentOf(o, "Text");
        ASSERT_TRUE(band && text) << name << ": the hint needs its band and its text";
        float px = std::max(text->value("fontSize", 14.0f), tv::UiBatch::kMinFontSize);
        float width = uiFont().width(tv::Font::decodeUtf8("complete level 49 first"), px);
        float room = band->at("size")[0].get<float>() - band->at("size")[1].get<float>();
        EXPECT_LE(width, room) << name << ": the hint is " << width << " wide on a band with "
                               << room;
    }
}
