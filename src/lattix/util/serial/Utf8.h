#pragma once
// The UTF-8 check that both directions of serialized text apply to every text.
#include <string_view>

namespace lattix::util::serial {

struct Utf8 {
    // Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
    static bool valid(std::string_view s);
};

}  // namespace lattix::util::serial
