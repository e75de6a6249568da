/*
 * Writes each view order as one line of text into a list shared with the test, and does nothing
 * else: no dialog opens and no input comes back. A test that needs the player's answer has to
 * raise it itself.
 */
#pragma once
// The stage select's view order as a trace: each call the scene makes, in order.
#include <memory>
#include <string>
#include <vector>

#include "sproutfall/scene/challenge/date/ChallengeListPeek2.h"
#include "sproutfall/scene/powerUp/data/VillageStateusPeek.h"
#include "sproutfall/scene/stageSelect/StageSelectViewOrder.h"

namespace fakes {

class RecordingStageSelectView : public sproutfall::scene::stageSelect::StageSelectViewOrder {
public:
    // The list must exist, since each order is pushed through the pointer unchecked.
    explicit RecordingStageSelectView(std::shared_ptr<std::vector<std::string>> trace) : trace_(std::move(trace)) {}

    void waitInputForFewFrames() override { trace_->push_back("waitInputForFewFrames"); }
    void stageShortageWarning(int32_t cost) override {
        trace_->push_back("stageShortageWarning(" + std::to_string(cost) + ")");
    }
    // The stage is written by its name alone, so cost 3 for a stage named Stage1Scene gives
    // "stageConsumptionSelection(3,Stage1Scene)".
    void stageConsumptionSelection(int32_t cost, const lattix::util::EnumValue& stage) override {
        trace_->push_back("stageConsumptionSelection(" + std::to_string(cost) + "," + stage.name() + ")");
    }
    // Both arguments are ignored, so the trace shows that the notice was ordered but not with what
    // contents.
    void notice(sproutfall::scene::challenge::date::ChallengeListPeek2&,
                const sproutfall::scene::powerUp::data::VillageStateusPeek&) override {
        trace_->push_back("notice");
    }
    void guideToReview() override { trace_->push_back("guideToReview"); }
    void descriptionOfChange() override { trace_->push_back("descriptionOfChange"); }

private:
    std::shared_ptr<std::vector<std::string>> trace_;
};

}  // namespace fakes
