#pragma once
// The base of every component: owns exactly one gear, made with the component as its holder.
#include "lattix/core/ClassMeta.h"
#include "lattix/core/Gear.h"

namespace lattix::core {

class GearHolderImpl : public virtual GearHolder {
public:
    GearHolderImpl() : gear(this) {}
    GearOutside& gearOutside() override { return gear; }

    static const ClassMeta& gearMeta();
    const ClassMeta* gearClassMeta() const override { return &gearMeta(); }

    Gear gear;
};

}  // namespace lattix::core
