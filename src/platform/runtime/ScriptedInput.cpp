/*
 * Reads a script of touches and keys into a list of events, then hands them out frame by frame.
 * load reads the file and passes its text to parse, which checks every line before any event is
 * played, so a bad script fails as a whole. take moves a cursor through the list and relies on the
 * rising order of frames that parse enforces.
 */
#include "platform/runtime/ScriptedInput.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace platform::runtime {

namespace {

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

bool wholeNumber(const std::string& s, int64_t& out) {
    // The end pointer must reach the end of the word, so "3x" fails; a number too large for
    // int64_t fails through the error code.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && out >= 0;
}

bool realNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    // strtod also reads "inf" and "nan", and overflows to infinity; isfinite refuses all of them.
    return end == s.c_str() + s.size() && std::isfinite(out);
}

}  // namespace

ScriptedInput ScriptedInput::parse(const std::string& text, const std::string& sourceName) {
    ScriptedInput script;
    std::istringstream in(text);
    std::string line;
    int lineNumber = 0;
    int64_t lastFrame = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        // load opens the file in binary mode, so a line ending of CR LF leaves its CR here.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto w = words(line);
        if (w.empty() || w[0][0] == '#') continue;
        // Always throws, so the code after a failed check never runs; w[1], for one, is read only
        // once the size is known to be 2 or more.
        auto fail = [&](const std::string& why) {
            throw std::runtime_error(sourceName + ":" + std::to_string(lineNumber) + ": " + why + " in \"" + line +
                                     "\" (lines are: FRAME down|move|up X Y, or FRAME key back)");
        };
        ScriptEvent e;
        e.line = lineNumber;
        if (!wholeNumber(w[0], e.frame)) fail("FRAME must be a whole number, 0 or more");
        if (e.frame < lastFrame) fail("FRAME goes back from " + std::to_string(lastFrame));
        lastFrame = e.frame;
        if (w.size() < 2) fail("an event is missing");
        if (w[1] == "key") {
            if (w.size() != 3 || w[2] != "back") fail("the only key is back");
            e.kind = ScriptEvent::Kind::Back;
        } else {
            if (w[1] == "down")
                e.kind = ScriptEvent::Kind::Down;
            else if (w[1] == "move")
                e.kind = ScriptEvent::Kind::Move;
            else if (w[1] == "up")
                e.kind = ScriptEvent::Kind::Up;
            else
                fail("unknown event \"" + w[1] + "\"");
            if (w.size() != 4) fail("a pointer event needs X and Y");
            if (!realNumber(w[2], e.x) || !realNumber(w[3], e.y)) fail("X and Y must be numbers");
        }
        script.events_.push_back(e);
    }
    return script;
}

ScriptedInput ScriptedInput::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": cannot read the script");
    std::ostringstream s;
    s << in.rdbuf();
    return parse(s.str(), path);
}

// Takes everything up to framesRun, not just that frame, so an event whose frame was passed over
// still arrives. With events at frames 0, 3 and 3, take(0) gives one, take(1) none and take(3) the
// other two.
std::vector<ScriptEvent> ScriptedInput::take(int64_t framesRun) {
    std::vector<ScriptEvent> out;
    while (next_ < events_.size() && events_[next_].frame <= framesRun) out.push_back(events_[next_++]);
    return out;
}

}  // namespace platform::runtime
