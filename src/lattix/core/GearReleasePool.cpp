#include "lattix/core/GearReleasePool.h"

#include "lattix/core/Gear.h"

namespace lattix::core {

namespace {
// Never destroyed, so holders still kept at exit are not torn down after other statics.
std::vector<GearHolderPtr>& kept() {
    static auto* list = new std::vector<GearHolderPtr>();
    return *list;
}
}  // namespace

void GearReleasePool::keep(GearHolderPtr holder) { kept().push_back(std::move(holder)); }

void GearReleasePool::drain() {
    // Destroying a holder may release further holders; take the list first.
    while (!kept().empty()) {
        std::vector<GearHolderPtr> batch;
        batch.swap(kept());
        for (const GearHolderPtr& holder : batch) holder->gearOutside().getImplement().release();
        batch.clear();
    }
}

size_t GearReleasePool::pending() { return kept().size(); }

}  // namespace lattix::core
