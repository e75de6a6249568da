#pragma once
// What the runtime starts: the game, or a test scene. start() runs once, between frames, before
// the first frame; from then on the application lives on the runtime's events.
namespace platform::runtime {

class Runtime;

class Application {
public:
    virtual ~Application() = default;
    virtual void start(Runtime& runtime) = 0;
    // Asked after every frame: whether the application held that frame back and moved nothing
    // on in it. A replay does while it waits for an asynchronous input that its recording met
    // earlier; such a frame does not count towards --frames, so that a replay's frame N shows
    // what its recording showed at frame N.
    virtual bool frameHeldBack() const { return false; }
};

}  // namespace platform::runtime
