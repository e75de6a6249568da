#pragma once
// A caption on the field: combo digits, the combo word, kill titles and bonuses. It plays one
// section of its caption clip for a fixed life where it was made; it never moves.
#include <memory>
#include <string>

#include "platform/geom/Point.h"
#include "sproutfall/scene/battle/effect/ComboEffectKind.h"
#include "sproutfall/scene/battle/effect/EffectObject.h"

namespace sproutfall::scene::battle::effect {

// The caption's logic clip, under its own name.
using ComboEffectLogicClip = clipweave::LogicClip;

class ComboEffect : public EffectObject {
public:
    // A digit caption shows the digit given as text ("0" to "9"); every other kind is given "no".
    ComboEffect(ComboEffectKind::Index kind_, const platform::geom::Point& point_, std::string countString_);

    // The key of the caption's clip and of its picture.
    std::string displayKey() const;

    void createNumberComboEffect();
    void createBonusComboEffect(const std::string& section, double size_, int32_t life,
                                const platform::geom::Point& offset);

    std::shared_ptr<clipweave::LogicClip> createLogicClip() override;
    void effectStatusSwitch() override;
    void commandUpdate() override {}

    std::string toString() const override { return "[object ComboEffect]"; }

    ComboEffectKind::Index kind;
    std::string countString;
    std::shared_ptr<ComboEffectLogicClip> comboEffectLogicClip;
};

}  // namespace sproutfall::scene::battle::effect
