#pragma once
// Qualified type names: package path and type name joined by dots, as registries, class metadata
// and stored records use them. C++ namespaces follow the packages; the framework's own packages
// carry the "jp.tolva." prefix.
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace lattix::util {

// "lattix::core::Gear" -> "jp.tolva.lattix.core.Gear"; "sproutfall::Top" -> "sproutfall.Top".
std::string qualifiedNameFromCpp(std::string_view cppName);
// The demangled C++ name of a type as the runtime knows it.
std::string demangle(const std::type_info& info);
// The dotted name of a runtime type, as qualifiedNameFromCpp gives it.
std::string qualifiedNameOf(const std::type_info& info);

template <typename T, typename = void>
struct HasQualifiedName : std::false_type {};
template <typename T>
struct HasQualifiedName<T, std::void_t<decltype(T::kQualifiedName)>> : std::true_type {};

// The qualified name of T: its own kQualifiedName where it declares one, else derived from its
// C++ name. Computed once per type.
template <typename T>
const std::string& typeName() {
    static const std::string name = [] {
        if constexpr (HasQualifiedName<T>::value)
            return std::string(T::kQualifiedName);
        else
            return qualifiedNameOf(typeid(T));
    }();
    return name;
}

}  // namespace lattix::util
