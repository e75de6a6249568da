#pragma once
// Where a call came from: every note, every framework error and every recorded input carries one.
#include <string>
#include <string_view>

namespace logging {

struct SourcePos {
    std::string fileName;
    int lineNumber = 0;
    std::string className;  // full class name, dotted ("sproutfall.Top"); empty outside a class
    std::string methodName;

    // Builds a position from what the compiler knows at the call site; the class is taken from the
    // decorated function name, since C++ has no name of the enclosing class of its own.
    static SourcePos fromCallSite(const char* file, int line, std::string_view prettyFunction, const char* function);

    // The record form of values in messages: "{ fileName : a.cpp, lineNumber : 3, ... }".
    std::string toString() const;
    bool operator==(const SourcePos&) const = default;
};

}  // namespace logging

// The caller's position, computed once per call site.
#define LATTIX_POS                                                                                 \
    (__extension__({                                                                               \
        static const ::logging::SourcePos lattix_pos_ =                                            \
            ::logging::SourcePos::fromCallSite(__FILE__, __LINE__, __PRETTY_FUNCTION__, __func__); \
        lattix_pos_;                                                                               \
    }))
