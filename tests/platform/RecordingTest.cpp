// Recordings: what a run records reads back as the same input in the same
// frames, names with blanks and odd bytes survive, runs of quiet frames
// share a line, and a run that outgrows the bound stops recording whole
// frames and stays readable.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "platform/run/Recording.h"

using namespace tv;

namespace {

using K = RecordedInput::Kind;

// Sets just the fields that many kinds share. Pointer, finger, width, height and line keep the
// defaults of RecordedInput, so a test that needs them assigns them afterwards.
RecordedInput make(K kind, std::string name = {}, float x = 0, float y = 0, bool down = false) {
    RecordedInput in;
    in.kind = kind;
    in.name = std::move(name);
    in.x = x;
    in.y = y;
    in.down = down;
    return in;
}

// Floats are compared by their bit pattern, so a reading that is off by one rounding step fails,
// and so does a 0 that comes back as -0, which == would let pass.
std::uint32_t bits(float f) {
    std::uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

TEST(Recording, EveryKindOfInputReadsBackAsRecorded) {
    std::vector<RecordedInput> inputs = {
        make(K::Key, "Escape", 0, 0, true),
        make(K::Button, "Jump", 0, 0, false),
        make(K::Axis, "Mouse X", -0.1f),  // a name with a blank
        make(K::Mouse, {}, 640.25f, 359.999f),
        make(K::Finger, {}, -3.5f, 1e-7f),
        make(K::Screen),
        make(K::FocusLost),
        make(K::Script, "press Level%1\x01"),  // odd bytes in a word
        make(K::Report, "/home/a b/torvane-report-00000012.txt"),
        make(K::Report),  // one that could not be saved
    };
    // The indices below follow the order of the list above: 3 is the mouse, 4 the finger, 5 the
    // screen, 7 the script action. An entry inserted before them shifts these assignments onto the
    // wrong kinds.
    inputs[3].pointer = PointerEvent::Kind::Move;
    inputs[4].pointer = PointerEvent::Kind::Up;
    // This is -(2^53 + 1), which a double cannot hold. An id that passed through one would come
    // back ending in 992.
    inputs[4].finger = -9007199254740993LL;
    inputs[5].width = 2532;
    inputs[5].height = 1170;
    inputs[5].down = true;
    inputs[7].line = 12;

    Recorder r;
    // The store values sit at the edges: the smallest 32-bit integer, written as a subtraction
    // because 2147483648 does not fit an int, and a text with a blank, a percent sign and a
    // newline.
    r.start("Boot", {{"Level3", std::int32_t{-2147483647 - 1}}, {"Name", std::string("a b%\n")}});
    // Inputs go in before the frame call that closes their frame, so all ten are expected in
    // frames[0], with the step 0.0166.
    for (const auto& in : inputs) r.input(in);
    r.frame(0.0166f);
    r.frame(0.1f);
    Recording back;
    std::string error;
    ASSERT_TRUE(parseRecording(r.text(), back, error)) << error << "\n" << r.text();
    EXPECT_EQ(back.build, buildId());
    EXPECT_EQ(back.scene, "Boot");
    ASSERT_EQ(back.store.size(), 2u);
    EXPECT_EQ(std::get<std::int32_t>(back.store[0].second), -2147483647 - 1);
    EXPECT_EQ(std::get<std::string>(back.store[1].second), "a b%\n");
    ASSERT_EQ(back.frames.size(), 2u);
    EXPECT_EQ(bits(back.frames[0].dt), bits(0.0166f));
    EXPECT_EQ(bits(back.frames[1].dt), bits(0.1f));
    ASSERT_EQ(back.frames[0].inputs.size(), inputs.size());
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const RecordedInput &a = inputs[i], &b = back.frames[0].inputs[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(a.kind, b.kind);
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(bits(a.x), bits(b.x));
        // From here on a field is compared just for the kinds that use it. A field added to a kind
        // needs its own check here, or its loss goes unnoticed.
        if (a.kind == K::Mouse || a.kind == K::Finger) {
            EXPECT_EQ(bits(a.y), bits(b.y));
            EXPECT_EQ(a.pointer, b.pointer);
        }
        if (a.kind == K::Finger) {
            EXPECT_EQ(a.finger, b.finger);
        }
        if (a.kind == K::Key || a.kind == K::Button || a.kind == K::Screen) {
            EXPECT_EQ(a.down, b.down);
        }
        if (a.kind == K::Screen) {
            EXPECT_EQ(std::pair(a.width, a.height), std::pair(b.width, b.height));
        }
        if (a.kind == K::Script) {
            EXPECT_EQ(a.line, b.line);
        }
    }
}

TEST(Recording, QuietFramesShareALineUntilTheStepOrInputChanges) {
    Recorder r;
    r.start("Boot", {});
    // A thousand equal steps without input make one line with the count 1000. The key then ends
    // that run although the step stays the same, so the next frame gets its own line, without a
    // count. The change to 1/30 starts another with 5, and the end line gives the sum, 1000 + 1 +
    // 5 = 1006.
    for (int i = 0; i < 1000; ++i) r.frame(1.0f / 60);
    r.input(make(K::Key, "A", 0, 0, true));
    r.frame(1.0f / 60);
    for (int i = 0; i < 5; ++i) r.frame(1.0f / 30);
    const std::string text = r.text();
    EXPECT_NE(text.find("F 3c888889 1000\nk A 1\nF 3c888889\nF 3d088889 5\nend 1006\n"),
              std::string::npos)
        << text;
    Recording back;
    std::string error;
    ASSERT_TRUE(parseRecording(text, back, error)) << error;
    EXPECT_EQ(back.frameCount(), 1006);
}

TEST(Recording, ALongRunStopsAtTheBoundWithWholeFrames) {
    Recorder r;
    r.start("MainLevel", {});
    RecordedInput drag = make(K::Finger, {}, 100, 200);
    drag.pointer = PointerEvent::Kind::Move;
    long frames = 0;
    // The frame cap ends the loop if the recorder never reports itself full, and the assertion
    // after it then fails instead of the test hanging.
    while (!r.full() && frames < 10000000) {
        drag.x = static_cast<float>(frames % 1280);
        r.input(drag);
        // The step differs from the frame before (frames % 7 changes every time) and each frame
        // has an input, so no two frames can share a line and the text grows steadily towards the
        // bound.
        r.frame(0.016f + 1e-6f * static_cast<float>(frames % 7));
        ++frames;
    }
    ASSERT_TRUE(r.full());
    const std::string text = r.text();
    EXPECT_LE(text.size(), kMaxRecordingBytes);
    // The lower limit catches a recorder that gives up too early: it must come within 4096 bytes
    // of the bound.
    EXPECT_GT(text.size(), kMaxRecordingBytes - 4096);
    r.frame(0.016f);  // nothing more is taken
    EXPECT_EQ(r.text(), text);
    Recording back;
    std::string error;
    ASSERT_TRUE(parseRecording(text, back, error)) << error;
    EXPECT_EQ(back.frameCount(), r.frames());
    // The loop also counted the frame that did not fit, so the recorder's own count must be
    // smaller.
    EXPECT_LT(r.frames(), frames);
}

}  // namespace
