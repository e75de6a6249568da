/*
 * Builds the metadata table on the first call and returns that object afterwards.
 */
#include "lattix/core/GearHolderImpl.h"

namespace lattix::core {

const ClassMeta& GearHolderImpl::gearMeta() {
    static const ClassMeta meta(util::typeName<GearHolderImpl>(), nullptr, {});
    return meta;
}

}  // namespace lattix::core
