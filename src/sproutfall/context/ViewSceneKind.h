#pragma once
// The view scenes by which a logic scene asks the view root for its view; chosen by index.
#include <memory>

#include "lattix/util/EnumType.h"

namespace sproutfall::context {

struct ViewSceneKind {
    LATTIX_ENUM(Blank, Splash, Title, Story, GameOption, Credits, PowerUp, StageSelect, ChallengeSelect, BattleReady,
                BattleScene, BattleTutorialScene, EndCard);
    // The two battle kinds carry the battle's logic-clip manager.
    static lattix::util::EnumValue battleScene(std::shared_ptr<lattix::util::Object> logicClips);
    static lattix::util::EnumValue battleTutorialScene(std::shared_ptr<lattix::util::Object> logicClips);
};

// What a view scene is to its logic scene; each scene family extends it with its view order.
class ViewSceneOrder {
public:
    virtual ~ViewSceneOrder() = default;
};

}  // namespace sproutfall::context
