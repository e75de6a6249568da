/*
 * Maps stored names to type descriptions for a reader. The maps hold bare pointers, so every added
 * description must outlive the registry.
 */
#include "lattix/util/serial/TypeRegistry.h"

#include <stdexcept>

#include "lattix/util/serial/StoredNames.h"

namespace lattix::util::serial {

TypeRegistry& TypeRegistry::addType(const RecordType& type) {
    auto it = classes_.find(type.name());
    if (it != classes_.end()) {
        // Descriptions are compared by address: adding the same one again does nothing, while a
        // second one under the same name is a clash.
        if (it->second != &type) throw std::logic_error("two record classes are stored as " + type.name());
        return *this;
    }
    if (type.name() == StoredNames::kEnumMap || type.name() == StoredNames::kEnumMapNode)
        throw std::logic_error(type.name() + " is the stored name of the enumeration-keyed map");
    // Entered before the bases and fields are walked, so a class that names itself through a field
    // meets its own entry and the recursion ends.
    classes_.emplace(type.name(), &type);
    for (const RecordType* b = type.base(); b; b = b->base()) addType(*b);
    for (const auto& f : type.fields())
        if (f.collect) f.collect(*this);
    return *this;
}

TypeRegistry& TypeRegistry::addEnum(const EnumType& type) {
    auto [it, fresh] = enums_.emplace(type.qualifiedName(), &type);
    if (!fresh && it->second != &type) throw std::logic_error("two enumerations are stored as " + type.qualifiedName());
    return *this;
}

const RecordType* TypeRegistry::findClass(std::string_view name) const {
    auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : it->second;
}

const EnumType* TypeRegistry::findEnum(std::string_view name) const {
    auto it = enums_.find(name);
    return it == enums_.end() ? nullptr : it->second;
}

}  // namespace lattix::util::serial
