/*
 * Builds a class's metadata table and merges entries for one member. Entries a, b, a become two
 * members, a with the tags of both its entries and then b.
 */
#include "lattix/core/ClassMeta.h"

#include <algorithm>

namespace lattix::core {

ClassMeta::ClassMeta(std::string name, const ClassMeta* baseMeta, std::initializer_list<MetaMember> entries)
    : className(std::move(name)), base(baseMeta) {
    for (const MetaMember& e : entries) {
        auto it =
            std::find_if(members.begin(), members.end(), [&](const MetaMember& m) { return m.member == e.member; });
        if (it == members.end())
            members.push_back(e);
        else
            it->tags.insert(it->tags.end(), e.tags.begin(), e.tags.end());
    }
}

}  // namespace lattix::core
