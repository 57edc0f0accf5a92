// A recorded play: the store the run started with, its first scene, and
// for each frame the input the engine saw and the frame's time step, so a
// replay steps the same engine through the same frames to the same state.
//
// What is recorded is what reaches the engine from outside, in the order it
// arrived: the front end's keys, mouse, fingers, axes and buttons (through
// the InputBridge), the screen's size, a lost focus, and the scripted
// actions of a headless run. Everything else (the game's own logic, time,
// physics) follows from those and the frame steps.
//
// The file is text, one record a line, so it can be read, diffed and cut by
// hand; every float is written as the hex of its bits, so nothing is lost:
//
//   torvane-recording 1            format version
//   build BUILD-ID                 the build that made it (see buildId())
//   scene NAME                     the first scene
//   i KEY VALUE | t KEY TEXT       the store at the start (TEXT %-escaped)
//   frames
//   k NAME 0|1                     a key up or down
//   m d|m|u X Y                    the mouse (canvas pixels)
//   f FINGER d|m|u X Y             a finger, by the front end's id for it
//   a NAME VALUE | b NAME 0|1      a pad's axis or button
//   s W H 0|1                      the screen's size and full-screen flag
//   L                              the focus was lost before this frame
//   S LINE VERB ARGS...            a scripted action (LINE: its script line)
//   R TEXT                         a problem report was saved: where it went
//   F DT [N]                       the frame (N frames with no input) ran
//   end FRAMES                     the last line: how many frames in all
//   # ...                          a note, anywhere after the first line
//
// Bounds: a file of at most kMaxBytes is read; a run records whole frames
// until its text reaches kMaxBytes, then stops recording with a log line
// (at the rates measured, that is hours of play). A file from another
// build, of another version, cut short or damaged is refused with the
// byte offset and line of the fault: a replay never guesses.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/ui/Input.h"

namespace tv {

inline constexpr std::size_t kMaxRecordingBytes = 48u << 20;

// The build's identity: the source it was built from (the commit and a hash
// of any uncommitted change), the same for the desktop and browser builds of
// one tree.
std::string buildId();

// One thing that reached the engine before a frame.
struct RecordedInput {
    enum class Kind : std::uint8_t {
        Key,
        Mouse,
        Finger,
        Axis,
        Button,
        Screen,
        FocusLost,
        Script,
        Report
    };
    Kind kind = Kind::Key;
    std::string name;  // key, axis or button name; the script's words; a report's place
    PointerEvent::Kind pointer = PointerEvent::Kind::Down;
    std::int64_t finger = 0;
    float x = 0, y = 0;         // canvas position; an axis value in x
    bool down = false;          // key or button held; full screen
    int width = 0, height = 0;  // screen
    int line = 0;               // a scripted action's line in its script
};

// A frame with its input, or a run of `count` frames with none.
struct RecordedFrame {
    float dt = 0;
    long count = 1;
    std::vector<RecordedInput> inputs;
};

struct Recording {
    std::string build;
    std::string scene;
    std::vector<std::pair<std::string, std::variant<std::int32_t, std::string>>> store;
    std::vector<RecordedFrame> frames;
    long frameCount() const;
};

// Reads a whole recording; false with "offset N (line L): why" in error.
bool parseRecording(const std::string& text, Recording& out, std::string& error);

// Writes a recording as it happens: the head at the start of the run, then
// input and frames. text() is a whole file at any moment.
class Recorder {
  public:
    void start(
        const std::string& scene,
        const std::vector<std::pair<std::string, std::variant<std::int32_t, std::string>>>& store);
    bool recording() const { return on_; }
    void input(const RecordedInput& in);
    void frame(float dt);
    // The file as it stands: everything so far and the closing line.
    std::string text() const;
    long frames() const { return frames_; }
    // True once the bound stopped the recording.
    bool full() const { return full_; }

  private:
    void flushRun();
    bool on_ = false;
    bool full_ = false;
    std::string text_;
    std::string pending_;  // this frame's input lines
    long frames_ = 0;
    std::uint32_t runBits_ = 0;  // a run of frames with no input and one step
    long runLength_ = 0;
};

}  // namespace tv
