#include "lattix/util/EnumType.h"

#include <stdexcept>

namespace lattix::util {

EnumType::EnumType(std::string qualifiedName, std::vector<EnumEntry> entries)
    : qualifiedName_(std::move(qualifiedName)), entries_(std::move(entries)) {}

int EnumType::indexOf(const std::string& name) const {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].name == name) return int(i);
    return -1;
}

EnumValue EnumType::value(int index, std::vector<Value> params) const {
    if (index < 0 || size_t(index) >= entries_.size())
        throw std::out_of_range(qualifiedName_ + " has no value at index " + std::to_string(index));
    const EnumEntry& e = entries_[size_t(index)];
    if (params.size() != e.params.size())
        throw std::invalid_argument(qualifiedName_ + "." + e.name + " takes " +
                                    std::to_string(e.params.size()) + " parameters, not " +
                                    std::to_string(params.size()));
    return EnumValue(*this, index, std::move(params));
}

EnumValue EnumType::valueOf(const std::string& name, std::vector<Value> params) const {
    int index = indexOf(name);
    if (index < 0) throw std::invalid_argument(qualifiedName_ + " has no value named " + name);
    return value(index, std::move(params));
}

}  // namespace lattix::util
