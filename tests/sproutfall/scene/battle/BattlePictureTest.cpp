// A whole battle picture as the view draws it: a battle of stage 1 whose field is filled by hand
// with what the logic will register (walkers carrying bombs, a bamboo block, a thrown bomb, a blast,
// stains, the open cone and the boss gauge), checked where its pieces must show. With
// SPROUTFALL_TEST_PICTURES set to a folder, the picture is written there as battle.png to be
// looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <numbers>

#include "sproutfall/scene/battle/BattleViewFixture.h"
#include "sproutfall/scene/battle/attack/AttackShape.h"
#include "sproutfall/scene/battle/attack/Explosion.h"
#include "sproutfall/scene/battle/attack/LineOfFire.h"
#include "sproutfall/scene/battle/effect/EnemyBlood.h"
#include "sproutfall/scene/battle/enemy/Enemy.h"
#include "sproutfall/scene/battle/enemy/EnemyBlock.h"
#include "sproutfall/scene/battle/enemy/EnemyBomb.h"
#include "sproutfall/scene/battle/ui/BossGauge.h"
#include "sproutfall/scene/battle/ui/ShotButton.h"

namespace {

using namespace sproutfall::scene::battle;
using enemy::EnemyClassKind;
using sproutfall::scene::stageSelect::SelectStage;

class BattlePictureTest : public battle_view_test::BattleViewFixture {
protected:
    // A walker and the bomb it carries above its head, as the logic registers them.
    void walker(EnemyClassKind::Index kind, double x, double y, int32_t facing, double hitR) {
        auto e = std::make_shared<enemy::Enemy>(std::make_shared<stage::EnemyPlan>(kind, facing, x, y, 0, 0, false));
        e->point = {x, y};
        e->hitR = hitR;
        e->shadowScale = 2;
        v->addEnemy(e, e);
        auto bomb = std::make_shared<enemy::EnemyBomb>(e);
        bomb->point = {x + 4 * facing, y};
        bomb->z = -2.6 * hitR;
        bomb->hitR = 0.45 * hitR;
        bomb->isShadowDisplay = false;
        v->addSubEnemy(bomb, bomb);
        keep.push_back(e);
        keep.push_back(bomb);
    }
    std::shared_ptr<BattleSceneClipweaveView> v;
    std::vector<std::shared_ptr<void>> keep;
};

TEST_F(BattlePictureTest, ABattleOnTheScreenShowsItsFieldEnemiesBombsConeAndHud) {
    auto scene = enterBattle(SelectStage::Stage3Scene);
    v = view();
    for (int i = 0; i < 4; ++i) {
        auto stain = std::make_shared<effect::EnemyBlood>(30, platform::geom::Point{60.0 + 110 * i, 420.0 - 60 * i},
                                                          platform::geom::Point{0, 0}, EnemyClassKind::Index(i));
        v->addEnemyBlood(stain, stain);
    }
    walker(EnemyClassKind::Tomato, 120, 250, 1, 30);
    walker(EnemyClassKind::Pumpkin, 330, 200, -1, 34);
    walker(EnemyClassKind::Pepper, 250, 420, 1, 28);
    walker(EnemyClassKind::Onion, 400, 470, -1, 28);
    walker(EnemyClassKind::Nasu, 70, 480, 1, 26);
    auto bamboo = std::make_shared<enemy::EnemyBlock>(
        std::make_shared<stage::EnemyPlan>(EnemyClassKind::Bamboo, 1, 175, 175, 0, 0, false));
    bamboo->hitR = 30;
    v->addEnemyBlock(bamboo, bamboo);
    // A bomb thrown at the village, high in the air with its shadow on the ground.
    auto thrower = std::make_shared<enemy::Enemy>(
        std::make_shared<stage::EnemyPlan>(EnemyClassKind::Tomato, 1, 300, 520, 0, 0, false));
    auto thrown = std::make_shared<enemy::EnemyBomb>(thrower);
    thrown->point = {300, 520};
    thrown->hitR = 14;
    thrown->z = -120;
    v->addSubEnemy(thrown, thrown);
    auto setup = std::make_shared<attack::ExplosionSetup>();
    setup->r = 45;
    setup->shape = attack::AttackShape::circle(45);
    auto blast = std::make_shared<attack::Explosion>(setup, platform::geom::Point{180, 330});
    v->addExplosion(blast, setup);
    scene->lineOfFire->visibleState = true;
    scene->lineOfFire->aimingAngle = 12 * std::numbers::pi / 180;
    scene->lineOfFire->angle = -std::numbers::pi / 2 - 0.25;
    scene->shotButton->point = {240 + 160 * std::cos(1.32), 600 + 128 * std::sin(1.32)};
    scene->bossGauge->bossGaugeStart(12);
    scene->bossGauge->calcNowGaugeScale(7);
    steps(3);

    auto picture = runtime.picture();
    if (const char* dir = std::getenv("SPROUTFALL_TEST_PICTURES")) picture->savePng(std::string(dir) + "/battle.png");
    auto shot = v->captureScreenshot();
    if (const char* dir = std::getenv("SPROUTFALL_TEST_PICTURES"))
        shot->savePng(std::string(dir) + "/battle-share.png");

    // The blast is bright, the bombs are dark, the gauge's bar red.
    auto brightness = [&](int x, int y) {
        const uint32_t c = picture->getPixel32(x, y);
        return ((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF);
    };
    auto darkest = [&](int cx, int cy) {
        int least = 765;
        for (int y = cy - 8; y <= cy + 8; ++y)
            for (int x = cx - 8; x <= cx + 8; ++x) least = std::min(least, int(brightness(x, y)));
        return least;
    };
    EXPECT_GT(brightness(180, 330), brightness(180, 280) + 60) << "the blast over the field";
    EXPECT_LT(darkest(124, 250 - 78), 150) << "a carried bomb";
    EXPECT_LT(darkest(300, 520 - 120), 150) << "a thrown bomb";
    EXPECT_EQ(shot->width(), 450);

    // The cone lies along the aim: hidden, the picture changes there.
    scene->lineOfFire->visibleState = false;
    step();
    auto bare = runtime.picture();
    int changedAlongAim = 0, points = 0;
    for (int y = 200; y <= 540; y += 20, ++points) {
        const int x = int(240 - (600 - y) * std::tan(0.25));
        if (bare->getPixel32(x, y) != picture->getPixel32(x, y)) ++changedAlongAim;
    }
    EXPECT_GE(changedAlongAim, points - 2);
    const uint32_t gauge = picture->getPixel32(200, 112);
    EXPECT_GT((gauge >> 16) & 0xFF, 150u) << "the gauge's bar";
    EXPECT_LT((gauge >> 8) & 0xFF, 120u) << "the gauge's bar";
}

}  // namespace
