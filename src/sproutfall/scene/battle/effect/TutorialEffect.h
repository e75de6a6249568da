#pragma once
// A guide marker of the tutorial battle: the ring round the shot button or on a scarecrow's bomb,
// the defence line, the explanation page or the count-down, each a section of the one marker
// timeline. A marker never drifts and never ends by itself: the tutorial scene keeps it until a
// step or a scarecrow takes it away, or the scene ends.
#include <memory>
#include <string>

#include "platform/geom/Point.h"
#include "sproutfall/scene/battle/effect/EffectObject.h"
#include "sproutfall/scene/battle/effect/TutorialAccountEffectKind.h"
#include "sproutfall/scene/battle/effect/TutorialEffectKind.h"
#include "sproutfall/scene/battle/effect/_TutorialEffectLogicClip/TutorialEffectLogicClip.h"

namespace sproutfall::scene::battle::effect {

class TutorialEffect : public EffectObject {
public:
    TutorialEffect(const platform::geom::Point& at, TutorialEffectKind::Index kind);

    void setVisible(bool visible_) { visible = visible_; }
    void setPoint(const platform::geom::Point& at) {
        point.x = at.x;
        point.y = at.y;
    }
    void effectStatusSwitch() override;
    std::shared_ptr<clipweave::LogicClip> createLogicClip() override;
    // Plays the count-down from its start again.
    void countRestart();
    void commandUpdate() override {}
    void changeAccountAnime(TutorialAccountEffectKind::Index page);

    // The section a kind shows first and its size in percent.
    static const char* sectionOf(TutorialEffectKind::Index kind);
    static double sizeOf(TutorialEffectKind::Index kind);
    static const char* sectionOf(TutorialAccountEffectKind::Index page);

    std::string toString() const override { return "[object TutorialEffect]"; }

    TutorialEffectKind::Index tutorialKind;
    std::shared_ptr<_TutorialEffectLogicClip::TutorialEffectLogicClip> tutorialEffectLogicClip;
};

}  // namespace sproutfall::scene::battle::effect
