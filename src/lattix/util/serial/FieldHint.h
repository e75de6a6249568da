#pragma once
// What a field declaration adds to its C++ type: the enumeration its values must belong to.
#include "lattix/util/EnumType.h"

namespace lattix::util::serial {

struct FieldHint {
    // For enumeration values anywhere in the field (the value, list items, map keys); none
    // accepts every registered enumeration.
    const EnumType* enumType = nullptr;
};

}  // namespace lattix::util::serial
