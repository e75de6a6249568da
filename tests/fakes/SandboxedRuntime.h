#pragma once
// A FakeRuntime with a storage folder of its own (made empty, removed afterwards), a maker text
// of the test's choosing, and a count of the network pollers registered with it.
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "fakes/FakeRuntime.h"

namespace fakes {

class SandboxedRuntime : public FakeRuntime {
public:
    explicit SandboxedRuntime(std::string maker = "Linux") : maker_(std::move(maker)) {
        std::string pattern = (std::filesystem::temp_directory_path() / "sproutfall-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a storage folder for the test");
        folder_ = pattern;
    }
    ~SandboxedRuntime() override {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    const std::filesystem::path& storageFolder() const override { return folder_; }
    std::string manufacturer() const override { return maker_; }
    void setManufacturer(std::string maker) { maker_ = std::move(maker); }

    void addNetworkPoller(platform::runtime::NetworkPoller& p) override {
        ++pollers;
        FakeRuntime::addNetworkPoller(p);
    }
    void removeNetworkPoller(platform::runtime::NetworkPoller& p) override {
        --pollers;
        FakeRuntime::removeNetworkPoller(p);
    }

    // Pollers registered now.
    int pollers = 0;

private:
    std::filesystem::path folder_;
    std::string maker_;
};

}  // namespace fakes
