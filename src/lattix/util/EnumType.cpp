/*
 * Builds an enumeration's table of value names and parameter kinds, and makes values checked
 * against it. A declaration's name list is split into entries in order, so an entry's place is its
 * index, and the parameter lists are then joined on by name. Lookups by name go through indexOf to
 * the same index and parameter-count checks as lookups by index.
 */
#include "lattix/util/EnumType.h"

#include <stdexcept>

namespace lattix::util {

EnumType::EnumType(std::string qualifiedName, std::vector<EnumEntry> entries)
    : qualifiedName_(std::move(qualifiedName)), entries_(std::move(entries)) {}

namespace {
// Splits the name list at commas and trims each piece: " Stay, Goto," gives Stay at index 0 and
// Goto at 1.
std::vector<EnumEntry> entriesOf(const std::string& qualifiedName, std::string_view names,
                                 std::vector<EnumEntry> parameterised) {
    std::vector<EnumEntry> entries;
    size_t start = 0;
    // With a trailing comma, start equals the size for one last, empty piece, which is skipped as
    // countEnumNames skips it.
    while (start <= names.size()) {
        size_t end = names.find(',', start);
        if (end == std::string_view::npos) end = names.size();
        std::string_view name = names.substr(start, end - start);
        while (!name.empty() && (name.front() == ' ' || name.front() == '\t' || name.front() == '\n'))
            name.remove_prefix(1);
        while (!name.empty() && (name.back() == ' ' || name.back() == '\t' || name.back() == '\n'))
            name.remove_suffix(1);
        if (!name.empty()) {
            // An explicit number, as in "Goto = 5", would part the C++ constant from its place in
            // this table.
            if (name.find_first_of("= ") != std::string_view::npos)
                throw std::logic_error(qualifiedName + ": a value is declared as \"" + std::string(name) +
                                       "\"; values take their index from their place in the list");
            entries.emplace_back(std::string(name));
        }
        start = end + 1;
    }
    for (EnumEntry& p : parameterised) {
        EnumEntry* target = nullptr;
        for (EnumEntry& e : entries)
            if (e.name == p.name) target = &e;
        if (!target)
            throw std::logic_error(qualifiedName + ": parameters are given for " + p.name +
                                   ", which is not one of its values");
        if (!target->params.empty())
            throw std::logic_error(qualifiedName + ": parameters are given twice for " + p.name);
        target->params = std::move(p.params);
        // Refusing empty lists also keeps the test for repeats valid, as it takes non-empty
        // parameters to mean "already given".
        if (target->params.empty())
            throw std::logic_error(qualifiedName + ": " + p.name + " is listed with parameters but has none");
    }
    return entries;
}
}  // namespace

// Reads the member qualifiedName_, initialised first because it is declared first; the argument
// has been moved from by then.
EnumType::EnumType(std::string qualifiedName, DeclaredNames valueNames, std::vector<EnumEntry> parameterised)
    : qualifiedName_(std::move(qualifiedName)),
      entries_(entriesOf(qualifiedName_, valueNames.text, std::move(parameterised))) {}

int EnumType::indexOf(const std::string& name) const {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].name == name) return int(i);
    return -1;
}

EnumValue EnumType::value(int index, std::vector<Value> params) const {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (index < 0 || size_t(index) >= entries_.size())
        throw std::out_of_range(qualifiedName_ + " has no value at index " + std::to_string(index));
    const EnumEntry& e = entries_[size_t(index)];
    if (params.size() != e.params.size())
        throw std::invalid_argument(qualifiedName_ + "." + e.name + " takes " + std::to_string(e.params.size()) +
                                    " parameters, not " + std::to_string(params.size()));
    // The value keeps a pointer to this type, so the type must outlive it.
    return EnumValue(*this, index, std::move(params));
}

EnumValue EnumType::valueOf(const std::string& name, std::vector<Value> params) const {
    int index = indexOf(name);
    if (index < 0) throw std::invalid_argument(qualifiedName_ + " has no value named " + name);
    return value(index, std::move(params));
}

}  // namespace lattix::util
