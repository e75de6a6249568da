#pragma once
// The boss's health bar at the top of the battle screen: it waits unseen until a boss lands and
// starts it with its stamina, then its bar shrinks toward its left end with every blast that
// hurts the boss.
#include <cstdint>
#include <memory>

#include "platform/geom/Point.h"
#include "sproutfall/Resolver.h"
#include "sproutfall/scene/battle/Entity.h"
#include "sproutfall/scene/battle/ui/BossGaugePeek.h"

namespace sproutfall::clipweave {
class LogicClip;
}
namespace sproutfall::feedback {
class FeedbackContainer;
}
namespace sproutfall::scene::battle {
class BattleSceneParent;
}

namespace sproutfall::scene::battle::ui {

class BossGauge : public Entity, public BossGaugePeek {
    LATTIX_GEAR_META(BossGauge)
public:
    static constexpr const char* BAR_KEY = Resolver::BossGaugeBar;
    static constexpr const char* FRAME_KEY = Resolver::BossGaugeFrame;
    // The whole picture's scale and place on the HUD, the bar's place inside it (before the
    // picture's scale) and the bar's horizontal scale at full stamina.
    static const double All_SCALE;
    static const platform::geom::Point FRAME_DISPLAY_POINT;
    static const platform::geom::Point BAR_DISPLAY_POINT;
    static const double BAR_DISPLAY_SCALE;

    void run();
    virtual void update();
    int32_t getCurrentFrame() const override;
    // A boss landed with this stamina: the gauge shows from the next draw on, full. A start
    // without stamina (no boss has one) shows the gauge with an empty bar rather than dividing by it.
    void bossGaugeStart(int32_t stamina);
    // The boss's stamina left after a hit sets the bar's length.
    void calcNowGaugeScale(int32_t stamina);

    std::string toString() const override { return "[object BossGauge]"; }

    double nowGaugeScale = 5;
    // True once a boss has started the gauge.
    bool flag = false;
    double damageGaugeScale = 0;
    int32_t bossMaxHp = 0;
    int32_t bossHp = 0;
    std::shared_ptr<clipweave::LogicClip> logicClip;
    std::shared_ptr<clipweave::LogicClip> bossGaugeLogicClip;
    std::shared_ptr<feedback::FeedbackContainer> feedbackContainer;
    std::shared_ptr<BattleSceneParent> battleScene;
};

}  // namespace sproutfall::scene::battle::ui
