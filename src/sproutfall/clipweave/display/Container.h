#pragma once
// A container symbol on the display tree: a fixed list of children that it shows, orders and
// places as each frame's layouts say.
#include <memory>
#include <string>
#include <vector>

#include "platform/gpu/Sprite.h"
#include "sproutfall/clipweave/display/ILayoutAdjusted.h"

namespace sproutfall::clipweave::display {

class Container : public platform::gpu::Sprite, public ILayoutAdjusted {
public:
    // The children become its display children in list order, hidden; then frame 1 is laid out.
    // Fails, naming the key, when a layout stands at no child index or has no transform.
    static std::shared_ptr<Container> create(const std::string& key, std::vector<std::shared_ptr<Layout>> layouts,
                                             std::vector<std::shared_ptr<ILayoutAdjusted>> children);

    // Shows, orders and places the direct children as in that frame (from 1); a child without a
    // layout there stays hidden. An invisible container changes nothing.
    void update(int frame);
    void dispose() override;
    platform::gpu::DisplayObject& displayObject() override { return *this; }

    std::vector<std::shared_ptr<ILayoutAdjusted>> children;

private:
    Container() = default;
    platform::geom::Matrix m0_, m1_;
};

}  // namespace sproutfall::clipweave::display
