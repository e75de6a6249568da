#pragma once
// The declaration of an enumeration with parameters: its qualified name and its values in
// declaration order with the kinds of their parameters.
#include <initializer_list>
#include <string>
#include <string_view>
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

// The value names of a LATTIX_ENUM declaration, as one comma-separated text.
struct DeclaredNames {
    explicit constexpr DeclaredNames(std::string_view t) : text(t) {}
    std::string_view text;
};

class EnumType {
public:
    EnumType(std::string qualifiedName, std::vector<EnumEntry> entries);
    // The values from a declaration's name list (see LATTIX_ENUM); `parameterised` gives the
    // parameters of the values that take any. A name there that is not in the list, or given
    // twice, is a programming error and throws std::logic_error.
    EnumType(std::string qualifiedName, DeclaredNames valueNames, std::vector<EnumEntry> parameterised);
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

// The number of names in a comma-separated list written by LATTIX_ENUM (a trailing comma allowed).
constexpr int countEnumNames(std::string_view names) {
    int count = 0;
    bool inName = false;
    for (char c : names) {
        if (c == ',') {
            inName = false;
        } else if (c != ' ' && c != '\t' && c != '\n' && !inName) {
            inName = true;
            ++count;
        }
    }
    return count;
}

}  // namespace lattix::util

// Declares an enumeration's values once, inside its struct: the index enum `Index`, the value
// names `kValueNames` (the same list, as text), `COUNT` and the declaration of `type()`. The
// source file defines `type()` with LATTIX_ENUM_TYPE, so the names cannot drift from the indices.
#define LATTIX_ENUM_INDEX(...)                                                \
    enum Index : int { __VA_ARGS__ };                                         \
    static constexpr std::string_view kValueNames = #__VA_ARGS__;             \
    static constexpr int COUNT = ::lattix::util::countEnumNames(kValueNames); \
    static const ::lattix::util::EnumType& type()

// LATTIX_ENUM_INDEX with `of(Index)` for an enumeration whose values take no parameters by default.
#define LATTIX_ENUM(...)                                                     \
    LATTIX_ENUM_INDEX(__VA_ARGS__);                                          \
    static ::lattix::util::EnumValue of(Index i) { return type().value(i); } \
    static_assert(true)

// Defines `Class::type()`: the qualified name, and the parameters of the values that take any,
// as EnumEntry initialisers: LATTIX_ENUM_TYPE(X, "a.b.X", {"Goto", {{"frame", ValueKind::Int}}}).
#define LATTIX_ENUM_TYPE(Class, qualifiedName, ...)                                                               \
    const ::lattix::util::EnumType& Class::type() {                                                               \
        static const ::lattix::util::EnumType t(qualifiedName, ::lattix::util::DeclaredNames(Class::kValueNames), \
                                                {__VA_ARGS__});                                                   \
        return t;                                                                                                 \
    }                                                                                                             \
    static_assert(true)
