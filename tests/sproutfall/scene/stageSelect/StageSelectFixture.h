#pragma once
// The game tree with the stage select's neighbours standing in as probes: the scenes it leads
// to note in a trace that they started, the game service and the save manager note what they
// are asked, and the save in memory is one the test shapes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fakes/ProbeScene.h"
#include "fakes/RecordingGamingClientService.h"
#include "fakes/RecordingSaveDataManager.h"
#include "fakes/ShellFixture.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/context/Logic.h"
#include "sproutfall/context/Top.h"
#include "sproutfall/mission/StageClearStatus.h"
#include "sproutfall/mission/StageDetail.h"
#include "sproutfall/save/CompatibleSaveDataManager.h"
#include "sproutfall/save/SaveDataVersion3.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"
#include "sproutfall/scene/stageSelect/StageSelectScene.h"
#include "sproutfall/scene/system/Backtrack.h"

namespace stage_select_test {

using sproutfall::mission::StageClearStatus;
using sproutfall::scene::stageSelect::SelectStage;
using sproutfall::scene::stageSelect::StageSelectScene;

class StageSelectFixture : public fakes::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        config->saveDataManager = [this] { return saves; };
        config->gamingClientService = [this] { return games; };
        auto probe = [this](const std::string& name) {
            return [this, name] { return std::make_shared<fakes::ProbeScene>(name, trace, leaveView); };
        };
        StageSelectScene::titleScene = probe("title");
        StageSelectScene::storyScene = probe("story");
        StageSelectScene::powerUpScene = probe("powerUp");
        StageSelectScene::challengeSelectScene = probe("challengeSelect");
        StageSelectScene::gameOptionScene = probe("gameOption");
        StageSelectScene::battleReadyScene = [this](const lattix::util::EnumValue& stage) {
            return std::make_shared<fakes::ProbeScene>("battleReady " + stage.name(), trace, leaveView);
        };
    }
    void TearDown() override {
        StageSelectScene::restoreDefaultScenes();
        ShellFixture::TearDown();
    }

    // The tree started, with a fresh save in memory.
    void start() {
        startTree();
        record = sproutfall::save::CompatibleSaveDataManager::newSaveData("00000000-0000-4000-8000-000000000002");
        top->globalStatus->saveData = record;
    }
    void enter() { top->logic->changeState(std::make_shared<StageSelectScene>(), LATTIX_POS); }
    std::shared_ptr<StageSelectScene> scene() const {
        return std::dynamic_pointer_cast<StageSelectScene>(top->logic->currentScene());
    }
    sproutfall::scene::system::Backtrack& backtrack() const {
        return dynamic_cast<sproutfall::scene::system::Backtrack&>(*top->backtrack);
    }

    static lattix::util::EnumValue stage(SelectStage::Index i) { return SelectStage::of(i); }
    int32_t targetOf(SelectStage::Index i) const { return record->stageInfo->getStageStatus(stage(i))->targetTime; }
    // A clear `over` seconds beyond the target time (0: exactly on it).
    void clear(SelectStage::Index i, int32_t over = 0) {
        record->stageInfo->setStageClear(stage(i), StageClearStatus::cleared(targetOf(i) + over));
    }
    void mark(SelectStage::Index i, StageClearStatus::Index status) {
        record->stageInfo->setStageClear(stage(i), StageClearStatus::of(status));
    }

    std::shared_ptr<std::vector<std::string>> trace = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<fakes::RecordingSaveDataManager> saves = std::make_shared<fakes::RecordingSaveDataManager>();
    std::shared_ptr<fakes::RecordingGamingClientService> games =
        std::make_shared<fakes::RecordingGamingClientService>(trace);
    std::shared_ptr<sproutfall::save::SaveDataVersion3> record;
    // The view kind the probes ask for; none keeps the stage select's view.
    std::optional<lattix::util::EnumValue> leaveView;
};

}  // namespace stage_select_test
