#pragma once
// What a reader may make: record classes by qualified name and enumerations by qualified name.
#include <map>
#include <string>
#include <string_view>

#include "lattix/util/EnumType.h"
#include "lattix/util/serial/RecordType.h"

namespace lattix::util::serial {

class TypeRegistry {
public:
    TypeRegistry() = default;
    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

    // Registers C (declared with LATTIX_RECORD) and every record class and enumeration that its
    // field declarations name, recursively. Enumerations and classes held only in dynamic values
    // (Value fields, enumeration parameters) must be added on their own.
    template <typename C>
    TypeRegistry& add() {
        return addType(C::storedType());
    }
    TypeRegistry& addType(const RecordType& type);
    TypeRegistry& addEnum(const EnumType& type);

    // None for a name that is not registered.
    const RecordType* findClass(std::string_view name) const;
    const EnumType* findEnum(std::string_view name) const;

private:
    std::map<std::string, const RecordType*, std::less<>> classes_;
    std::map<std::string, const EnumType*, std::less<>> enums_;
};

}  // namespace lattix::util::serial
