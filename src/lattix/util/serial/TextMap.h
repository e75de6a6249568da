#pragma once
// A map keyed by texts held as a dynamic value (`b` in serialized text), entries in their order.
// Typed record fields use std::map<std::string, T> instead.
#include <string>
#include <utility>
#include <vector>

#include "lattix/util/Value.h"

namespace lattix::util::serial {

class TextMap : public virtual Object {
public:
    std::vector<std::pair<std::string, Value>> entries;

    const Value* find(const std::string& key) const {
        for (const auto& [k, v] : entries)
            if (k == key) return &v;
        return nullptr;
    }
    std::string toString() const override { return "[object Dictionary]"; }
};

}  // namespace lattix::util::serial
