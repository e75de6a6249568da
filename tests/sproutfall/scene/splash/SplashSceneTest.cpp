// The splash scene on the root gear with a fake view root: the recorded seed goes into the shared
// generator, the loaded save into the shared status with the review flag of stage 20, and the
// start-up view on to the sign-up.
#include <gtest/gtest.h>

#include "fakes/FakeView.h"
#include "fakes/ScriptedHttpRequestService.h"
#include "fakes/ShellFixture.h"
#include "platform/random/MersenneTwister.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/context/Logic.h"
#include "sproutfall/context/LogicScene.h"
#include "sproutfall/context/RandomSeedInitializer.h"
#include "sproutfall/mission/StageClearStatus.h"
#include "sproutfall/save/CompatibleSaveDataManager.h"
#include "sproutfall/save/SaveDataManagerImpl.h"
#include "sproutfall/save/SaveDataText.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"

using namespace sproutfall;
using mission::StageClearStatus;
using scene::stageSelect::SelectStage;

namespace {

class SplashSceneTest : public fakes::ShellFixture {
protected:
    void start() {
        view = std::make_shared<fakes::FakeView>();
        http = std::make_shared<fakes::ScriptedHttpRequestService>();
        config->view = [this] { return view; };
        config->httpRequestService = [this] { return http; };
        startTree();
        for (int i = 0; i < 4; ++i) runtime.gap(1);
    }
    void stop() {
        top->gear.disposeTop();
        top.reset();
        lattix::core::GearReleasePool::drain();
    }
    std::shared_ptr<fakes::FakeView> view;
    std::shared_ptr<fakes::ScriptedHttpRequestService> http;
};

TEST_F(SplashSceneTest, TheRecordedSeedSeedsTheSharedGeneratorAndTheSaveGoesToTheSignup) {
    start();
    // FakeRuntime's platform random source gives 0.5.
    const int32_t seed = context::RandomSeedInitializer::seedFromUnitReal(0.5);
    platform::random::MersenneTwister expected{uint32_t(seed)};
    EXPECT_EQ(top->mersenne->nextInt(), expected.nextInt());
    ASSERT_TRUE(top->globalStatus->saveData);
    EXPECT_FALSE(top->globalStatus->saveData->userId);
    EXPECT_EQ(top->logic->currentScene()->toString(), "[object SignupScene]");
    // A first start signs up with the device id of the new record; nothing is written yet.
    EXPECT_EQ(http->requests, std::vector<std::string>{"signup(" + top->globalStatus->saveData->uuid + ")"});
    EXPECT_TRUE(files->steps.empty());
}

TEST_F(SplashSceneTest, TheReviewPromptIsDoneExactlyWhenStage20IsCleared) {
    const std::vector<std::pair<std::optional<lattix::util::EnumValue>, bool>> table = {
        {std::nullopt, false},
        {StageClearStatus::of(StageClearStatus::TutorialDone), false},
        {StageClearStatus::of(StageClearStatus::EndlessPlayed), false},
        {StageClearStatus::cleared(95), true},
    };
    for (const auto& [status, done] : table) {
        auto record = save::CompatibleSaveDataManager::newSaveData("00000000-0000-4000-8000-0000000000AA");
        record->userId = "U-1";
        // Stage 19 cleared too, so that a time on stage 20 is one a player could have.
        record->stageInfo->setStageClear(SelectStage::of(SelectStage::Stage19Scene), StageClearStatus::cleared(90));
        if (status) record->stageInfo->setStageClear(SelectStage::of(SelectStage::Stage20Scene), *status);
        files->files[save::SaveDataManagerImpl::PATH] = save::SaveDataText::write(*record);
        start();
        ASSERT_TRUE(top->globalStatus->saveData) << (status ? status->toString() : "None");
        EXPECT_EQ(top->globalStatus->reviewGuideDone, done) << (status ? status->toString() : "None");
        stop();
    }
}

}  // namespace
