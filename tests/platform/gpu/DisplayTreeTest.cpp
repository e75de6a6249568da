// The display tree's structure and placement: child order, exchanges, sorting, matrices set
// whole, bounds and sizes.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/gpu/Quad.h"
#include "platform/gpu/Sprite.h"

using namespace platform;

namespace {

std::string names(const gpu::DisplayObjectContainer& c) {
    std::string s;
    for (const auto& child : c.children()) s += child->name();
    return s;
}

gpu::DisplayObjectPtr named(const char* n) {
    auto q = gpu::Quad::create(10, 10);
    q->setName(n);
    return q;
}

}  // namespace

TEST(DisplayTree, ChildrenKeepTheirOrderThroughAddingRemovingAndExchanging) {
    auto s = gpu::Sprite::create();
    auto a = named("a"), b = named("b"), c = named("c"), d = named("d");
    s->addChild(a);
    s->addChild(b);
    s->addChild(c);
    s->addChildAt(d, 1);
    EXPECT_EQ(names(*s), "adbc");
    s->swapChildrenAt(0, 3);
    EXPECT_EQ(names(*s), "cdba");
    s->swapChildren(*d, *a);
    EXPECT_EQ(names(*s), "cabd");
    s->setChildIndex(*d, 0);
    EXPECT_EQ(names(*s), "dcab");
    s->addChild(c);  // adding a child again moves it on top
    EXPECT_EQ(names(*s), "dabc");
    s->removeChildAt(1);
    EXPECT_EQ(names(*s), "dbc");
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(s->getChildByName("c"), c.get());
    EXPECT_EQ(s->getChildIndex(*a), -1);
    EXPECT_THROW(s->getChildAt(3), std::out_of_range);
    EXPECT_THROW(s->addChildAt(a, 5), std::out_of_range);

    // A child moved into another container leaves the first.
    auto other = gpu::Sprite::create();
    other->addChild(b);
    EXPECT_EQ(names(*s), "dc");
    EXPECT_EQ(b->parent(), other.get());
    EXPECT_THROW(other->addChild(other), std::invalid_argument);
    s->addChild(other);
    EXPECT_THROW(other->addChild(s), std::invalid_argument);

    s->removeChildren(0, -1, true);
    EXPECT_EQ(s->numChildren(), 0);
    EXPECT_TRUE(d->isDisposed());
    EXPECT_TRUE(b->isDisposed());  // disposing a container disposes what it holds
}

TEST(DisplayTree, SortingByYIsStableForEqualKeys) {
    auto s = gpu::Sprite::create();
    const double ys[] = {30, 10.2, 10.9, 5, 30.5};
    const char* n[] = {"a", "b", "c", "d", "e"};
    for (int i = 0; i < 5; ++i) {
        auto q = named(n[i]);
        q->setY(ys[i]);
        s->addChild(q);
    }
    // Differences cut to whole numbers: b and c compare equal, as do a and e.
    s->sortChildren([](const gpu::DisplayObject& p, const gpu::DisplayObject& q) { return int(p.y() - q.y()); });
    EXPECT_EQ(names(*s), "dbcae");
}

TEST(DisplayTree, AMatrixSetWholeIsKeptExactlyAndReadsBackAsComponents) {
    auto q = gpu::Quad::create(10, 10);
    const geom::Matrix m{0, 2, -3, 0, 40, 50};  // turned a quarter, scaled 2 and 3
    q->setTransformationMatrix(m);
    EXPECT_EQ(q->transformationMatrix(), m);
    EXPECT_NEAR(q->rotation(), std::numbers::pi / 2, 1e-12);
    EXPECT_NEAR(q->scaleX(), 2, 1e-12);
    EXPECT_NEAR(q->scaleY(), 3, 1e-12);
    EXPECT_EQ(q->x(), 40);
    // Changing one component afterwards keeps the others.
    q->setX(0);
    const geom::Matrix& after = q->transformationMatrix();
    EXPECT_NEAR(after.b, 2, 1e-12);
    EXPECT_NEAR(after.c, -3, 1e-12);
    EXPECT_NEAR(after.tx, 0, 1e-12);

    // A skewed matrix survives the round trip through its components.
    auto k = gpu::Quad::create(10, 10);
    const geom::Matrix skewed{1, 0.5, 0.25, 1, 3, 4};
    k->setTransformationMatrix(skewed);
    k->setY(4);  // rebuilds from components
    const geom::Matrix& back = k->transformationMatrix();
    EXPECT_NEAR(back.a, skewed.a, 1e-9);
    EXPECT_NEAR(back.b, skewed.b, 1e-9);
    EXPECT_NEAR(back.c, skewed.c, 1e-9);
    EXPECT_NEAR(back.d, skewed.d, 1e-9);
}

TEST(DisplayTree, BoundsAndSizesFollowTheTransformsOfTheWholeChain) {
    auto outer = gpu::Sprite::create();
    outer->setScale(2);
    outer->setPosition(10, 20);
    auto q = gpu::Quad::create(30, 40);
    q->setPosition(5, 5);
    outer->addChild(q);
    const auto b = q->getBounds(nullptr);
    EXPECT_EQ(b, (geom::Rectangle{20, 30, 60, 80}));
    EXPECT_EQ(outer->width(), 60);
    EXPECT_EQ(q->localToGlobal({30, 40}), (geom::Point{80, 110}));
    EXPECT_EQ(q->globalToLocal({80, 110}), (geom::Point{30, 40}));
    q->setWidth(15);
    EXPECT_DOUBLE_EQ(q->scaleX(), 0.5);
    q->setPivotX(30);  // the pivot is the point that stands at (x, y)
    EXPECT_EQ(q->localToGlobal({30, 0}), (geom::Point{20, 30}));
}
