/*
 * Forwards publishing and child booking to one gear through a borrowed pointer, until dispose()
 * cuts the link.
 */
#pragma once
// The short-lived tool handed to a gear's Diffusible handlers: publish and book children.
#include "lattix/core/Gear.h"

namespace lattix::core {

class GearDiffuseTool {
public:
    explicit GearDiffuseTool(Gear* gear) : gear_(gear) {}

    // A handler that kept the tool past this call gets a TolvaError from attached() on its next
    // use, instead of reaching the gear outside its Diffusible handlers.
    void dispose() { gear_ = nullptr; }

    template <typename T, typename U>
    void diffuse(const std::shared_ptr<U>& instance) {
        attached().template diffuse<T>(instance);
    }
    template <typename T>
    void diffuseWithKey(const std::shared_ptr<T>& instance, const util::EnumValue& key) {
        attached().diffuseWithKey(instance, key);
    }
    void bookChild(const GearHolderPtr& holder, const logging::SourcePos& pos) { attached().bookChild(holder, pos); }

private:
    Gear& attached() {
        if (!gear_) throw logging::TolvaError("diffuseツールはdiffusibleメソッドの中でしか使用できません", LATTIX_POS);
        return *gear_;
    }
    Gear* gear_;
};

}  // namespace lattix::core
