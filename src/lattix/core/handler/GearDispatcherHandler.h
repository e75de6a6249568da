#pragma once
// One registered handler and the position it was registered from.
#include <functional>
#include <string>
#include <variant>

#include "logging/SourcePos.h"

namespace lattix::core {

class GearDiffuseTool;

// The forms a handler may take: plain lists call handlers without arguments; the Diffusible
// list hands each handler the gear's diffuse tool.
using PlainHandler = std::function<void()>;
using ToolHandler = std::function<void(GearDiffuseTool&)>;
using AnyHandler = std::variant<PlainHandler, ToolHandler>;

template <typename F>
struct GearDispatcherHandlerOf {
    F func;
    logging::SourcePos addPos;
    // "[Handler " + position + " <function>]"
    std::string toString() const { return "[Handler " + addPos.toString() + " <function>]"; }
};

using GearDispatcherHandler = GearDispatcherHandlerOf<PlainHandler>;

}  // namespace lattix::core
