// Content files are checked against the registered components: every
// error names the file, the object path and the field, and nothing loads.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>

#include "platform/ui/Ui.h"
#include "support/Fixture.h"

using namespace tv;

namespace {

// Checks how scene content is matched against registered components, from single fields up to the
// exit status of the program. Holder has a field for each kind of value or reference, and the
// tests register it under that name before loading. Bad scenes must give one error and leave the
// engine's roots as they were, while a good one must resolve every reference. Later tests write
// real scene files, first to reload them after changes and then to run the program on broken ones.
class Holder : public Component {
  public:
    // The names given here are the only ones that content may use: "cuont" is refused as an
    // unknown field, and "Stop" as an operation that no component offers.
    static void describe(Schema<Holder>& s) {
        s.field("count", &Holder::count)
            .field("speed", &Holder::speed)
            .field("target", &Holder::target)
            .field("points", &Holder::points)
            .field("shot", &Holder::shot)
            .field("image", &Holder::image)
            .field("click", &Holder::click)
            .op("Go", &Holder::Go);
    }
    // Does nothing; it is here so that a binding has an operation to name.
    void Go() {}
    int count = 0;
    float speed = 0;
    ObjectRef target;
    std::vector<ObjectRef> points;
    TemplateRef shot;
    // Stricter than an ObjectRef: the object at the path must exist and also have an Image.
    Ref<Image> image;
    Binding click;
};

struct BadCase {
    const char* what;
    // One or more component objects as JSON text, without the brackets of the list, which the test
    // adds.
    const char* components;  // on object /Root/Child
    const char* expected;    // part of the one error
};

class ContentErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(ContentErrors, NameFileObjectAndFieldAndLoadNothing) {
    EngineFixture f;
    f.engine.registry().add<Holder>("Holder");
    // A template that does exist, so the "missing template" case fails for its name and not
    // because there are none at all.
    f.addTemplate("Shot", R"({"name": "Shot"})");
    std::string scene = std::string(R"({"objects": [{"name": "Root", "children": [
        {"name": "Child", "components": [)") +
                        GetParam().components + "]}]}]}";
    std::vector<std::string> errors;
    EXPECT_FALSE(f.engine.loadSceneFromJson("Broken", Json::parse(scene), &errors));
    // Exactly one: a single mistake must not set off further errors.
    ASSERT_EQ(errors.size(), 1u) << GetParam().what;
    EXPECT_NE(errors[0].find("scenes/Broken.json: /Root/Child"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(GetParam().expected), std::string::npos) << errors[0];
    EXPECT_TRUE(f.engine.roots().empty());
}

// Each row has one fault in otherwise valid content. In the list case "/Root" resolves and only
// "/Gone" is reported; for "image" the path is good but /Root has no Image; for "click" the target
// has a Holder, which offers "Go" and not "Stop".
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentErrors,
    ::testing::Values(
        BadCase{"unknown component", R"({"type": "Nope"})", "unknown component \"Nope\""},
        BadCase{"unknown field", R"({"type": "Holder", "cuont": 1})", "no field \"cuont\""},
        BadCase{"wrong type", R"({"type": "Holder", "count": "three"})",
                "Holder.count: expected an integer"},
        BadCase{"float for int", R"({"type": "Holder", "count": 1.5})",
                "Holder.count: expected an integer"},
        BadCase{"dangling reference", R"({"type": "Holder", "target": "/Root/Nobody"})",
                "Holder.target: no object at path '/Root/Nobody'"},
        BadCase{"dangling in a list", R"({"type": "Holder", "points": ["/Root", "/Gone"]})",
                "Holder.points: no object at path '/Gone'"},
        BadCase{"missing template", R"({"type": "Holder", "shot": "Nope"})", "no template 'Nope'"},
        BadCase{"component ref without the component", R"({"type": "Holder", "image": "/Root"})",
                "lacks the component"},
        BadCase{"binding to an unknown operation",
                R"({"type": "Holder", "click": {"target": "/Root/Child", "op": "Stop"}})",
                "no component with operation 'Stop'"}));

// The references point up to a parent, across to a sibling and, in "click", back to the object
// itself, so they can only be resolved with the whole tree in view.
TEST(Content, GoodSceneResolvesPathsListsTemplatesAndBindings) {
    EngineFixture f;
    f.engine.registry().add<Holder>("Holder");
    f.addTemplate("Shot", R"({"name": "Shot"})");
    ASSERT_TRUE(f.load(R"({"objects": [
        {"name": "Root", "position": [1, 2, 3], "rotation": [0, 90, 0], "children": [
            {"name": "Img", "components": [{"type": "Image", "color": [1, 0, 0]}]},
            {"name": "Child", "components": [{"type": "Holder", "count": 3, "speed": 2.5,
                "target": "/Root", "points": ["/Root/Img", "/Root"], "shot": "Shot",
                "image": "/Root/Img", "click": {"target": "/Root/Child", "op": "Go"}}]}]}]})"));
    Holder& h = f.comp<Holder>("/Root/Child");
    EXPECT_EQ(h.count, 3);
    EXPECT_FLOAT_EQ(h.speed, 2.5f);
    EXPECT_EQ(h.target->name(), "Root");
    ASSERT_EQ(h.points.size(), 2u);
    EXPECT_EQ(h.points[0]->name(), "Img");
    EXPECT_EQ(h.shot.name, "Shot");
    // The content gives three colour numbers, and the missing alpha becomes opaque.
    EXPECT_FLOAT_EQ(h.image->color.a, 1.0f);
    EXPECT_EQ(h.click.op, "Go");
    // Rotation is written in degrees; the tolerance allows for rounding when the angle is read
    // back.
    EXPECT_NEAR(f.obj("/Root").eulerAngles().y, 90, 1e-3);
}

// A scene read again soon after its first read is not parsed again, but a
// file that changed in between is read as it is now, and a broken one is
// refused even when the last good text is still kept.
TEST(Content, SceneLoadedAgainIsReadAsTheFileIsNow) {
    std::string dir = testing::TempDir() + "/tv-reload";
    std::filesystem::create_directories(dir + "/scenes");
    // Replaces the whole file, and the stream is closed on return, so the next load sees the full
    // text.
    auto write = [&](const char* text) { std::ofstream(dir + "/scenes/Level.json") << text; };
    tv::EngineOptions options;
    options.contentDir = dir;
    EngineFixture f(options);
    // Every name is followed by a space, hence "B C " with one at the end.
    auto rootNames = [&] {
        std::string names;
        for (tv::Object* r : f.engine.roots()) names += r->name() + " ";
        return names;
    };
    write(R"({"objects": [{"name": "A"}]})");
    ASSERT_TRUE(f.engine.loadSceneNow("Level"));
    EXPECT_EQ(rootNames(), "A ");
    f.frame();
    // The file is unchanged here. The checks look at the resulting scene only, so they hold
    // whether or not the kept text was used.
    ASSERT_TRUE(f.engine.loadSceneNow("Level"));
    EXPECT_EQ(rootNames(), "A ");
    write(R"({"objects": [{"name": "B"}, {"name": "C"}]})");
    ASSERT_TRUE(f.engine.loadSceneNow("Level"));
    EXPECT_EQ(rootNames(), "B C ");
    // Cut off after the comma, so it cannot be parsed.
    write(R"({"objects": [{"name": "B"}, )");
    std::vector<std::string> errors;
    EXPECT_FALSE(f.engine.loadSceneNow("Level", &errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Level.json: line 1"), std::string::npos) << errors[0];
    // A failed load leaves the running scene in place.
    EXPECT_EQ(rootNames(), "B C ");
    write(R"({"objects": [{"name": "B"}, {"name": "C"}]})");
    f.frames(200);  // long after the load: read from the file afresh
    ASSERT_TRUE(f.engine.loadSceneNow("Level"));
    EXPECT_EQ(rootNames(), "B C ");
}

TEST(Content, ProgramExitsWithStatusTwoOnABrokenScene) {
    std::string dir = testing::TempDir() + "/tv-content";
    std::filesystem::create_directories(dir + "/scenes");
    // Boot.json is valid JSON with an unknown component and Bad.json is not JSON at all, so the
    // program meets both kinds of failure.
    std::ofstream(dir + "/scenes/Boot.json")
        << R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})";
    std::ofstream(dir + "/scenes/Bad.json") << "{ not json";
    for (const char* scene : {"Boot", "Bad"}) {
        // The shell sets the content directory for this one run and sends both output streams to
        // out.txt, where the message is looked for.
        std::string cmd = "TORVANE_CONTENT=" + dir + " " + TORVANE_BINARY +
                          " --headless --frames 1 --store " + dir + "/s.sqlite --scene " + scene +
                          " >" + dir + "/out.txt 2>&1";
        int rc = std::system(cmd.c_str());
        // The exit status has a meaning only if the process ended normally, so this must hold
        // before it is read.
        ASSERT_TRUE(WIFEXITED(rc));
        EXPECT_EQ(WEXITSTATUS(rc), 2) << scene;
        std::ifstream out(dir + "/out.txt");
        std::string text((std::istreambuf_iterator<char>(out)), {});
        EXPECT_NE(text.find(std::string("scenes/") + scene + ".json"), std::string::npos) << text;
    }
}

}  // namespace
