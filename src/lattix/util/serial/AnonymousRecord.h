#pragma once
// A value with named fields and no class (`o` in serialized text), fields in their order.
#include <string>
#include <utility>
#include <vector>

#include "lattix/util/Value.h"

namespace lattix::util::serial {

class AnonymousRecord : public virtual Object {
public:
    std::vector<std::pair<std::string, Value>> fields;

    // The value of a field, or none.
    const Value* find(const std::string& name) const {
        for (const auto& [n, v] : fields)
            if (n == name) return &v;
        return nullptr;
    }
    std::string toString() const override { return "[object Object]"; }
};

}  // namespace lattix::util::serial
