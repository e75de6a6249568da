#pragma once
// Touches and keys read from a script file (--script), fed into the same path as the mouse and
// the keyboard. One event per line:
//
//   FRAME down X Y      press at (X, Y)
//   FRAME move X Y      move the pointer to (X, Y)
//   FRAME up X Y        release at (X, Y)
//   FRAME key back      the back key
//
// FRAME is the number of frames already run when the event arrives (0: before the first frame);
// the events of one frame arrive between that frame and the next, in file order, and FRAME never
// goes down from one line to the next. X and Y are screen pixels of the 480 x 800 screen, where
// the logical stage lies when it fills the screen. Blank lines and lines starting with '#' are
// skipped.
#include <cstdint>
#include <string>
#include <vector>

namespace platform::runtime {

struct ScriptEvent {
    enum class Kind { Down, Move, Up, Back };
    int64_t frame = 0;
    Kind kind = Kind::Down;
    double x = 0, y = 0;
    int line = 0;
};

class ScriptedInput {
public:
    // Throws std::runtime_error "source:line: ..." for the first bad line.
    static ScriptedInput parse(const std::string& text, const std::string& sourceName);
    static ScriptedInput load(const std::string& path);

    // The events of a frame, in file order; each is handed out once.
    std::vector<ScriptEvent> take(int64_t framesRun);
    bool finished() const { return next_ >= events_.size(); }
    const std::vector<ScriptEvent>& events() const { return events_; }

private:
    std::vector<ScriptEvent> events_;
    size_t next_ = 0;
};

}  // namespace platform::runtime
