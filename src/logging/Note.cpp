/*
 * Decides which notes may write and carries their messages to the output. The filter, the sinks
 * and the list of waiting notes are shared by the whole process, while each note keeps its own
 * shown flag so that a call only tests a bool. A message passes from the note to the current sink,
 * and the default sinks add the position and hand the line to the trace function. Notes may be
 * built before or after setTags().
 */
#include "logging/Note.h"

#include <algorithm>
#include <cstdio>

#include "logging/TolvaError.h"

namespace logging {

using lattix::util::EnumValue;
using lattix::util::Value;

LATTIX_ENUM_TYPE(TagState, "jp.tolva.logging.TagState");

LATTIX_ENUM_TYPE(CommonTag, "jp.tolva.logging.CommonTag");

namespace {

struct LoggerState {
    TagState::Index tagState = TagState::Yet;
    bool filterSet = false;
    std::vector<EnumValue> displayTags;
    std::vector<EnumValue> hideTags;
    // Notes built before the filter was set; they are evaluated when it is. A note removes itself
    // when it is destroyed, so the list never holds a dangling note.
    std::vector<Note*> waitInstances;
    bool allowTemporal = true;
    // Replacing a sink bypasses trace unless the new sink calls a default one; replacing trace
    // redirects both default sinks.
    Note::Sink logFunction = &Note::defaultLog;
    Note::Sink debugFunction = &Note::defaultDebug;
    std::function<void(const std::string&)> trace = [](const std::string& line) {
        std::fprintf(stderr, "%s\n", line.c_str());
    };
};

// Built on first use, so a note that is itself a static object can register during start-up. The
// state is then complete before that note is, and is destroyed after it.
LoggerState& state() {
    static LoggerState s;
    return s;
}

bool contains(const std::vector<EnumValue>& list, const EnumValue& v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// Gives for example "  Top.cpp:frame(12)", with the two blanks that separate it from the message.
std::string positionTail(const SourcePos& pos) {
    return "  " + pos.fileName + ":" + pos.methodName + "(" + std::to_string(pos.lineNumber) + ")";
}

}  // namespace

Note::Note(std::vector<EnumValue> tags) : localTags_(std::move(tags)) {
    tagsString_ = " <";
    for (size_t i = 0; i < localTags_.size(); ++i) {
        if (i) tagsString_ += ", ";
        tagsString_ += localTags_[i].name();
    }
    tagsString_ += ">";
    // Until a filter exists the note stays shown and waits for setTags() to evaluate it.
    if (state().tagState != TagState::Ready)
        state().waitInstances.push_back(this);
    else
        evaluateFilter();
}

Note::~Note() {
    auto& w = state().waitInstances;
    w.erase(std::remove(w.begin(), w.end(), this), w.end());
}

// An empty display list shows every note, and a hide tag beats a display tag: with display
// {Common} and hide {Debug}, a note tagged with both is hidden.
void Note::evaluateFilter() {
    const auto& s = state();
    bool shown = s.displayTags.empty();
    for (const auto& t : localTags_)
        if (contains(s.displayTags, t)) shown = true;
    for (const auto& t : localTags_)
        if (contains(s.hideTags, t)) shown = false;
    display_ = shown;
}

void Note::firstUseWarning(const Sink& sink, const SourcePos& pos) {
    if (state().tagState != TagState::Yet) return;
    // Set before the sink runs, so a sink that logs through a note itself does not trigger the
    // warning again.
    state().tagState = TagState::DisplayWarning;
    sink(Value("フィルター設定をする前にNoteが使われています。出力をフィルタリングするには、Note."
               "setTagsを使用してください。"),
         pos);
}

void Note::log(const Value& message, const SourcePos& pos) {
    if (!display_) return;
    // A copy, so the function being run stays alive even if it calls setDisplayFunction().
    Sink sink = state().logFunction;
    firstUseWarning(sink, pos);
    sink(Value("[Note]" + message.toString() + tagsString_), pos);
}

void Note::lazyLog(const std::function<Value()>& producer, const SourcePos& pos) {
    // Tested before the producer runs, so a hidden note does not pay for building its message.
    if (!display_) return;
    log(producer(), pos);
}

void Note::debug(const Value& message, const SourcePos& pos) {
    Sink sink = state().debugFunction;
    if (!display_) {
        // A hidden note still reports, once in its lifetime, that a debug call was left in the
        // code; the message itself is dropped.
        if (isFirstDebug_) {
            isFirstDebug_ = false;
            sink(Value("デバッグ表示が残っています。" + tagsString_), pos);
        }
        return;
    }
    firstUseWarning(sink, pos);
    sink(Value("[debug]" + message.toString() + tagsString_), pos);
}

// Works from both states without a filter, and throws once one is set. The lists must be stored
// before the loop, since evaluateFilter() reads them from the shared state.
void Note::setTags(std::vector<EnumValue> displayTags, std::vector<EnumValue> hideTags) {
    auto& s = state();
    if (s.tagState == TagState::Ready) throw TolvaError("タグの設定を変更することは想定されていません", LATTIX_POS);
    s.tagState = TagState::Ready;
    s.displayTags = std::move(displayTags);
    s.hideTags = std::move(hideTags);
    // The notes stay on the list afterwards, which lets resetForTest() reach them and show them
    // again.
    for (Note* n : s.waitInstances) n->evaluateFilter();
}

void Note::setDisplayFunction(Sink logFunction, Sink debugFunction) {
    state().logFunction = std::move(logFunction);
    state().debugFunction = std::move(debugFunction);
}

void Note::setAllowTemporal(bool allow) { state().allowTemporal = allow; }

// Belongs to no note, so the tag filter does not apply; only the allowTemporal switch stops it, by
// throwing with the caller's position in the message.
void Note::temporal(const Value& value, const SourcePos& pos) {
    if (!state().allowTemporal)
        throw TolvaError("staticな一時的表示は現在許可されていません。" + pos.toString(), LATTIX_POS);
    Sink sink = state().debugFunction;
    sink(Value(value.toString() + "<NoteStatic>"), pos);
}

void Note::valueDisplay_(const Value& value, const SourcePos& pos) {
    if (!state().allowTemporal)
        throw TolvaError("staticな一時的表示は現在許可されていません。" + pos.toString(), LATTIX_POS);
    Sink sink = state().debugFunction;
    sink(Value(value.toString()), pos);
}

void Note::defaultLog(const Value& message, const SourcePos& pos) {
    state().trace(message.toString() + positionTail(pos));
}

void Note::defaultDebug(const Value& message, const SourcePos& pos) {
    state().trace("d\t" + message.toString() + positionTail(pos));
}

void Note::setTraceOutput(std::function<void(const std::string&)> output) { state().trace = std::move(output); }

TagState::Index Note::tagState() { return state().tagState; }

void Note::resetForTest() {
    auto& s = state();
    s.tagState = TagState::Yet;
    s.displayTags.clear();
    s.hideTags.clear();
    s.allowTemporal = true;
    s.logFunction = &Note::defaultLog;
    s.debugFunction = &Note::defaultDebug;
    for (Note* n : s.waitInstances) n->display_ = true;
}

}  // namespace logging
