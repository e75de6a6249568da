/*
 * Builds the display structure values and reads them back with checks. The factories pack typed
 * arguments into an enumeration value's parameters; the readers test the type and kind first, then
 * unpack by position. Whatever does not fit ends in an exception naming the key.
 */
#include "sproutfall/clipweave/Structure.h"

#include <stdexcept>

#include "lattix/util/Value.h"

namespace sproutfall::clipweave {

using lattix::util::EnumValue;
using lattix::util::Value;
using lattix::util::ValueKind;
using lattix::util::ValueList;

// The parameter order is a contract: the factories pass values in this order, and children() and
// imageTransform() read parameter 0.
LATTIX_ENUM_TYPE(Structure, kQualifiedName, {"Container", {{"children", ValueKind::List}}},
                 {"Animation", {{"frames", ValueKind::Int}, {"bounds", ValueKind::Object, "clipweave.Bounds"}}},
                 {"PartsAnimation", {{"children", ValueKind::List}}},
                 {"Image",
                  {{"transform", ValueKind::Object, "clipweave.GeometricTransform"},
                   {"bounds", ValueKind::Object, "clipweave.Bounds"}}});

namespace {

// Wraps each component as a dynamic value, keeping the order.
Value childList(const std::vector<std::shared_ptr<ContainerComponent>>& children) {
    ValueList items;
    items.reserve(children.size());
    for (const auto& c : children) items.emplace_back(c);
    return Value::list(std::move(items));
}

// Never returns, so the readers can go on after a failed check without a branch of their own.
[[noreturn]] void bad(const std::string& key, const std::string& what) {
    throw std::runtime_error("bad structure data for " + key + ": " + what);
}

}  // namespace

EnumValue Structure::container(const std::vector<std::shared_ptr<ContainerComponent>>& children) {
    return type().value(Container, {childList(children)});
}

EnumValue Structure::partsAnimation(const std::vector<std::shared_ptr<ContainerComponent>>& children) {
    return type().value(PartsAnimation, {childList(children)});
}

EnumValue Structure::animation(int32_t frames, std::shared_ptr<Bounds> bounds) {
    return type().value(Animation, {frames, Value(std::move(bounds))});
}

EnumValue Structure::image(std::shared_ptr<GeometricTransform> transform, std::shared_ptr<Bounds> bounds) {
    return type().value(Image, {Value(std::move(transform)), Value(std::move(bounds))});
}

// The type is compared by address before the index, since an index has meaning only within its own
// enumeration: Loop is the first of SectionKind just as Container is here.
bool Structure::isContainer(const EnumValue& s) {
    return &s.type() == &type() && (s.index() == Container || s.index() == PartsAnimation);
}

std::vector<std::shared_ptr<ContainerComponent>> Structure::children(const EnumValue& s, const std::string& key) {
    if (!isContainer(s)) bad(key, "not a container");
    const Value& list = s.param(0);
    std::vector<std::shared_ptr<ContainerComponent>> out;
    // A null list counts as no children, while any other value that is not a list fails.
    if (list.isNull()) return out;
    if (!list.isList()) bad(key, "children is not a list");
    out.reserve(list.asList()->size());
    for (const Value& item : *list.asList()) {
        // Every item is checked, so the returned vector holds no null component.
        auto c = item.asObjectOf<ContainerComponent>();
        if (!c) bad(key, "a child is not a ContainerComponent");
        out.push_back(std::move(c));
    }
    return out;
}

// Returns a copy, which the caller may change without touching the stored structure. The bounds
// are not looked at.
GeometricTransform Structure::imageTransform(const EnumValue& s, const std::string& key) {
    if (&s.type() != &type() || s.index() != Image) bad(key, "not an image");
    auto t = s.param(0).asObjectOf<GeometricTransform>();
    if (!t) bad(key, "an image without its transform");
    return *t;
}

}  // namespace sproutfall::clipweave
