#pragma once
// A value of an enumeration with parameters: its type, its index in declaration order and its
// parameter list.
#include <string>
#include <vector>

namespace lattix::util {

class EnumType;
class Value;

class EnumValue {
public:
    EnumValue(const EnumType& type, int index, std::vector<Value> params);
    EnumValue(const EnumValue&);
    EnumValue(EnumValue&&) noexcept;
    EnumValue& operator=(const EnumValue&);
    EnumValue& operator=(EnumValue&&) noexcept;
    ~EnumValue();

    const EnumType& type() const { return *type_; }
    int index() const { return index_; }
    const std::string& name() const;
    const std::string& typeName() const;
    const std::vector<Value>& params() const { return params_; }
    const Value& param(size_t i) const;

    // Same value of the same enumeration, with pairwise equal parameters.
    bool operator==(const EnumValue& other) const;
    // Same value of the same enumeration, whatever the parameters: what switches compare.
    bool sameValue(const EnumValue& other) const { return type_ == other.type_ && index_ == other.index_; }

    // The value name, with the parameters' text forms in parentheses separated by "," if any.
    std::string toString() const;

private:
    const EnumType* type_;
    int index_;
    std::vector<Value> params_;
};

}  // namespace lattix::util
