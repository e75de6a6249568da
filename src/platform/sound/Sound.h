#pragma once
// A sound loaded into an audio backend, played by handing it back to the same backend.
#include <string>

namespace platform::sound {

class Sound {
public:
    virtual ~Sound() = default;
    const std::string& name() const { return name_; }

protected:
    explicit Sound(std::string name) : name_(std::move(name)) {}

private:
    std::string name_;
};

}  // namespace platform::sound
