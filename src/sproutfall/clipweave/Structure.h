#pragma once
// The display structure of one atlas key, an enumeration with parameters: Container(children),
// Animation(frames, bounds), PartsAnimation(children) or Image(transform, bounds). The pooled
// builder makes a display tree from it.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lattix/util/EnumType.h"
#include "sproutfall/clipweave/Bounds.h"
#include "sproutfall/clipweave/ContainerComponent.h"
#include "sproutfall/clipweave/GeometricTransform.h"

namespace sproutfall::clipweave {

struct Structure {
    LATTIX_ENUM_INDEX(Container, Animation, PartsAnimation, Image);
    static constexpr const char* kQualifiedName = "clipweave.Structure";

    static lattix::util::EnumValue container(const std::vector<std::shared_ptr<ContainerComponent>>& children);
    static lattix::util::EnumValue partsAnimation(const std::vector<std::shared_ptr<ContainerComponent>>& children);
    static lattix::util::EnumValue animation(int32_t frames, std::shared_ptr<Bounds> bounds);
    static lattix::util::EnumValue image(std::shared_ptr<GeometricTransform> transform, std::shared_ptr<Bounds> bounds);

    // Typed reads of a stored value; each fails with a message naming the key when the value is
    // not a structure of the expected kind and shape (a child that is not a component, say).
    static std::vector<std::shared_ptr<ContainerComponent>> children(const lattix::util::EnumValue& s,
                                                                     const std::string& key);
    static GeometricTransform imageTransform(const lattix::util::EnumValue& s, const std::string& key);
    // Whether the value is Container or PartsAnimation, which build alike.
    static bool isContainer(const lattix::util::EnumValue& s);
};

// The structure map of an asset set: atlas key to a Structure value.
using StructureMap = std::map<std::string, lattix::util::EnumValue>;

}  // namespace sproutfall::clipweave
