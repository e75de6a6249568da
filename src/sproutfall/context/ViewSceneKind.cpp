#include "sproutfall/context/ViewSceneKind.h"

namespace sproutfall::context {

using lattix::util::EnumParam;
using lattix::util::ValueKind;

const lattix::util::EnumType& ViewSceneKind::type() {
    static const lattix::util::EnumType t(
        "sproutfall.context.ViewSceneKind",
        {"Blank", "Splash", "Title", "Story", "GameOption", "Credits", "PowerUp", "StageSelect", "ChallengeSelect",
         "BattleReady",
         {"BattleScene", {{"logicClipManager", ValueKind::Object, "sproutfall.clipweave.LogicClipManager"}}},
         {"BattleTutorialScene", {{"logicClipManager", ValueKind::Object, "sproutfall.clipweave.LogicClipManager"}}},
         "EndCard"});
    return t;
}

lattix::util::EnumValue ViewSceneKind::battleScene(std::shared_ptr<lattix::util::Object> logicClips) {
    return type().value(BattleScene, {lattix::util::Value(std::move(logicClips))});
}

lattix::util::EnumValue ViewSceneKind::battleTutorialScene(std::shared_ptr<lattix::util::Object> logicClips) {
    return type().value(BattleTutorialScene, {lattix::util::Value(std::move(logicClips))});
}

}  // namespace sproutfall::context
