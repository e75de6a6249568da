#pragma once
// The game's main class: started by the runtime once the display exists, it puts the static
// defaults in place, fills the build configuration from the profile and makes the root gear. It
// also writes the record log of a run and drives the replay of one.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Application.h"

namespace lattix::reproduce {
class RecordLog;
}
namespace sproutfall::context {
class Top;
}

namespace sproutfall {

class Sproutfall : public platform::runtime::Application {
public:
    void start(platform::runtime::Runtime& runtime) override;
    // A frame in which a replay waits for an asynchronous input draws nothing new: the recorded
    // run never had it, so it is not one of the recording's frames.
    bool frameHeldBack() const override;

    // Every class's static defaults, once per run, before the main class builds anything.
    static void setStaticDefaults();
    // The stages whose battle --stage can enter, by their value names.
    static std::vector<std::string> developmentStageNames();

    // Reads a record log file to replay once the game has started. Throws with one line that says
    // why for a file that cannot be read or is no record log, for a log that does not hold all its
    // replay needs, and for a --stage `stage` that is not the one the log carries.
    void prepareReplay(const std::string& path, const std::optional<std::string>& stage = std::nullopt);
    // Writes the run's record log, with the secret parameters masked; throws when it cannot.
    void writeRecordLog(const std::string& path) const;
    // After a replay: whether it reached the end of the log with every awaited input matched,
    // and a one-line account of it.
    bool replayMatched(std::string& account) const;
    // After the run: when the game stopped on an uncaught error, the status that its dialog's OK
    // ends the application with; otherwise 0.
    int errorExitCode() const;

    // Tears the tree down while the runtime it stands on still exists.
    void shutdown();

    std::shared_ptr<context::Top> top;

private:
    std::shared_ptr<lattix::reproduce::RecordLog> replayLog_;
};

}  // namespace sproutfall
