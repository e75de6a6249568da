/*
 * Walks the holder's metadata tables from its own class up the base chain and applies each tag
 * that suits the holder. Absorb tags count only for an AutoAbsorb holder and handler tags only for
 * an AutoHandler one. A holder that is neither, or a gear with the initializer disabled, is left
 * untouched.
 */
#include "lattix/core/AutoInitializer.h"

#include <array>
#include <stdexcept>

#include "lattix/core/ClassMeta.h"

namespace lattix::core {

void AutoInitializer::autoInitialize(Gear& gear) {
    if (gear.autoInitializerDisabled()) return;
    GearHolderLow& holder = gear.holder();
    const bool absorbs = dynamic_cast<AutoAbsorb*>(&holder) != nullptr;
    const bool handles = dynamic_cast<AutoHandler*>(&holder) != nullptr;
    if (!absorbs && !handles) return;

    // The order in which a member's tags are looked for.
    const std::array<const char*, 4> order = {AutoAbsorbTag::ABSORB_TAG, AutoAbsorbTag::ABSORB_WITH_KEY_TAG,
                                              AutoHandlerTag::HANDLER_TAG, AutoHandlerTag::RED_TAPE_HANDLER_TAG};
    for (const ClassMeta* meta = holder.gearClassMeta(); meta; meta = meta->base) {
        for (const MetaMember& member : meta->members) {
            const MetaTag* first = nullptr;
            for (size_t k = 0; k < order.size(); ++k) {
                const bool enabled = k < 2 ? absorbs : handles;
                if (!enabled) continue;
                for (const MetaTag& tag : member.tags) {
                    if (tag.name != order[k]) continue;
                    // A second enabled tag in the same member entry throws, after the first has
                    // already been applied. Tags of a disabled kind do not count.
                    if (first)
                        throw std::runtime_error(holder.toString() + " の " + member.member +
                                                 " に２重にGearメタデータタグが存在します。 [" + first->name + ", " +
                                                 tag.name + "]");
                    first = &tag;
                    logging::SourcePos pos{"", 0, meta->className, member.member};
                    tag.apply(holder, gear, pos);
                    if (tag.release) {
                        // The task keeps a plain pointer, so the holder must still exist when the
                        // gear runs its release tasks.
                        GearHolderLow* h = &holder;
                        auto release = tag.release;
                        gear.releaseTask([h, release] { release(*h); });
                    }
                }
            }
        }
    }
}

}  // namespace lattix::core
