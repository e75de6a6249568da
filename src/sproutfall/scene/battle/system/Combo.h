#pragma once
// The kill combo: every bomb kill raises the count and shows it in digit captions above the bomb;
// a kill more than 90 frames after the previous one starts a new count. A short while after a
// burst the combo word is shown where the last kill was, and every 50th kill of one combo shows a
// kill title and earns its bonus.
#include <array>
#include <cstdint>
#include <memory>

#include "lattix/core/GearHolderImpl.h"
#include "platform/geom/Point.h"
#include "sproutfall/scene/battle/effect/ComboEffectKind.h"
#include "sproutfall/scene/battle/system/ComboPeek.h"

namespace sproutfall::scene::battle {
class BattleSceneParent;
}

namespace sproutfall::scene::battle::system {

class Combo : public lattix::core::GearHolderImpl, public ComboPeek {
public:
    // The digits stand this far from the kill.
    static const platform::geom::Point NUMBER_EFFECT_DISPLACE;
    // The widths of the digit pictures 0 to 9.
    static constexpr std::array<int32_t, 10> NUMBER_GRAPHIC_WIDTH = {16, 12, 15, 15, 16, 14, 16, 14, 16, 15};
    // Frames from a kill to the combo word, the kill's own frame counted.
    static constexpr int32_t COMBO_EFFECT_CREATE_MAX_COUNT = 10;
    static constexpr int32_t COMBO_BONUS_COUNT = 50;
    static constexpr int32_t COMBO_RESERVE_TIME = 90;

    Combo();

    // One bomb kill at the bomb's position.
    virtual void incrementCombo(const platform::geom::Point& point);
    // Once per battle frame, after the frame's hits and deaths.
    virtual void comboTimeUpdate();

    int32_t comboCount = 0;
    // Frames left in the window.
    int32_t comboTime = 0;
    // The window's length.
    int32_t comboReserveTime = 0;
    platform::geom::Point ComboEffectCreatePoint;
    int32_t ComboEffectCreateCount = 0;
    std::shared_ptr<BattleSceneParent> battleScene;

private:
    void run();
    void createCaption(effect::ComboEffectKind::Index kind, const platform::geom::Point& point, char digit);
};

}  // namespace sproutfall::scene::battle::system
