#include "sproutfall/operation/ErrorOperationNote.h"

namespace sproutfall::operation {

const lattix::util::EnumType& ErrorOperationNote::type() {
    static const lattix::util::EnumType t("sproutfall.operation.ErrorOperationNote", {"ErrorOperation"});
    return t;
}

}  // namespace sproutfall::operation
