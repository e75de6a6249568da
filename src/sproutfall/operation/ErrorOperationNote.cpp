/*
 * Gives the log tag's enum type its qualified name.
 */
#include "sproutfall/operation/ErrorOperationNote.h"

namespace sproutfall::operation {

LATTIX_ENUM_TYPE(ErrorOperationNote, "sproutfall.operation.ErrorOperationNote");

}  // namespace sproutfall::operation
