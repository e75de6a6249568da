/*
 * Wraps a touch point in a PointRecord as the single parameter of a mouse-down or mouse-drag
 * input, and unwraps it again in pointOf, so builders, declared parameter types and reader must
 * change together.
 */
#include "sproutfall/scene/battle/BattleSceneInput.h"

#include <stdexcept>

#include "platform/geom/PointRecord.h"

namespace sproutfall::scene::battle {

using lattix::util::Value;
using lattix::util::ValueKind;
using platform::geom::PointRecord;

LATTIX_ENUM_TYPE(BattleSceneInput, "sproutfall.scene.battle.BattleSceneInput",
                 {"MouseDown", {{"point", ValueKind::Object, PointRecord::kQualifiedName}}},
                 {"MouseDrag", {{"point", ValueKind::Object, PointRecord::kQualifiedName}}});

lattix::util::EnumValue BattleSceneInput::mouseDown(const platform::geom::Point& point) {
    return type().value(MouseDown, {Value(std::make_shared<PointRecord>(point))});
}

lattix::util::EnumValue BattleSceneInput::mouseDrag(const platform::geom::Point& point) {
    return type().value(MouseDrag, {Value(std::make_shared<PointRecord>(point))});
}

platform::geom::Point BattleSceneInput::pointOf(const lattix::util::EnumValue& input) {
    // Emptiness is tested first because an input such as MouseUp is declared without parameters
    // and has no parameter 0 to read; a null record ends in the same exception.
    auto record = input.params().empty() ? nullptr : input.param(0).asObjectOf<PointRecord>();
    if (!record) throw std::invalid_argument(input.toString() + " carries no point");
    return record->point();
}

}  // namespace sproutfall::scene::battle
