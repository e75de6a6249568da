/*
 * Builds the table of types for record logs on first use and hands out that same table afterwards.
 */
#include "sproutfall/context/reproduce/RecordLogTypes.h"

#include "lattix/reproduce/RecordLog.h"
#include "platform/geom/RectangleRecord.h"
#include "sproutfall/context/CommonInput.h"
#include "sproutfall/context/reproduce/ReproduceKinds.h"
#include "sproutfall/context/reproduce/SnapshotImpl.h"
#include "sproutfall/scene/SceneRegistry.h"
#include "sproutfall/scene/challenge/date/ChallengeListKind2.h"

namespace sproutfall::context::reproduce {

lattix::util::serial::TypeRegistry& RecordLogTypes::registry() {
    // The static local is initialized once, even with concurrent first callers. The registry is
    // allocated and not deleted, so references to it stay valid through the destruction of other
    // statics at exit.
    static lattix::util::serial::TypeRegistry* types = [] {
        auto* r = new lattix::util::serial::TypeRegistry();
        lattix::reproduce::RecordLog::registerTypes(*r);
        r->add<SnapshotImpl>();
        r->add<platform::geom::RectangleRecord>();
        r->addEnum(UpdateKind::type());
        r->addEnum(CommonInput::type());
        // Added here by hand, beside the types the scene registry contributes below.
        r->addEnum(scene::challenge::date::ChallengeListKind2::type());
        // Each scene family adds its own inputs from its folder.
        scene::SceneRegistry::instance().registerRecordTypes(*r);
        return r;
    }();
    return *types;
}

}  // namespace sproutfall::context::reproduce
