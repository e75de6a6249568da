/*
 * Reduces a payload to its byte count and a 64-bit hash in fixed-width hex.
 */
#include "sproutfall/operation/serverLog/PayloadDigest.h"

#include <cstdint>
#include <cstdio>

namespace sproutfall::operation::serverLog {

std::string PayloadDigest::of(std::string_view payload) {
    uint64_t hash = 0xcbf29ce484222325ull;
    // Bytes are taken as unsigned; a negative char would sign-extend and flip the hash's upper
    // bits too.
    for (unsigned char c : payload) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    // Sixteen digits and the terminator.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return std::to_string(payload.size()) + " bytes, fnv1a64 " + hex;
}

}  // namespace sproutfall::operation::serverLog
