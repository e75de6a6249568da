// Makes the challenge list known to the game: its inputs in the record log, its view, and the
// scene by name, as the stage select makes it.
#include "sproutfall/context/ViewSceneKind.h"
#include "sproutfall/scene/SceneRegistry.h"
#include "sproutfall/scene/challenge/ChallengeSelectScene.h"
#include "sproutfall/scene/challenge/ChallengeSelectSceneClipweaveView.h"
#include "sproutfall/scene/challenge/ChallengeSelectSceneInput.h"
#include "sproutfall/scene/challenge/date/ChallengeListKind2.h"

SPROUTFALL_SCENE_REGISTRATION(ChallengeSelect) {
    using namespace sproutfall::scene::challenge;
    registry.addRecordTypes([](auto& types) {
        types.addEnum(ChallengeSelectSceneInput::type()).addEnum(date::ChallengeListKind2::type());
    });
    registry.addViewScene(sproutfall::context::ViewSceneKind::ChallengeSelect,
                          [] { return std::make_shared<ChallengeSelectSceneClipweaveView>(); });
    registry.addScene<ChallengeSelectScene>();
}
