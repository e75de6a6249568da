/*
 * Describes the view scene kinds as one enum type and builds the two values that carry a
 * parameter.
 */
#include "sproutfall/context/ViewSceneKind.h"

namespace sproutfall::context {

using lattix::util::EnumParam;
using lattix::util::ValueKind;

// Kinds without a row here take no parameter. The class name is given as text while the builders
// accept the base Object, so the C++ signature does not check which class is passed.
LATTIX_ENUM_TYPE(ViewSceneKind, "sproutfall.context.ViewSceneKind",
                 {"BattleScene", {{"logicClipManager", ValueKind::Object, "sproutfall.clipweave.LogicClipManager"}}},
                 {"BattleTutorialScene",
                  {{"logicClipManager", ValueKind::Object, "sproutfall.clipweave.LogicClipManager"}}});

lattix::util::EnumValue ViewSceneKind::battleScene(std::shared_ptr<lattix::util::Object> logicClips) {
    return type().value(BattleScene, {lattix::util::Value(std::move(logicClips))});
}

lattix::util::EnumValue ViewSceneKind::battleTutorialScene(std::shared_ptr<lattix::util::Object> logicClips) {
    return type().value(BattleTutorialScene, {lattix::util::Value(std::move(logicClips))});
}

}  // namespace sproutfall::context
