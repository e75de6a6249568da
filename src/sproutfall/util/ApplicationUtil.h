#pragma once
// Reads the application's version number.
#include <string>

namespace sproutfall::util {

class ApplicationUtil {
public:
    // The version the build was made with; throws when the build carries none.
    static std::string getVersion();
    // The same rule over a given descriptor text, so that the missing case can be checked.
    static std::string versionFrom(const std::string& descriptorVersion);
};

}  // namespace sproutfall::util
