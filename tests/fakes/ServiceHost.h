#pragma once
// A root gear for tests of one service component: it publishes what the service absorbs, as the
// root gear of the game does, then starts the service as its child and removes it at the end.
#include <functional>
#include <memory>
#include <vector>

#include "fakes/ProbeHolder.h"
#include "lattix/core/GearReleasePool.h"

namespace fakes {

class ServiceHost {
public:
    ServiceHost() {
        root_->onDiffusible = [this](lattix::core::GearDiffuseTool& tool) {
            for (auto& p : publications_) p(tool);
        };
    }
    ~ServiceHost() {
        for (auto& child : children_) root_->gear.removeChild(*child);
        lattix::core::GearReleasePool::drain();
    }
    ServiceHost(const ServiceHost&) = delete;
    ServiceHost& operator=(const ServiceHost&) = delete;

    // Before the first start: publishes the instance under T.
    template <typename T, typename U>
    ServiceHost& publish(std::shared_ptr<U> instance) {
        publications_.push_back([instance](lattix::core::GearDiffuseTool& tool) { tool.diffuse<T>(instance); });
        return *this;
    }
    // Starts the service under the root; its wiring runs now.
    void start(const lattix::core::GearHolderPtr& service) {
        if (!started_) root_->gear.initializeTop(nullptr);
        started_ = true;
        root_->gear.addChild(service, LATTIX_POS);
        children_.push_back(service);
    }
    void stop(const lattix::core::GearHolderPtr& service) {
        root_->gear.removeChild(*service);
        std::erase(children_, service);
    }

private:
    std::shared_ptr<ProbeHolder> root_ = probe("root", makeTrace());
    std::vector<std::function<void(lattix::core::GearDiffuseTool&)>> publications_;
    std::vector<lattix::core::GearHolderPtr> children_;
    bool started_ = false;
};

}  // namespace fakes
