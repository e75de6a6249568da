/*
 * Cross-checks asset sets as one body of data and throws at the first inconsistency. It first
 * merges the structures and texture names of the sets, refusing duplicates, then matches timelines
 * to structures, and last walks the structure tree below each key. The walk relies on the merged
 * tables, so a child may live in another set than its parent.
 */
#include "SetChecker.h"

#include <functional>
#include <set>
#include <stdexcept>

#include "sproutfall/clipweave/Structure.h"

namespace assetgen {

using lattix::util::EnumValue;
using sproutfall::clipweave::Structure;

void SetChecker::check(const std::vector<const SymbolSink*>& sets) {
    std::map<std::string, const EnumValue*> all;
    std::set<std::string> textures;
    for (const SymbolSink* s : sets) {
        // The map points at the values inside the sinks instead of copying them, so the sinks must
        // stay unchanged during the check.
        for (const auto& [k, v] : s->structures)
            if (!all.emplace(k, &v).second) throw std::runtime_error("the key " + k + " is in two asset sets");
        for (const auto& t : s->textures)
            if (!textures.insert(t.name).second)
                throw std::runtime_error("the texture " + t.name + " is in two asset sets");
    }
    for (const SymbolSink* s : sets) {
        // A timeline's structure must be in the same set, unlike a child's.
        for (const auto& [key, timeline] : s->timelines)
            if (!s->structures.count(key)) throw std::runtime_error("the timeline " + key + " has no structure");
    }
    std::function<void(const std::string&, std::vector<std::string>&)> walk = [&](const std::string& key,
                                                                                  std::vector<std::string>& path) {
        // The path holds the ancestors of this key, so a repeat means a loop. It is tested before
        // descending, or the recursion would not end.
        for (const auto& p : path)
            if (p == key) throw std::runtime_error("the structure of " + key + " contains itself");
        auto it = all.find(key);
        if (it == all.end())
            throw std::runtime_error("no structure for " + key + (path.empty() ? "" : ", a child of " + path.back()));
        const EnumValue& v = *it->second;
        if (Structure::isContainer(v)) {
            auto children = Structure::children(v, key);
            path.push_back(key);
            for (const auto& c : children) {
                for (size_t f = 0; f < c->layouts.size(); ++f) {
                    const auto& l = c->layouts[f];
                    // With three children the depths 0 to 2 pass and 3 fails. A null layout means
                    // the child is absent in that frame and is skipped.
                    if (l && (l->depth < 0 || size_t(l->depth) >= children.size()))
                        throw std::runtime_error(key + ": " + c->instanceName + " has depth " +
                                                 std::to_string(l->depth) + " in frame " + std::to_string(f + 1));
                    if (l && !l->transform)
                        throw std::runtime_error(key + ": " + c->instanceName + " has no transform");
                }
                walk(c->path, path);
            }
            // Siblings may share a child, so the key leaves the path once its own children are
            // done.
            path.pop_back();
        } else if (v.index() == Structure::Animation) {
            int own = 0;
            for (const auto& t : textures) {
                if (t.compare(0, key.size(), key) != 0) continue;
                // A frame is the key plus exactly four digits: for the key "run", "run0001"
                // counts, while "run_glow" or "run00011" throws.
                bool digits = t.size() == key.size() + 4;
                for (size_t i = key.size(); digits && i < t.size(); ++i) digits = t[i] >= '0' && t[i] <= '9';
                if (!digits)
                    throw std::runtime_error("the texture " + t + " begins with the animation key " + key +
                                             " and would become one of its frames");
                ++own;
            }
            if (own == 0) throw std::runtime_error("the animation " + key + " has no textures");
            if (own != v.param(0).asInt())
                throw std::runtime_error("the animation " + key + " has a frame count unlike its textures");
        } else if (v.index() == Structure::Image) {
            if (!textures.count(key)) throw std::runtime_error("the image " + key + " has no texture");
        }
    };
    // Starting from each key also reaches structures that no container refers to.
    for (const auto& [key, v] : all) {
        std::vector<std::string> path;
        walk(key, path);
    }
}

}  // namespace assetgen
