#pragma once
// Makes unique ids: 36 characters, 8-4-4-4-12 upper-case hexadecimal digits joined by hyphens.
#include <string>

namespace sproutfall::util {

class UIDUtil {
public:
    static std::string createUID();
};

}  // namespace sproutfall::util
