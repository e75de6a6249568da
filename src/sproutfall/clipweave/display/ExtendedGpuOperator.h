#pragma once
// The pooled display builder that the battle views share: trees and plain images wait in
// stacks by atlas key, and the one given back last is taken first.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gpu/Image.h"
#include "sproutfall/clipweave/display/GpuOperator.h"

namespace sproutfall::clipweave::display {

class ExtendedGpuOperator : public GpuOperator {
public:
    using GpuOperator::GpuOperator;

    // Gives a tree (or plain image) back: detached and pooled under its key while the pools are
    // open, disposed once they are closed. Its listeners go in either case.
    void releaseObject(const std::string& key, const std::shared_ptr<platform::gpu::DisplayObject>& object);
    void releaseImage(const std::string& key, const std::shared_ptr<platform::gpu::Image>& image);
    // A pool of `count` new trees, or plain images of the texture named `key`, for a key that has
    // no pool yet.
    void readyObject(int count, const std::string& key);
    void readyImage(int count, const std::string& key);
    // Opens a new, empty pool map in place of any earlier one.
    void initialize();
    // A tree for the key from its pool, or a fresh one when the pool is empty.
    std::shared_ptr<platform::gpu::DisplayObject> getObject(const std::string& key);
    // The same, typed; a tree of another kind fails, naming the key and the kind asked for.
    template <typename T>
    std::shared_ptr<T> getObjectAs(const std::string& key) {
        auto o = getObject(key);
        auto typed = std::dynamic_pointer_cast<T>(o);
        if (!typed) {
            releaseObject(key, o);
            throw std::runtime_error("the display of " + key + " is not of the kind its view expects");
        }
        return typed;
    }
    // A plain image of the texture named key (not a laid-out display).
    std::shared_ptr<platform::gpu::Image> getImage(const std::string& key);
    // Disposes everything in the pools and closes the pool map.
    void disposeObjects();

    bool poolsOpen() const { return pool.has_value(); }

    std::optional<std::map<std::string, std::vector<std::shared_ptr<platform::gpu::DisplayObject>>>> pool;

private:
    std::shared_ptr<platform::gpu::Image> newImage(const std::string& key);
    void requireOpen() const;
};

}  // namespace sproutfall::clipweave::display
