#pragma once
// How a boss moves the battle's boss gauge: its landing starts the gauge full at its stamina, and
// every blast that hurts it sets the bar to the stamina left. Against a gauge that does not take
// a stamina, a landing only marks it started and a blast changes nothing.
#include <cstdint>

namespace sproutfall::scene::battle::enemy::_Boss {

class BossGaugeOrder {
public:
    template <typename Gauge>
    static void start(Gauge& gauge, int32_t stamina) {
        if constexpr (requires(Gauge & g, int32_t s) { g.bossGaugeStart(s); })
            gauge.bossGaugeStart(stamina);
        else
            gauge.flag = true;
    }
    template <typename Gauge>
    static void scale(Gauge& gauge, int32_t stamina) {
        if constexpr (requires(Gauge & g, int32_t s) { g.calcNowGaugeScale(s); }) gauge.calcNowGaugeScale(stamina);
    }
};

}  // namespace sproutfall::scene::battle::enemy::_Boss
