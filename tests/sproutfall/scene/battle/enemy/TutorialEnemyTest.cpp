// The tutorial scarecrow, updated once a frame as the tutorial battle updates it: out of reach for
// its first 12 updates, then standing with its hint ring on its bomb if it has one; felled by any
// hit, which takes the ring away, and gone 26 frames after the hit.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "fakes/EnemyBattleFixture.h"
#include "sproutfall/clipweave/Marker.h"
#include "sproutfall/scene/battle/effect/DirectionEffect.h"
#include "sproutfall/scene/battle/effect/TutorialEffect.h"
#include "sproutfall/scene/battle/enemy/TutorialEnemy.h"

namespace {

using namespace sproutfall::scene::battle;
using enemy::TutorialEnemy;
using enemy::TutorialEnemyStateKind;
using sproutfall::scene::stageSelect::SelectStage;
using sproutfall::util::SeKind;

// A battle that keeps the tutorial markers it is given and taken.
class MarkerScene : public BattleScene {
public:
    MarkerScene() : BattleScene(SelectStage::of(SelectStage::Stage1Scene)) {}
    void createTutorialEffectObject(const std::shared_ptr<effect::EffectObject>& marker) override {
        made.push_back(std::dynamic_pointer_cast<effect::TutorialEffect>(marker));
    }
    void removeTutorialEffectObject(const std::shared_ptr<effect::EffectObject>& marker) override {
        removed.push_back(marker);
    }
    std::vector<std::shared_ptr<effect::TutorialEffect>> made;
    std::vector<std::shared_ptr<effect::EffectObject>> removed;
};

class TutorialEnemyTest : public fakes::EnemyBattleFixture {
protected:
    void SetUp() override {
        EnemyBattleFixture::SetUp();
        markers = std::make_shared<MarkerScene>();
        top->logic->changeState(markers, LATTIX_POS);
        markers->removeStartAnime(markers->startAnime);
        scene = markers;
    }
    // Made as a tutorial step makes one, and updated in the frame it is made.
    std::shared_ptr<TutorialEnemy> scarecrow(platform::geom::Point at, bool hint) {
        auto made = std::make_shared<TutorialEnemy>(at, hint);
        scene->gear.addChild(made, LATTIX_POS);
        made->update();
        return made;
    }
    static void updates(TutorialEnemy& s, int count) {
        for (int i = 0; i < count; ++i) s.update();
    }
    int plays(SeKind::Index kind) { return played(SeKind::soundOf(SeKind::of(kind))); }

    std::shared_ptr<MarkerScene> markers;
};

TEST_F(TutorialEnemyTest, LandsOutOfReachForTwelveUpdatesAndStandsWithItsHintOnItsBombInTheThirteenth) {
    auto s = scarecrow({150, 400}, true);
    EXPECT_EQ(plays(SeKind::Land01), 1);
    EXPECT_EQ(s->z, 0);
    updates(*s, 11);  // 12 updates
    EXPECT_EQ(s->state, TutorialEnemyStateKind::Appearance);
    EXPECT_FALSE(s->isHitValid(laserAt(s->getHitAreaPoint())));
    EXPECT_TRUE(markers->made.empty());
    // The ring goes where the bomb is when it stands, before the update reads the next marker.
    const platform::geom::Point bombAt = {150 + s->hitPoint.x, 400 + s->hitPoint.y};
    updates(*s, 1);
    EXPECT_EQ(s->state, TutorialEnemyStateKind::Normal);
    EXPECT_TRUE(s->isHitValid(laserAt(s->getHitAreaPoint())));
    EXPECT_TRUE(s->isHitValid(arrowAt(s->getHitAreaPoint())));
    ASSERT_EQ(markers->made.size(), 1u);
    const auto& hint = markers->made[0];
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->tutorialKind, effect::TutorialEffectKind::CircleBomb);
    EXPECT_EQ(hint->point.x, bombAt.x);
    EXPECT_EQ(hint->point.y, bombAt.y);

    // Its only circle is its bomb marker's, read anew each update.
    const sproutfall::clipweave::Marker bomb(s->logicClip->getCurrentMarker("marker_bomb"));
    EXPECT_DOUBLE_EQ(s->hitR, bomb.scaleX() * 50);
    EXPECT_EQ(s->hitPoint.x, bomb.x());
    EXPECT_EQ(s->hitPoint.y, bomb.y());
}

TEST_F(TutorialEnemyTest, AnyHitFellsItTakesItsHintAwayAndItReachesRemoveTwentySixFramesLater) {
    auto s = scarecrow({150, 400}, true);
    updates(*s, 12);
    auto laser = laserAt(s->getHitAreaPoint());
    s->getHitEffectData(*laser);
    EXPECT_FALSE(s->calcDamage(laser));  // in frame F
    EXPECT_EQ(s->state, TutorialEnemyStateKind::Corpse);
    EXPECT_FALSE(s->isHitValid(laserAt(s->getHitAreaPoint())));
    ASSERT_EQ(markers->removed.size(), 1u);
    EXPECT_EQ(markers->removed[0], markers->made[0]);
    EXPECT_EQ(plays(SeKind::Hit01), 1);
    // The rifle's bomb flash, where the shot struck.
    ASSERT_EQ(scene->effectKeepList.size(), 1u);
    auto flash = std::dynamic_pointer_cast<effect::DirectionEffect>(scene->effectKeepList[0]);
    ASSERT_TRUE(flash);
    EXPECT_EQ(flash->effectKind, effect::DirectionEffectKind::RifleHitBomb);
    EXPECT_FALSE(flash->holdHitPoint);

    updates(*s, 25);  // F+1 .. F+25
    EXPECT_EQ(s->state, TutorialEnemyStateKind::Corpse);
    updates(*s, 1);
    EXPECT_EQ(s->state, TutorialEnemyStateKind::Remove);
}

TEST_F(TutorialEnemyTest, WithoutAHintItShowsNoneAndRemovesNoneWhenHit) {
    auto s = scarecrow({400, 380}, false);
    updates(*s, 12);
    EXPECT_EQ(s->state, TutorialEnemyStateKind::Normal);
    s->calcDamage(blastAt(s->getHitAreaPoint()));
    EXPECT_EQ(s->state, TutorialEnemyStateKind::Corpse);
    EXPECT_TRUE(markers->made.empty());
    EXPECT_TRUE(markers->removed.empty());
    // A blast leaves no flash.
    EXPECT_TRUE(scene->effectKeepList.empty());
}

}  // namespace
