#pragma once
// A map from parameterless enumeration values to values, ordered by the keys' declaration index:
// how stage progress and the challenge lists are kept. Stored as a height-balanced search tree.
#include <map>
#include <stdexcept>
#include <utility>

#include "lattix/util/EnumType.h"
#include "lattix/util/Value.h"

namespace lattix::util {

template <typename V>
class EnumMap {
public:
    struct Entry {
        EnumValue key;
        V value;
    };
    using Entries = std::map<int, Entry>;

    EnumMap() = default;

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }

    // Replaces the value of a key that is already there.
    void set(const EnumValue& key, V value) {
        checkKey(key);
        auto it = entries_.find(key.index());
        if (it == entries_.end())
            entries_.emplace(key.index(), Entry{key, std::move(value)});
        else
            it->second.value = std::move(value);
    }
    bool contains(const EnumValue& key) const { return find(key) != nullptr; }
    V* find(const EnumValue& key) {
        auto it = entries_.find(key.index());
        return it != entries_.end() && it->second.key.sameValue(key) ? &it->second.value : nullptr;
    }
    const V* find(const EnumValue& key) const { return const_cast<EnumMap*>(this)->find(key); }
    // The value of a key, or an error naming the missing key.
    V& at(const EnumValue& key) {
        V* v = find(key);
        if (!v) throw std::out_of_range("no entry for " + key.typeName() + "." + key.name());
        return *v;
    }
    const V& at(const EnumValue& key) const { return const_cast<EnumMap*>(this)->at(key); }
    bool erase(const EnumValue& key) {
        if (!contains(key)) return false;
        entries_.erase(key.index());
        return true;
    }

    // Entries in ascending key index.
    const Entries& entries() const { return entries_; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    // The enumeration of the keys, once the first key is in; none for an empty map.
    const EnumType* keyType() const { return entries_.empty() ? nullptr : &entries_.begin()->second.key.type(); }

    bool operator==(const EnumMap& other) const {
        if (entries_.size() != other.entries_.size()) return false;
        for (auto a = entries_.begin(), b = other.entries_.begin(); a != entries_.end(); ++a, ++b)
            if (!(a->second.key == b->second.key) || !(a->second.value == b->second.value)) return false;
        return true;
    }

private:
    void checkKey(const EnumValue& key) const {
        if (!key.params().empty())
            throw std::invalid_argument("an enumeration-keyed map takes keys without parameters, not " +
                                        key.toString());
        const EnumType* t = keyType();
        if (t && t != &key.type())
            throw std::invalid_argument("a map keyed by " + t->qualifiedName() + " cannot take a key of " +
                                        key.typeName());
    }

    Entries entries_;
};

}  // namespace lattix::util
