#pragma once
// The knob under the player that follows the finger while the player aims: it rides an ellipse
// around the player at the aim's touch angle, shows its drag pose while an aiming press lasts and
// its release pose when the finger lifts after the cone was shown.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/geom/Point.h"
#include "sproutfall/Resolver.h"
#include "sproutfall/scene/battle/Entity.h"
#include "sproutfall/scene/battle/ui/ShotButtonPeek.h"
#include "sproutfall/scene/battle/ui/ShotButtonStateKind.h"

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

class ShotButton : public Entity, public ShotButtonPeek {
    LATTIX_GEAR_META(ShotButton)
public:
    static constexpr const char* CLIP_KEY = Resolver::ShotButton;
    // The ellipse around the player point: its horizontal radius, and the vertical one as a share of it.
    static const double SHOT_BUTTON_DISTANCE;
    static const double DISTANCE_Y_RATE;

    // Makes the clip, stands at the ellipse's lowest point and starts the normal pose.
    void runHitAreaObject();
    // One battle update: the touch point, whether a finger is down (not used) and whether the press
    // began in the aim zone.
    virtual void update(const platform::geom::Point& mousePoint, bool mouseClick, bool firstMouseClickPoint);
    // Starts the pose's section unless it is the one last started and no restart is asked for.
    void changeAnime(ShotButtonStateKind::Index kind, bool restart);

    const platform::geom::Point& getPoint() const override { return point; }
    int32_t getCurrentFrame() const override;

    std::string toString() const override { return "[object ShotButton]"; }

    double angle = 0;
    bool visibleState = false;
    bool isVisibleState = false;
    // The section last started; none before the start.
    std::optional<std::string> isAnime;
    std::shared_ptr<clipweave::LogicClip> logicClip;
    std::shared_ptr<clipweave::LogicClip> shotButtonLogicClip;
    std::shared_ptr<feedback::FeedbackContainer> feedbackContainer;
    std::shared_ptr<BattleSceneParent> battleScene;
};

}  // namespace sproutfall::scene::battle::ui
