#pragma once
// One child of a container symbol: its instance name, the atlas key of its own structure, and
// its layout in each of the parent's frames (entry i for frame i + 1; none: absent that frame).
#include <memory>
#include <string>
#include <vector>

#include "sproutfall/clipweave/Layout.h"

namespace sproutfall::clipweave {

class ContainerComponent : public lattix::util::serial::Record {
    LATTIX_RECORD(ContainerComponent)
public:
    static constexpr const char* kQualifiedName = "clipweave.ContainerComponent";

    std::string instanceName;
    std::string path;
    std::vector<std::shared_ptr<Layout>> layouts;

    explicit ContainerComponent(std::string instanceName_ = {}, std::string path_ = {},
                                std::vector<std::shared_ptr<Layout>> layouts_ = {})
        : instanceName(std::move(instanceName_)), path(std::move(path_)), layouts(std::move(layouts_)) {}
};

}  // namespace sproutfall::clipweave
