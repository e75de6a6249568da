/*
 * Turns game-service calls into lines of text in a list the test also holds, so their order can be
 * checked against whatever else writes there. Submissions leave a line only while the signed-in
 * flag is set, whereas the two show calls leave one either way.
 */
#pragma once
// A game-service client that writes what it is asked into a trace and confirms nothing; signed
// in or out as the test says.
#include <memory>
#include <string>
#include <vector>

#include "lattix/core/GearHolderImpl.h"
#include "sproutfall/gaming/IGamingClientService.h"

namespace fakes {

class RecordingGamingClientService : public lattix::core::GearHolderImpl,
                                     public sproutfall::gaming::IGamingClientService {
public:
    // The calls write straight through this pointer, so it has to refer to a real list.
    explicit RecordingGamingClientService(std::shared_ptr<std::vector<std::string>> trace) : trace_(std::move(trace)) {}

    // With signedIn true, id "a" and value 5 append "submitLeaderboard(a,5)".
    void submitLeaderboard(const std::string& id, int32_t value) override {
        if (signedIn) trace_->push_back("submitLeaderboard(" + id + "," + std::to_string(value) + ")");
    }
    void submitAchievement(const std::string& id, const lattix::util::EnumValue& challenge) override {
        if (signedIn) trace_->push_back("submitAchievement(" + id + "," + challenge.name() + ")");
    }
    void showLeaderboards(const std::string& id) override { trace_->push_back("showLeaderboards(" + id + ")"); }
    void showAchievements() override { trace_->push_back("showAchievements"); }
    bool get_authenticated() override { return signedIn; }
    std::string toString() const override { return "[object RecordingGamingClientService]"; }

    bool signedIn = false;

private:
    std::shared_ptr<std::vector<std::string>> trace_;
};

}  // namespace fakes
