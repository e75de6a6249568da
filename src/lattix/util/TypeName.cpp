/*
 * Turns runtime type information into dotted names by demangling it and replacing each "::" with a
 * dot.
 */
#include "lattix/util/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace lattix::util {

std::string qualifiedNameFromCpp(std::string_view cppName) {
    std::string out;
    out.reserve(cppName.size() + 9);
    for (size_t i = 0; i < cppName.size(); ++i) {
        if (cppName[i] == ':' && i + 1 < cppName.size() && cppName[i + 1] == ':') {
            out += '.';
            ++i;
        } else {
            out += cppName[i];
        }
    }
    // The dot is part of the test, so "lattixtools.Top" gets no prefix.
    if (out.rfind("lattix.", 0) == 0) out = "jp.tolva." + out;
    return out;
}

std::string demangle(const std::type_info& info) {
    int status = 0;
    // The demangler allocates with malloc, hence std::free; if it fails, the mangled name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(info.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(info.name());
}

std::string qualifiedNameOf(const std::type_info& info) { return qualifiedNameFromCpp(demangle(info)); }

}  // namespace lattix::util
