#pragma once
// What the runtime starts: the game, or a test scene. start() runs once, between frames, before
// the first frame; from then on the application lives on the runtime's events.
namespace platform::runtime {

class Runtime;

class Application {
public:
    virtual ~Application() = default;
    virtual void start(Runtime& runtime) = 0;
};

}  // namespace platform::runtime
