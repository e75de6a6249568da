/*
 * Gathers the secret texts from logged inputs and masks them in a text. The two collectFrom
 * overloads call each other to walk nested enums and lists, adding to one set that removes
 * duplicates. apply replaces secrets in the order given, so it depends on the ordering that
 * collect produces.
 */
#include "sproutfall/operation/SecretMask.h"

#include <algorithm>
#include <set>

#include "lattix/util/EnumType.h"
#include "lattix/util/serial/StoredNames.h"

namespace sproutfall::operation {

using lattix::util::EnumValue;
using lattix::util::Value;

namespace {

void collectFrom(const Value& v, std::set<std::string>& out);

void collectFrom(const EnumValue& e, std::set<std::string>& out) {
    const auto& entry = e.type().entry(e.index());
    const auto& params = e.params();
    for (size_t i = 0; i < params.size(); ++i) {
        // Values pair with their declarations by position; one beyond the declared parameters
        // counts as not secret.
        const bool secret = i < entry.params.size() && entry.params[i].secret;
        // An empty text is never collected, because find would match it at every position. A
        // secret that is not text is searched for nested ones instead.
        if (secret && params[i].isText() && !params[i].asText().empty())
            out.insert(params[i].asText());
        else
            collectFrom(params[i], out);
    }
}

void collectFrom(const Value& v, std::set<std::string>& out) {
    if (v.isEnum())
        collectFrom(v.asEnum(), out);
    else if (v.isList() && v.asList())
        for (const auto& item : *v.asList()) collectFrom(item, out);
}

}  // namespace

std::vector<std::string> SecretMask::collect(const lattix::reproduce::LogPartList& entries) {
    std::set<std::string> found;
    for (const auto& part : entries)
        if (part && part->logway) collectFrom(*part->logway, found);
    std::vector<std::string> secrets(found.begin(), found.end());
    // A secret that holds another is replaced whole before the shorter one is looked for.
    std::stable_sort(secrets.begin(), secrets.end(),
                     [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    return secrets;
}

std::string SecretMask::apply(std::string text, const std::vector<std::string>& secrets) {
    const std::string mask = lattix::util::serial::StoredNames::kMask;
    for (const auto& secret : secrets) {
        // The search resumes behind the inserted mask, so a secret that occurs within the mask
        // cannot loop forever.
        for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + mask.size()))
            text.replace(at, secret.size(), mask);
    }
    return text;
}

}  // namespace sproutfall::operation
