#pragma once
// How a report's payload shows in trace lines: its length and a hash (64-bit FNV-1a), enough to
// match a line with what the endpoint received, without writing the play log itself out.
#include <string>
#include <string_view>

namespace sproutfall::operation::serverLog {

class PayloadDigest {
public:
    // "<length> bytes, fnv1a64 <16 hex digits>"
    static std::string of(std::string_view payload);
};

}  // namespace sproutfall::operation::serverLog
