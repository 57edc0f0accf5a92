// Content that would hang, crash or poison the game is refused with a
// message naming the file: templates that multiply without end, nesting
// past the reader's bound, broken template files, numbers out of range.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "platform/content/ContentBuilder.h"
#include "platform/content/JsonText.h"
#include "support/Fixture.h"

using namespace tv;

namespace {

// Feeds the engine content that is too deep, too large or out of range and checks that it is
// refused with one short message. Holder is a component with one field of each kind the tests
// need; a test registers it with its own engine before loading a scene that uses it. Some tests
// call the text reader directly, while others hand JSON to the scene loader or go through both.
// Values at the ends of the ranges are loaded too, so that the limits are not too tight.
class Holder : public Component {
  public:
    // Ties each JSON field name to a member, whose type decides the check: "count" must be an
    // integer, "speed" a number in range, and "shot" the name of a template.
    static void describe(Schema<Holder>& s) {
        s.field("count", &Holder::count)
            .field("speed", &Holder::speed)
            .field("shot", &Holder::shot);
    }
    int count = 0;
    float speed = 0;
    TemplateRef shot;
};

struct TemplateCase {
    const char* what;
    // Pairs of name and JSON text. The scene includes the first one, and the others are reached
    // only through it, so their order matters.
    std::vector<std::pair<std::string, std::string>> templates;
    const char* expected;
};

// Ten copies of the next level, five levels deep: 10^5 objects.
std::vector<std::pair<std::string, std::string>> fanOut() {
    std::vector<std::pair<std::string, std::string>> out;
    for (int level = 0; level < 5; ++level) {
        std::string children;
        for (int i = 0; i < 10; ++i) {
            // The comma goes before every entry but the first, as JSON allows none at the end of a
            // list.
            children += std::string(i ? ", " : "") + R"({"template": "L)" +
                        std::to_string(level + 1) + R"("})";
        }
        out.push_back(
            {"L" + std::to_string(level), R"({"name": "N", "children": [)" + children + "]}"});
    }
    // Ends the chain, as L4 includes L5. No template here includes itself, so only the count of
    // objects can stop the build.
    out.push_back({"L5", R"({"name": "Leaf"})"});
    return out;
}

class TemplateLimits : public testing::TestWithParam<TemplateCase> {};

TEST_P(TemplateLimits, RefuseTheSceneWithOneError) {
    EngineFixture f;
    for (const auto& [name, json] : GetParam().templates) f.addTemplate(name, json);
    std::vector<std::string> errors;
    const std::string first = GetParam().templates.front().first;
    EXPECT_FALSE(f.engine.loadSceneFromJson(
        "Many", Json::parse(R"({"objects": [{"template": ")" + first + R"("}]})"), &errors));
    // One error even where a template includes itself twice: the first finding ends the matter
    // instead of being repeated for each copy.
    ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
    EXPECT_NE(errors[0].find(GetParam().expected), std::string::npos) << errors[0];
    // Nothing built before the refusal may stay behind in the scene.
    EXPECT_TRUE(f.engine.roots().empty());
}

// The text in brackets is the path of inclusion, so "A > B > A" means that A includes B, which
// includes A again.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateLimits,
    testing::Values(
        TemplateCase{"itself twice",
                     {{"Loop", R"({"name": "Loop", "children": [{"template": "Loop"},
                                                               {"template": "Loop"}]})"}},
                     "template 'Loop' includes itself (Loop > Loop)"},
        TemplateCase{"through another",
                     {{"A", R"({"name": "A", "children": [{"template": "B"}, {"template": "B"}]})"},
                      {"B", R"({"name": "B", "children": [{"template": "A"}]})"}},
                     "template 'A' includes itself (A > B > A)"},
        TemplateCase{"as its own base",
                     {{"Self", R"({"template": "Self", "name": "S"})"}},
                     "template 'Self' includes itself"},
        TemplateCase{"too many copies", fanOut(), "objects in one build (templates that include"}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "too many copies" becomes
        // "too_many_copies".
        std::string n = info.param.what;
        for (char& c : n)
            if (c == ' ') c = '_';
        return n;
    });

TEST(JsonReading, NestingIsBoundedAndErrorsHaveLineAndColumn) {
    struct Row {
        const char* what;
        std::string text;
        const char* expected;
    };
    // Columns count from 1. In the first row the 129th bracket is the first past the bound of 128.
    // In the second, 7 characters, 1000 brackets and 8 more put the stray bracket at 1016, and the
    // brackets inside the string do not count as nesting. "nope" starts at column 8 like "null"
    // and goes wrong at 9. Text cut short is reported one past its 13 characters. The last row
    // overflows a double, and its expected message has no position.
    const Row rows[] = {
        {"deep list", std::string(100000, '['), "x.json: line 1, column 129: nested more than 128"},
        {"deep in a string is text", "{\"a\": \"" + std::string(1000, '[') + "\", \"b\": ]}",
         "x.json: line 1, column 1016: not valid JSON"},
        {"broken second line", "{\"a\": 1,\n  \"b\": nope}", "x.json: line 2, column 9"},
        {"cut short", "{\"objects\": [", "x.json: line 1, column 14: not valid JSON"},
        {"beyond any number", "{\"a\": [0, 1e400]}", "x.json: not valid JSON"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Json j;
        std::string error;
        EXPECT_FALSE(readJsonText(row.text, "x.json", j, error));
        EXPECT_NE(error.find(row.expected), std::string::npos) << error;
        // The message must not carry the input along, which is up to 100000 characters long here.
        EXPECT_LT(error.size(), 300u);
    }
    Json j;
    std::string error;
    // A depth of 100 is within the bound and must be read, so the limit does not reject everything
    // nested.
    ASSERT_TRUE(readJsonText(std::string(100, '[') + std::string(100, ']'), "x.json", j, error))
        << error;
}

// A value shown in an error is cut short, however large or deep it is.
TEST(ContentValues, AreShownCutShortInErrors) {
    EngineFixture f;
    f.engine.registry().add<Holder>("Holder");
    Json deep = 1;
    // Written out in full this is 241 characters, 120 brackets on each side of the 1, already more
    // than the 200 allowed for the whole message.
    for (int i = 0; i < 120; ++i) deep = Json::array({deep});
    // Shallow but long, the opposite of the deep value: the cut has to work on length as well as
    // on depth.
    Json wide = Json::array();
    for (int i = 0; i < 100000; ++i) wide.push_back(i);
    for (const Json& value : {deep, wide}) {
        Json scene = {
            {"objects",
             {{{"name", "A"}, {"components", {{{"type", "Holder"}, {"count", value}}}}}}}};
        std::vector<std::string> errors;
        EXPECT_FALSE(f.engine.loadSceneFromJson("Big", scene, &errors));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("/A: Holder.count: expected an integer"), std::string::npos)
            << errors[0];
        EXPECT_LT(errors[0].size(), 200u) << errors[0];
    }
}

// An object named `name` with `count` components.
std::string crowdedObject(int count, const std::string& name = "A") {
    std::string list;
    for (int i = 0; i < count; ++i) list += std::string(i ? ", " : "") + R"({"type": "Holder"})";
    return R"({"name": ")" + name + R"(", "components": [)" + list + "]}";
}

// Each row is valid JSON whose value the engine must refuse. The block after the loop loads the
// largest values still allowed.
TEST(ContentValues, NonFiniteAndAbsurdValuesAreRefused) {
    struct Row {
        std::string object;  // the JSON of object /A
        const char* expected;
    };
    // 1e308 and 1e39 fit a double but not a float, where they would become infinite. 99999999999
    // is more than a 32-bit int holds, and 18446744073709551615 is the largest unsigned 64-bit
    // number, which would turn into -1 if simply cast to a signed type.
    const Row rows[] = {
        {R"({"name": "A", "position": [1e308, 0, 0]})", "/A: position: expected a number from"},
        {R"({"name": "A", "position": [0, 0, 200000]})", "/A: position: expected a number from"},
        {R"({"name": "A", "scale": [1, 1e5, 1]})", "/A: scale: expected a number from"},
        {R"({"name": "A", "rotation": [0, -1e9, 0]})", "/A: rotation: expected a number from"},
        {R"({"name": "A", "components": [{"type": "Holder", "speed": 1e39}]})",
         "/A: Holder.speed: expected a number from"},
        {R"({"name": "A", "components": [{"type": "Holder", "count": 99999999999}]})",
         "/A: Holder.count: expected an integer from"},
        {R"({"name": "A", "components": [{"type": "Holder", "count": 18446744073709551615}]})",
         "/A: Holder.count: expected an integer from"},
        {crowdedObject(65), "/A: more than 64 components on one object"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.object);
        EngineFixture f;
        f.engine.registry().add<Holder>("Holder");
        Json scene;
        std::string error;
        // The reader has to accept the text, so that the refusal below comes from the check of
        // values and not from parsing.
        ASSERT_TRUE(readJsonText(std::string(R"({"objects": [)") + row.object + "]}", "Odd.json",
                                 scene, error))
            << error;
        std::vector<std::string> errors;
        EXPECT_FALSE(f.engine.loadSceneFromJson("Odd", scene, &errors));
        ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
        EXPECT_NE(errors[0].find("scenes/Odd.json: "), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(row.expected), std::string::npos) << errors[0];
    }
    // The ends of the ranges load.
    EngineFixture f;
    f.engine.registry().add<Holder>("Holder");
    // Positions reach 100000 either way, while 200000 was refused above; 64 components pass where
    // 65 did not.
    EXPECT_TRUE(f.load(R"({"objects": [{"name": "A", "position": [-100000, 0, 100000],
        "components": [{"type": "Holder", "speed": -1e6, "count": 1000000000}]}, )" +
                       crowdedObject(64, "B") + "]}"));
    EXPECT_EQ(f.obj("/B").components().size(), 64u);
}

// A template file that is not JSON is named, with its line and column, by
// the scene that uses it.
TEST(TemplateFiles, ABrokenFileIsNamedWithItsLineAndColumn) {
    const std::string dir = testing::TempDir() + "/tv-broken-template";
    std::filesystem::create_directories(dir + "/templates");
    std::ofstream(dir + "/templates/PlayerMissile.json") << "{\"name\": \"M\",\n  oops}";
    EngineOptions options;
    options.contentDir = dir;
    EngineFixture f(options);
    f.engine.registry().add<Holder>("Holder");
    std::vector<std::string> errors;
    EXPECT_FALSE(f.engine.loadSceneFromJson(
        "MainLevel", Json::parse(R"({"objects": [{"name": "Gun", "components": [
            {"type": "Holder", "shot": "PlayerMissile"}]}]})"),
        &errors));
    ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
    // The single error carries both halves: which field of which object asked for the template,
    // and below, where the template file itself is broken.
    EXPECT_NE(errors[0].find("MainLevel.json: /Gun: Holder.shot: no template 'PlayerMissile'"),
              std::string::npos)
        << errors[0];
    EXPECT_NE(errors[0].find("templates/PlayerMissile.json: line 2, column 3"), std::string::npos)
        << errors[0];
}

}  // namespace
