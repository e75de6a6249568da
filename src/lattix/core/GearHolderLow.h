#pragma once
// The holder side of a gear: anything that owns a gear, the opt-in markers of the metadata
// wiring, and what other components may do to a gear that is not their own.
#include <functional>
#include <memory>

#include "lattix/util/EnumValue.h"
#include "lattix/util/Object.h"
#include "logging/SourcePos.h"

namespace lattix::core {

class Gear;
class Diffuser;
struct ClassMeta;

class GearOutside {
public:
    virtual ~GearOutside() = default;
    virtual void initializeTop(Diffuser* registry) = 0;
    virtual Gear& getImplement() = 0;
    virtual void disposeTask(std::function<void()> task, const logging::SourcePos& pos) = 0;
    // otherDiffuse and otherDiffuseWithKey are typed templates on Gear (getImplement()).
};

// Holders live in shared pointers (made with std::make_shared), so one can publish itself.
class GearHolderLow : public virtual util::Object, public std::enable_shared_from_this<GearHolderLow> {
public:
    virtual GearOutside& gearOutside() = 0;
    // This holder as one of its own types; it must be owned by a shared pointer.
    template <typename T>
    std::shared_ptr<T> sharedAs() {
        return std::dynamic_pointer_cast<T>(shared_from_this());
    }
    // The metadata table of the most derived class that declares one; none for plain holders.
    virtual const ClassMeta* gearClassMeta() const { return nullptr; }
};

// Markers by which a holder opts into the metadata wiring.
class AutoAbsorb {
public:
    virtual ~AutoAbsorb() = default;
};
class AutoHandler {
public:
    virtual ~AutoHandler() = default;
};

// What published service interfaces extend; always inherited virtually, so that a component that
// is also such a service stays one holder.
class GearHolder : public virtual AutoHandler, public virtual AutoAbsorb, public virtual GearHolderLow {};

using GearHolderPtr = std::shared_ptr<GearHolderLow>;

}  // namespace lattix::core
