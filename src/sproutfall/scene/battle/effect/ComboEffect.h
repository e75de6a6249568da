#pragma once
// A caption on the field: combo digits, the combo word, kill titles and bonuses. Not built yet:
// a bare effect that keeps what it shows and where.
#include <string>

#include "platform/geom/Point.h"
#include "sproutfall/scene/battle/effect/ComboEffectKind.h"
#include "sproutfall/scene/battle/effect/EffectObject.h"

namespace sproutfall::scene::battle::effect {

class ComboEffect : public EffectObject {
public:
    // A digit caption shows the digit given as text; every other kind ignores the text.
    ComboEffect(ComboEffectKind::Index kind_, const platform::geom::Point& point_, std::string text_)
        : kind(kind_), text(std::move(text_)) {
        point = point_;
    }

    // Stand-ins until the captions are built: nothing starts and nothing steps.
    void run() override {}
    void update() override {}

    ComboEffectKind::Index kind;
    std::string text;
};

}  // namespace sproutfall::scene::battle::effect
