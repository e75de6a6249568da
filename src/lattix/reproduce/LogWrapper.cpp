/*
 * Builds the readable text of an entry list, writing null for a missing list or entry.
 */
#include "lattix/reproduce/LogWrapper.h"

#include "lattix/util/TypeName.h"

namespace lattix::reproduce {

LATTIX_RECORD_TABLE(LogWrapper, util::serial::Record, F::field("list", &LogWrapper::list))

std::string LogWrapper::partsText(const LogPartList& parts) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out += ",";
        out += parts[i] ? parts[i]->toString() : "null";
    }
    return out;
}

std::string LogWrapper::toString() const {
    // typeid of *this yields the dynamic type, so a RecordLog printed through this base shows its
    // own class name.
    return "[LogWrapper(" + util::qualifiedNameOf(typeid(*this)) + ") " + (list ? partsText(*list) : "null") + "]";
}

}  // namespace lattix::reproduce
