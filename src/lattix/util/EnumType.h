#pragma once
// The declaration of an enumeration with parameters: its qualified name and its values in
// declaration order with the kinds of their parameters.
#include <initializer_list>
#include <string>
#include <vector>

#include "lattix/util/Value.h"

namespace lattix::util {

enum class ValueKind { Any, Bool, Int, Real, Text, Enum, List, Object };

struct EnumParam {
    std::string name;
    ValueKind kind = ValueKind::Any;
    std::string typeName = {};  // the enumeration or class, for kinds Enum and Object
    // Kept in the record log in memory, masked in every copy of it that is written out
    // (transfer codes, passwords).
    bool secret = false;
};

struct EnumEntry {
    std::string name;
    std::vector<EnumParam> params;
    EnumEntry(const char* n) : name(n) {}
    EnumEntry(std::string n, std::vector<EnumParam> p = {}) : name(std::move(n)), params(std::move(p)) {}
};

class EnumType {
public:
    EnumType(std::string qualifiedName, std::vector<EnumEntry> entries);
    EnumType(const EnumType&) = delete;
    EnumType& operator=(const EnumType&) = delete;

    const std::string& qualifiedName() const { return qualifiedName_; }
    size_t size() const { return entries_.size(); }
    const EnumEntry& entry(int index) const { return entries_.at(size_t(index)); }
    // The index of a value name, or -1.
    int indexOf(const std::string& name) const;

    // The value at an index; the parameter count must match the declaration.
    EnumValue value(int index, std::vector<Value> params = {}) const;
    // The value of a name, or an error naming the enumeration and the missing value.
    EnumValue valueOf(const std::string& name, std::vector<Value> params = {}) const;

private:
    std::string qualifiedName_;
    std::vector<EnumEntry> entries_;
};

}  // namespace lattix::util
