#pragma once
// A dynamically typed value: what enumeration parameters, recorded inputs and stored data carry.
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "lattix/util/EnumValue.h"
#include "lattix/util/Object.h"

namespace lattix::util {

class Value;
using ValueList = std::vector<Value>;

class Value {
public:
    using Null = std::monostate;
    using List = std::shared_ptr<ValueList>;
    using ObjectPtr = std::shared_ptr<Object>;
    using Storage = std::variant<Null, bool, int32_t, double, std::string, EnumValue, List, ObjectPtr>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : v_(b) {}
    Value(int32_t i) : v_(i) {}
    Value(double d) : v_(d) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(EnumValue e) : v_(std::move(e)) {}
    Value(List l) : v_(std::move(l)) {}
    template <typename T, typename = std::enable_if_t<std::is_base_of_v<Object, T>>>
    Value(std::shared_ptr<T> o) : v_(o ? Storage(ObjectPtr(std::move(o))) : Storage()) {}

    static Value list(ValueList items) { return Value(std::make_shared<ValueList>(std::move(items))); }

    bool isNull() const { return std::holds_alternative<Null>(v_); }
    bool isBool() const { return std::holds_alternative<bool>(v_); }
    bool isInt() const { return std::holds_alternative<int32_t>(v_); }
    bool isReal() const { return std::holds_alternative<double>(v_); }
    bool isNumber() const { return isInt() || isReal(); }
    bool isText() const { return std::holds_alternative<std::string>(v_); }
    bool isEnum() const { return std::holds_alternative<EnumValue>(v_); }
    bool isList() const { return std::holds_alternative<List>(v_); }
    bool isObject() const { return std::holds_alternative<ObjectPtr>(v_); }

    // Typed access; each throws std::bad_variant_access on a value of another kind.
    bool asBool() const { return std::get<bool>(v_); }
    int32_t asInt() const { return std::get<int32_t>(v_); }
    // An integer widens to a real: readers accept either wherever a real is expected.
    double asReal() const { return isInt() ? double(std::get<int32_t>(v_)) : std::get<double>(v_); }
    const std::string& asText() const { return std::get<std::string>(v_); }
    const EnumValue& asEnum() const { return std::get<EnumValue>(v_); }
    const List& asList() const { return std::get<List>(v_); }
    const ObjectPtr& asObject() const { return std::get<ObjectPtr>(v_); }
    template <typename T>
    std::shared_ptr<T> asObjectOf() const {
        return isObject() ? std::dynamic_pointer_cast<T>(asObject()) : nullptr;
    }

    const Storage& storage() const { return v_; }

    // Texts and numbers compare by value, enumeration values by value and parameters, lists
    // element by element, other objects by identity.
    bool operator==(const Value& other) const;

    // The text form of values in messages and notes.
    std::string toString() const;

private:
    Storage v_;
};

// The text of a real in messages: shortest text that reads back to the same value, "3" for 3.0.
std::string realToText(double d);

}  // namespace lattix::util
