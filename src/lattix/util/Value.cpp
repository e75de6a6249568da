/*
 * Gives dynamic values and enumeration values their equality and text forms. The two types call
 * each other: a Value holding an enumeration value defers to it, and that compares or prints its
 * parameters as Values, so nested lists and parameters are handled by recursion.
 */
#include "lattix/util/Value.h"

#include <charconv>
#include <cmath>

#include "lattix/util/EnumType.h"
#include "lattix/util/serial/StoredNames.h"

namespace lattix::util {

std::string realToText(double d) {
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    // The shortest form of a double takes at most 24 characters, so the buffer always suffices and
    // the error code can be ignored.
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, d);
    (void)ec;
    return std::string(buf, ptr);
}

bool Value::operator==(const Value& other) const {
    // Must come before the kind test, so that the integer 3 equals the real 3.0.
    if (isNumber() && other.isNumber()) return asReal() == other.asReal();
    if (v_.index() != other.v_.index()) return false;
    if (isList()) {
        const auto& a = asList();
        const auto& b = other.asList();
        // The same shared list, or two null lists, are equal without a walk; a list holding NaN
        // thus equals itself, though NaN does not.
        if (a == b) return true;
        if (!a || !b || a->size() != b->size()) return false;
        for (size_t i = 0; i < a->size(); ++i)
            if (!((*a)[i] == (*b)[i])) return false;
        return true;
    }
    return v_ == other.v_;
}

std::string Value::toString() const {
    struct Visitor {
        std::string operator()(Null) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int32_t i) const { return std::to_string(i); }
        std::string operator()(double d) const { return realToText(d); }
        // Texts go in unquoted, so "[a,b]" may be a list of two texts or of one; the form cannot
        // be parsed back.
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(const EnumValue& e) const { return e.toString(); }
        std::string operator()(const List& l) const {
            if (!l) return "null";
            std::string out = "[";
            for (size_t i = 0; i < l->size(); ++i) {
                if (i) out += ",";
                out += (*l)[i].toString();
            }
            return out + "]";
        }
        std::string operator()(const ObjectPtr& o) const { return o ? o->toString() : "null"; }
    };
    return std::visit(Visitor{}, v_);
}

// Checks neither index nor parameter count; EnumType::value does so before calling it.
EnumValue::EnumValue(const EnumType& type, int index, std::vector<Value> params)
    : type_(&type), index_(index), params_(std::move(params)) {}
EnumValue::EnumValue(const EnumValue&) = default;
EnumValue::EnumValue(EnumValue&&) noexcept = default;
EnumValue& EnumValue::operator=(const EnumValue&) = default;
EnumValue& EnumValue::operator=(EnumValue&&) noexcept = default;
EnumValue::~EnumValue() = default;

const std::string& EnumValue::name() const { return type_->entry(index_).name; }
const std::string& EnumValue::typeName() const { return type_->qualifiedName(); }
const Value& EnumValue::param(size_t i) const { return params_.at(i); }

bool EnumValue::operator==(const EnumValue& other) const {
    if (!sameValue(other) || params_.size() != other.params_.size()) return false;
    for (size_t i = 0; i < params_.size(); ++i)
        if (!(params_[i] == other.params_[i])) return false;
    return true;
}

std::string EnumValue::toString() const {
    std::string out = name();
    if (!params_.empty()) {
        // Holds the secret flags, matched to the parameters by position. A null secret still
        // prints as "null", which shows that none is set.
        const auto& declared = type_->entry(index_).params;
        out += "(";
        for (size_t i = 0; i < params_.size(); ++i) {
            if (i) out += ",";
            // A secret parameter (a transfer code, a password) never reaches a message or a note.
            const bool secret = i < declared.size() && declared[i].secret && !params_[i].isNull();
            out += secret ? std::string(serial::StoredNames::kMask) : params_[i].toString();
        }
        out += ")";
    }
    return out;
}

}  // namespace lattix::util
