/*
 * Wraps a parsed JSON object and reads its values leniently, whether they arrive as text or as
 * numbers. parse admits nothing but objects, which lets the readers look keys up through find
 * without checking the kind of the whole answer again.
 */
#include "sproutfall/gaming/_HttpRequestService/ServerAnswer.h"

#include <cmath>
#include <limits>

#include "lattix/util/Value.h"
#include "sproutfall/gaming/IntegerTextUtil.h"

namespace sproutfall::gaming::_HttpRequestService {

namespace {

constexpr double kMin = std::numeric_limits<int32_t>::min();
constexpr double kMax = std::numeric_limits<int32_t>::max();

int32_t integerPart(double d) {
    // Infinity and NaN have to go first, as converting them to an integer is undefined.
    if (!std::isfinite(d)) return 0;
    const double t = std::trunc(d);
    return t < kMin || t > kMax ? 0 : int32_t(t);
}

}  // namespace

std::optional<ServerAnswer> ServerAnswer::parse(const std::string& text) {
    // With exceptions off, malformed text yields a discarded value, which is no object and so
    // falls out at the next check.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!j.is_object()) return std::nullopt;
    return ServerAnswer(std::move(j));
}

const nlohmann::json* ServerAnswer::find(const char* key) const {
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
}

bool ServerAnswer::resultCodeIs(const std::string& code) const {
    const nlohmann::json* v = find("result_code");
    if (!v) return false;
    if (v->is_string()) return v->get_ref<const std::string&>() == code;
    // The numbers 1 and 1.0 both match the code "1", while 1.5 does not.
    if (v->is_number()) return v->get<double>() == double(IntegerTextUtil::leadingInteger(code));
    return false;
}

int32_t ServerAnswer::integer(const char* key) const {
    const nlohmann::json* v = find(key);
    if (!v) return 0;
    if (v->is_string()) return IntegerTextUtil::leadingInteger(v->get_ref<const std::string&>());
    if (v->is_number_integer()) {
        // Huge unsigned values are capped at 2147483648 before the conversion, so they cannot turn
        // negative and still fail the range check below.
        const int64_t i = v->is_number_unsigned() ? int64_t(std::min<uint64_t>(v->get<uint64_t>(), uint64_t(kMax) + 1))
                                                  : v->get<int64_t>();
        return i < int64_t(kMin) || i > int64_t(kMax) ? 0 : int32_t(i);
    }
    if (v->is_number_float()) return integerPart(v->get<double>());
    return 0;
}

std::optional<std::string> ServerAnswer::text(const char* key) const {
    const nlohmann::json* v = find(key);
    if (!v) return std::nullopt;
    if (v->is_string()) return v->get<std::string>();
    // Unsigned comes first because is_number_integer also holds for unsigned numbers, and int64_t
    // cannot hold the largest of them.
    if (v->is_number_unsigned()) return std::to_string(v->get<uint64_t>());
    if (v->is_number_integer()) return std::to_string(v->get<int64_t>());
    if (v->is_number_float()) return lattix::util::realToText(v->get<double>());
    return std::nullopt;
}

}  // namespace sproutfall::gaming::_HttpRequestService
