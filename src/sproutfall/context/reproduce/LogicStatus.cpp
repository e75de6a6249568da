/*
 * Lists what is serialized of the logic's status.
 */
#include "sproutfall/context/reproduce/LogicStatus.h"

#include "sproutfall/scene/stageSelect/SelectStage.h"

namespace sproutfall::context::reproduce {

// A new field needs a row here to be serialized and a line in setAll to be copied.
LATTIX_RECORD_TABLE(LogicStatus, lattix::util::serial::Record,
                    F::field("developmentStage", &LogicStatus::developmentStage,
                             scene::stageSelect::SelectStage::type()))

}  // namespace sproutfall::context::reproduce
