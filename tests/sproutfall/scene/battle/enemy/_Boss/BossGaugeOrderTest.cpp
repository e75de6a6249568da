// How a boss moves its gauge: a gauge that takes a stamina is started full at it and set to what is
// left after each hurting blast; one that does not is only marked started.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "sproutfall/scene/battle/enemy/_Boss/BossGaugeOrder.h"

namespace {

using sproutfall::scene::battle::enemy::_Boss::BossGaugeOrder;

struct StaminaGauge {
    void bossGaugeStart(int32_t stamina) { calls.push_back(stamina); }
    void calcNowGaugeScale(int32_t stamina) { calls.push_back(-stamina); }
    std::vector<int32_t> calls;
};

struct FlagGauge {
    bool flag = false;
};

TEST(BossGaugeOrder, AGaugeThatTakesTheStaminaIsStartedAndScaledByIt) {
    StaminaGauge gauge;
    BossGaugeOrder::start(gauge, 24);
    BossGaugeOrder::scale(gauge, 23);
    BossGaugeOrder::scale(gauge, 0);
    EXPECT_EQ(gauge.calls, (std::vector<int32_t>{24, -23, 0}));
}

TEST(BossGaugeOrder, AGaugeThatDoesNotIsOnlyMarkedStarted) {
    FlagGauge gauge;
    BossGaugeOrder::scale(gauge, 23);
    EXPECT_FALSE(gauge.flag);
    BossGaugeOrder::start(gauge, 24);
    EXPECT_TRUE(gauge.flag);
}

}  // namespace
