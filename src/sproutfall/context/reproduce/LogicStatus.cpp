#include "sproutfall/context/reproduce/LogicStatus.h"

namespace sproutfall::context::reproduce {

LATTIX_RECORD_TABLE(LogicStatus, lattix::util::serial::Record)

}  // namespace sproutfall::context::reproduce
