#pragma once
// A guide marker of the tutorial battle. Not built yet: a marker that keeps its point and kind,
// has no clip and registers no view.
#include "platform/geom/Point.h"
#include "sproutfall/scene/battle/effect/EffectObject.h"
#include "sproutfall/scene/battle/effect/TutorialEffectKind.h"

namespace sproutfall::scene::battle::effect {

class TutorialEffect : public EffectObject {
public:
    TutorialEffect(const platform::geom::Point& at, TutorialEffectKind::Index kind) : tutorialKind(kind) { point = at; }

    // Inert until built: no clip, no draw, no motion.
    void run() override {}
    void update() override {}

    TutorialEffectKind::Index tutorialKind;
};

}  // namespace sproutfall::scene::battle::effect
