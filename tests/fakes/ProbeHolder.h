/*
 * Each handler registered in the constructor writes the probe's name and the step to the trace,
 * then calls the matching hook if a test has set one. Probes given the same trace write to one
 * list, which shows the order of steps across components.
 */
#pragma once
// A component for framework tests: named, and logging each step of its lifecycle to a shared trace.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lattix/core/GearDiffuseTool.h"
#include "lattix/core/GearHolderImpl.h"

namespace fakes {

using Trace = std::shared_ptr<std::vector<std::string>>;

inline Trace makeTrace() { return std::make_shared<std::vector<std::string>>(); }

class ProbeHolder : public lattix::core::GearHolderImpl {
public:
    ProbeHolder(std::string name, Trace trace) : name_(std::move(name)), trace_(std::move(trace)) {
        // The handlers below capture this and read the members, not the constructor's parameters,
        // which have been moved from by now. The trace must not be null, since each handler writes
        // through it.
        gear.disableAutoInitialize();
        gear.diffusibleHandlerList().add(lattix::core::ToolHandler([this](lattix::core::GearDiffuseTool& tool) {
                                             trace_->push_back(name_ + " Diffusible");
                                             if (onDiffusible) onDiffusible(tool);
                                         }),
                                         LATTIX_POS);
        gear.runHandlerList().add(
            [this] {
                trace_->push_back(name_ + " Run");
                if (onRun) onRun();
            },
            LATTIX_POS);
        gear.bubbleHandlerList().add(
            [this] {
                trace_->push_back(name_ + " Bubble");
                if (onBubble) onBubble();
            },
            LATTIX_POS);
        gear.disposeTask(
            [this] {
                trace_->push_back(name_ + " Dispose");
                if (onDispose) onDispose();
            },
            LATTIX_POS);
    }

    std::string toString() const override { return name_; }

    // The hooks are looked up when the step runs, so they can be set after construction, and they
    // run after the step's own trace entry.
    std::function<void(lattix::core::GearDiffuseTool&)> onDiffusible;
    std::function<void()> onRun;
    std::function<void()> onBubble;
    std::function<void()> onDispose;

private:
    std::string name_;
    Trace trace_;
};

inline std::shared_ptr<ProbeHolder> probe(const std::string& name, const Trace& trace) {
    return std::make_shared<ProbeHolder>(name, trace);
}

}  // namespace fakes
