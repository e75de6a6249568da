// The battle field's fixed numbers hang together: posts symmetric about the middle, the marker
// line 150 above the defence line, and the bumper's funnel at the defence line.
#include <gtest/gtest.h>

#include <algorithm>

#include "sproutfall/util/BattleConstant.h"

using sproutfall::util::BattleConstant;

TEST(BattleConstant, TheFieldsNumbersHangTogether) {
    const double middle = BattleConstant::STAGE_W / 2;
    EXPECT_EQ(BattleConstant::PLAYER_POINT.x, middle);
    EXPECT_EQ(BattleConstant::PLAYER_POINT.y, 600);
    EXPECT_EQ(middle - BattleConstant::TOWER_A_X, BattleConstant::TOWER_D_X - middle);
    EXPECT_EQ(middle - BattleConstant::TOWER_B_X, BattleConstant::TOWER_C_X - middle);
    EXPECT_EQ(BattleConstant::TOWER_A_X, 50);
    EXPECT_EQ(BattleConstant::TOWER_B_X, 150);
    EXPECT_EQ(BattleConstant::SIGHTER_ON_Y, 400);
    EXPECT_EQ(BattleConstant::PLAYER_POINT.y - BattleConstant::SHOT_BUTTON_R, 555);

    // At the defence line the bumper narrows the walkable band to 103 1/3 .. 376 2/3.
    const double bumperTop = BattleConstant::PLAYER_POINT.y - BattleConstant::BUMPER_H;
    const double inwards =
        std::max(0.0, (BattleConstant::AGGER_Y - bumperTop) * BattleConstant::BUMPER_W / BattleConstant::BUMPER_H);
    EXPECT_NEAR(BattleConstant::WALL_L + inwards, 103.0 + 1.0 / 3, 1e-9);
    EXPECT_NEAR(BattleConstant::WALL_R - inwards, 376.0 + 2.0 / 3, 1e-9);
    EXPECT_EQ(BattleConstant::WALL_BACK, 100);
    EXPECT_EQ(BattleConstant::STAGE_H, 800);
}
