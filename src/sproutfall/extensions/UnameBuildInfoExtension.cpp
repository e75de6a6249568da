/*
 * Reads both build names from one uname call, after turning away operations it does not know.
 */
#include "sproutfall/extensions/UnameBuildInfoExtension.h"

#include <sys/utsname.h>

namespace sproutfall::extensions {

lattix::util::Value UnameBuildInfoExtension::call(const std::string& operation,
                                                  const std::vector<lattix::util::Value>&) {
    const bool model = operation == "GetModel";
    if (!model && operation != "GetVersionRelease") unknownOperation("the build-information extension", operation);
    struct utsname names {};
    // A failed uname call still yields a text, so callers need no separate error case.
    if (::uname(&names) != 0) return std::string("unknown");
    return std::string(model ? names.machine : names.release);
}

}  // namespace sproutfall::extensions
