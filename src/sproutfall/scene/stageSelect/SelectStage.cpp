/*
 * Defines the stage enumeration's runtime type and turns a stage value into its index, refusing
 * values whose type object is another one.
 */
#include "sproutfall/scene/stageSelect/SelectStage.h"

#include <stdexcept>

#include "lattix/util/EnumValue.h"

namespace sproutfall::scene::stageSelect {

LATTIX_ENUM_TYPE(SelectStage, "sproutfall.scene.stageSelect.SelectStage");

SelectStage::Index SelectStage::indexOf(const lattix::util::EnumValue& stage) {
    if (&stage.type() != &type()) throw std::invalid_argument(stage.toString() + " is not a stage");
    return Index(stage.index());
}

}  // namespace sproutfall::scene::stageSelect
