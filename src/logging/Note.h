#pragma once
// The tagged logger: one per component that logs; writes one line per call with the caller's
// position, and a process-wide tag filter can hide notes.
#include <functional>
#include <string>
#include <vector>

#include "lattix/util/EnumType.h"
#include "lattix/util/Value.h"
#include "logging/SourcePos.h"

namespace logging {

// Yet: no filter set, nothing written; DisplayWarning: no filter, warning written; Ready: filter set.
struct TagState {
    LATTIX_ENUM_INDEX(Yet, DisplayWarning, Ready);
};

// Ready tags offered to applications.
struct CommonTag {
    LATTIX_ENUM(Common, Debug, Warning);
};

class Note {
public:
    using Sink = std::function<void(const lattix::util::Value& message, const SourcePos& pos)>;

    explicit Note(std::vector<lattix::util::EnumValue> tags);
    ~Note();
    Note(const Note&) = delete;
    Note& operator=(const Note&) = delete;

    void log(const lattix::util::Value& message, const SourcePos& pos);
    void lazyLog(const std::function<lattix::util::Value()>& producer, const SourcePos& pos);
    void debug(const lattix::util::Value& message, const SourcePos& pos);

    bool displayed() const { return display_; }
    const std::string& tagsString() const { return tagsString_; }

    static void setTags(std::vector<lattix::util::EnumValue> displayTags,
                        std::vector<lattix::util::EnumValue> hideTags);
    static void setDisplayFunction(Sink logFunction, Sink debugFunction);
    static void setAllowTemporal(bool allow);
    static void temporal(const lattix::util::Value& value, const SourcePos& pos);
    static void valueDisplay_(const lattix::util::Value& value, const SourcePos& pos);
    static void defaultLog(const lattix::util::Value& message, const SourcePos& pos);
    static void defaultDebug(const lattix::util::Value& message, const SourcePos& pos);

    // The platform's debug trace output: one line per call (stderr unless replaced).
    static void setTraceOutput(std::function<void(const std::string& line)> output);

    static TagState::Index tagState();
    // Back to the state of a fresh run: no filter, no warning yet, default sinks. For tests.
    static void resetForTest();

private:
    void evaluateFilter();
    static void firstUseWarning(const Sink& sink, const SourcePos& pos);

    std::vector<lattix::util::EnumValue> localTags_;
    std::string tagsString_;
    bool display_ = true;
    bool isFirstDebug_ = true;
};

}  // namespace logging
