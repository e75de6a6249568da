// The fall that every walker dropping onto the field shares: from 550 up it lands in its 34th
// update and stays on the ground, and its landing plays its kind's cut-in when the plan asks.
#include <gtest/gtest.h>

#include <string>

#include "fakes/EnemyBattleFixture.h"
#include "sproutfall/scene/battle/effect/CutinAnime.h"
#include "sproutfall/scene/battle/enemy/EnemyOnion.h"
#include "sproutfall/scene/battle/enemy/EnemyPaprika.h"
#include "sproutfall/scene/battle/enemy/EnemyPepper.h"
#include "sproutfall/scene/battle/enemy/EnemyPumpkin.h"

namespace {

using namespace sproutfall::scene::battle;
using enemy::EnemyClassKind;
using enemy::EnemyStateKind;

class AppearanceFallTest : public fakes::EnemyBattleFixture {};

TEST_F(AppearanceFallTest, EveryWalkerThatDropsInLandsInItsThirtyFourthUpdateStaysDownAndPlaysItsCutinIfAsked) {
    // The paprika has no cut-in to play.
    const struct {
        EnemyClassKind::Index kind;
        bool hasCutin;
    } kinds[] = {{EnemyClassKind::Tomato, true}, {EnemyClassKind::Pumpkin, true}, {EnemyClassKind::Onion, true},
                 {EnemyClassKind::Bean, true},   {EnemyClassKind::Pepper, true},  {EnemyClassKind::Paprika, false}};
    for (const auto& k : kinds) {
        for (const bool cutin : {false, true}) {
            if (cutin && !k.hasCutin) continue;
            const std::string name = EnemyClassKind::of(k.kind).name() + (cutin ? " with its cut-in" : "");
            begin();
            auto walker = this->walker<enemy::Enemy>(k.kind, {200, 300}, [&](stage::EnemyPlan& plan) {
                if (cutin) plan.getCutin();
            });
            EXPECT_EQ(walker->state, EnemyStateKind::Appearance) << name;
            EXPECT_EQ(walker->z, -550) << name;
            frames(33);
            EXPECT_EQ(walker->state, EnemyStateKind::Appearance) << name;
            EXPECT_LT(walker->z, 0) << name;
            EXPECT_EQ(scene->cutinAnime, nullptr) << name;

            frames(1);
            EXPECT_EQ(walker->z, 0) << name;
            EXPECT_EQ(walker->state, EnemyStateKind::Normal) << name;
            if (cutin) {
                ASSERT_NE(scene->cutinAnime, nullptr) << name;
                EXPECT_EQ(scene->cutinAnime->kind, k.kind) << name;
                continue;
            }
            EXPECT_EQ(scene->cutinAnime, nullptr) << name;
            // The hoppers' own gravity takes over on landing: it must not bounce them up again.
            for (int i = 0; i < 20; ++i) {
                frames(1);
                EXPECT_EQ(walker->z, 0) << name << " " << i << " updates after landing";
            }
        }
    }
}

}  // namespace
