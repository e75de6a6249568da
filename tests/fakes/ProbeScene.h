#pragma once
// A scene that stands in for a screen not under test: it notes in a trace that it started and
// keeps the view before it, or asks for a view of the kind given.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sproutfall/context/LogicScene.h"

namespace fakes {

class ProbeScene : public sproutfall::context::LogicScene {
public:
    ProbeScene(std::string name, std::shared_ptr<std::vector<std::string>> trace,
               std::optional<lattix::util::EnumValue> view = std::nullopt)
        : name_(std::move(name)), trace_(std::move(trace)) {
        isChangeViewScene = true;
        gear.runHandlerList().add(
            [this, view] {
                if (view) changeViewScene(*view);
                trace_->push_back("start " + name_);
            },
            LATTIX_POS);
    }
    std::string toString() const override { return "[object ProbeScene " + name_ + "]"; }

private:
    std::string name_;
    std::shared_ptr<std::vector<std::string>> trace_;
};

}  // namespace fakes
