#pragma once
// Merges maps keyed by texts into a new one, refusing any key that two of them share: the one
// rule by which asset sets are combined.
#include <functional>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace sproutfall::util {

class StringMapUtil {
public:
    template <typename T>
    using Map = std::map<std::string, T>;

    // Every entry of the maps, taken in list order; throws "重複するキー : " + key for the
    // first key met twice. The given maps are not changed.
    template <typename T>
    static Map<T> unite(const std::vector<std::reference_wrapper<const Map<T>>>& maps) {
        Map<T> out;
        for (const Map<T>& m : maps) {
            for (const auto& [key, value] : m) {
                if (out.count(key)) throw std::runtime_error("重複するキー : " + key);
                out.emplace(key, value);
            }
        }
        return out;
    }
    template <typename T>
    static Map<T> unite(const Map<T>& first, const Map<T>& second) {
        return unite<T>({std::cref(first), std::cref(second)});
    }
};

}  // namespace sproutfall::util
