// The kill combo in a battle on the fake runtime: the digit captions and where they stand, the
// 90-frame window and its freeze in the spawn pause, the combo word, the kill titles with their
// bonuses, and what the challenge list is told.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fakes/BattleFixture.h"
#include "fakes/BattleProbes.h"
#include "lattix/util/Value.h"
#include "sproutfall/scene/battle/effect/ComboEffect.h"
#include "sproutfall/scene/battle/system/Combo.h"
#include "sproutfall/scene/battle/system/GameScore.h"
#include "sproutfall/scene/challenge/date/ChallengeNumberKind2.h"

using namespace sproutfall::scene::battle;
using effect::ComboEffectKind;
using platform::geom::Point;
using ::testing::ElementsAre;

namespace {

// A spawner that starts the endless stages' spawn pause on its nth advance, as a wave change does.
class PausingSpawner : public stage::EnemyCreate {
public:
    PausingSpawner(BattleScene* scene, int pauseAt)
        : EnemyCreate(sproutfall::scene::stageSelect::SelectStage::of(
              sproutfall::scene::stageSelect::SelectStage::Stage1Scene)),
          scene_(scene),
          pauseAt_(pauseAt) {}
    void run() override {}
    const PlanList* nowCountEnemy() override { return nullptr; }
    void progressCreateCount(int32_t) override {
        if (++advances_ == pauseAt_) scene_->saveGroundCountStart();
    }

private:
    BattleScene* scene_;
    int pauseAt_;
    int advances_ = 0;
};

// Keeps the combo's reports in the order made.
class ReportList : public fakes::CountingChallengeList {
public:
    void setNumber(const lattix::util::EnumValue& counter, int32_t value) override {
        reports.push_back(counter.name() + " " + std::to_string(value));
    }
    std::vector<std::string> reports;
};

class ComboTest : public fakes::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        scene = startPlayingBattle(SelectStage::Stage1Scene);
    }
    system::Combo& combo() { return *scene->combo; }
    void kill(int times = 1, Point at = {200, 300}) {
        for (int i = 0; i < times; ++i) combo().incrementCombo(at);
    }
    // The captions made since the ring's cursor stood at `from`, as "kind text (x, y)".
    std::vector<std::string> captionsSince(int32_t from) {
        std::vector<std::string> out;
        for (int32_t i = from; i < scene->comboEffectList.index; ++i) {
            auto caption = std::dynamic_pointer_cast<effect::ComboEffect>(scene->comboEffectList.vector[size_t(i)]);
            if (!caption) continue;
            out.push_back(ComboEffectKind::of(caption->kind).name() + " " + caption->countString + " (" +
                          lattix::util::realToText(caption->point.x) + ", " +
                          lattix::util::realToText(caption->point.y) + ")");
        }
        return out;
    }
    int32_t cursor() const { return scene->comboEffectList.index; }

    std::shared_ptr<BattleScene> scene;
};

TEST_F(ComboTest, EachKillShowsTheCountInDigitsCentredByTheirWidths) {
    kill(6);
    int32_t from = cursor();
    kill();
    EXPECT_THAT(captionsSince(from), ElementsAre("Number 7 (200, 264)"));
    kill(4);
    from = cursor();
    kill();
    EXPECT_THAT(captionsSince(from), ElementsAre("Number 1 (192.5, 264)", "Number 2 (204.5, 264)"));
    kill(87);
    from = cursor();
    const int32_t bonus = scene->gameScore->bonusScore;
    kill();
    EXPECT_EQ(combo().comboCount, 100);
    EXPECT_THAT(captionsSince(from), ElementsAre("Number 1 (184, 264)", "Number 0 (196, 264)", "Number 0 (212, 264)",
                                                 "GreatKill no (200, 300)"));
    EXPECT_EQ(scene->gameScore->bonusScore - bonus, 25);
}

TEST_F(ComboTest, KillsNinetyFramesApartAreOneComboAndNinetyOneApartTwo) {
    for (int gap : {90, 91}) {
        scene = startPlayingBattle(SelectStage::Stage1Scene);
        kill();
        frames(gap);
        kill();
        EXPECT_EQ(combo().comboCount, gap == 90 ? 2 : 1) << gap;
    }
}

TEST_F(ComboTest, TheWindowStandsStillThroughTheSpawnPause) {
    // The kill is counted in the first frame and the pause starts in the second: the window then
    // reaches 100 frames.
    for (int gap : {100, 101}) {
        scene = startPlayingBattle(SelectStage::Stage1Scene);
        scene->enemyCreate = std::make_shared<PausingSpawner>(scene.get(), 2);
        kill();
        frames(gap);
        EXPECT_EQ(combo().comboCount, gap == 100 ? 1 : 0) << gap;
        kill();
        EXPECT_EQ(combo().comboCount, gap == 100 ? 2 : 1) << gap;
    }
}

TEST_F(ComboTest, ThreeKillsInOneFrameGiveOneComboWordInTheTenthFrameEvenDuringThePause) {
    kill(2, {100, 400});
    const int32_t from = cursor();
    kill(1, {300, 250});
    EXPECT_EQ(combo().comboCount, 3);
    frames(9);
    EXPECT_THAT(captionsSince(from), ElementsAre("Number 3 (300, 214)"));
    scene->saveGroundCountStart();
    frames(1);
    // The word stands 20 above the kill.
    EXPECT_THAT(captionsSince(from), ElementsAre("Number 3 (300, 214)", "NumberCombo no (300, 230)"));
    frames(30);
    EXPECT_EQ(cursor(), from + 2) << "one word only";
}

TEST_F(ComboTest, EveryFiftiethKillOfOneComboShowsItsTitleAndEarnsItsBonus) {
    std::vector<std::pair<int, int32_t>> bonusAt;
    std::vector<std::string> titles;
    // 496 captions in all: the ring of 600 holds them in the order made.
    for (int n = 1; n <= 200; ++n) {
        const int32_t from = cursor();
        const int32_t before = scene->gameScore->bonusScore;
        kill();
        if (scene->gameScore->bonusScore != before) bonusAt.emplace_back(n, scene->gameScore->bonusScore - before);
        const auto made = captionsSince(from);
        if (made.back().rfind("Number ", 0) != 0) titles.push_back(std::to_string(n) + " " + made.back());
    }
    EXPECT_THAT(bonusAt, ElementsAre(std::pair{50, 10}, std::pair{100, 25}, std::pair{150, 50}, std::pair{200, 50}));
    EXPECT_THAT(titles, ElementsAre("50 NiceKill no (200, 300)", "100 GreatKill no (200, 300)",
                                    "150 UltraKill no (200, 300)", "200 UltraKill no (200, 300)"));
}

TEST_F(ComboTest, EachKillReportsTheCountOfItsOwnComboToTheChallengeList) {
    auto list = std::make_shared<ReportList>();
    scene->challengeListPeek = list;
    kill(2);
    frames(91);
    kill();
    EXPECT_THAT(list->reports, ElementsAre("TwoHundredComboFlag 1", "TwoHundredComboFlag 2", "TwoHundredComboFlag 1"));
}

}  // namespace
