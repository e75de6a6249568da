/*
 * Lends display trees and images from one stack per key and takes them back, building a new one
 * when a stack runs dry. The pools exist between initialize and disposeObjects; outside that span
 * taking or preparing throws, while giving back still works and disposes the object. Trees and
 * images share one map, so an image request fails on a key whose stack holds trees.
 */
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"

#include <stdexcept>

namespace sproutfall::clipweave::display {

using platform::gpu::DisplayObject;

void ExtendedGpuOperator::requireOpen() const {
    if (!pool) throw std::runtime_error("the display pools are not open");
}

void ExtendedGpuOperator::initialize() { pool.emplace(); }

void ExtendedGpuOperator::readyObject(int count, const std::string& key) {
    requireOpen();
    // The stack is complete before it is stored, so a create that throws leaves the pool map as it
    // was.
    std::vector<std::shared_ptr<DisplayObject>> stack;
    for (int i = 0; i < count; ++i) stack.push_back(create(key));
    (*pool)[key] = std::move(stack);
}

std::shared_ptr<platform::gpu::Image> ExtendedGpuOperator::newImage(const std::string& key) {
    auto texture = manager.getTexture(key);
    if (!texture) throw std::runtime_error("no atlas holds the texture " + key);
    auto image = platform::gpu::Image::create(texture);
    image->setTouchable(false);
    return image;
}

void ExtendedGpuOperator::readyImage(int count, const std::string& key) {
    requireOpen();
    std::vector<std::shared_ptr<DisplayObject>> stack;
    for (int i = 0; i < count; ++i) stack.push_back(newImage(key));
    (*pool)[key] = std::move(stack);
}

std::shared_ptr<DisplayObject> ExtendedGpuOperator::getObject(const std::string& key) {
    requireOpen();
    // The first request for a key makes a stack of one and takes it at once; the empty stack
    // stays, so the next request goes straight to create.
    if (!pool->count(key)) readyObject(1, key);
    auto& stack = pool->at(key);
    if (stack.empty()) return create(key);
    auto o = std::move(stack.back());
    stack.pop_back();
    return o;
}

std::shared_ptr<platform::gpu::Image> ExtendedGpuOperator::getImage(const std::string& key) {
    requireOpen();
    if (!pool->count(key)) readyImage(1, key);
    auto& stack = pool->at(key);
    if (stack.empty()) return newImage(key);
    // The cast comes before the pop, so a failed request leaves the tree in its pool.
    auto o = std::dynamic_pointer_cast<platform::gpu::Image>(stack.back());
    if (!o) throw std::runtime_error("the pool of " + key + " holds trees, not images");
    stack.pop_back();
    return o;
}

void ExtendedGpuOperator::releaseObject(const std::string& key, const std::shared_ptr<DisplayObject>& object) {
    if (!object) return;
    object->removeEventListeners();
    if (!pool) {
        object->removeFromParent();
        object->dispose();
        return;
    }
    object->removeFromParent(false);
    (*pool)[key].push_back(object);
}

void ExtendedGpuOperator::releaseImage(const std::string& key, const std::shared_ptr<platform::gpu::Image>& image) {
    releaseObject(key, image);
}

void ExtendedGpuOperator::disposeObjects() {
    if (!pool) return;
    for (auto& [key, stack] : *pool) {
        for (auto& o : stack) o->dispose();
        stack.clear();
    }
    // With the map itself gone, a later releaseObject disposes what was still lent out.
    pool.reset();
}

}  // namespace sproutfall::clipweave::display
