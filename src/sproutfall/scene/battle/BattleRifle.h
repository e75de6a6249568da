#pragma once
// The rifle as both battle scenes give it to the player: the line of fire, the shot button and
// the rifleman made and updated alike, the press that aims and the release's rifle shot. It works
// on the scene's own fields, which both scenes keep under the same names.
#include <functional>
#include <memory>

#include "platform/geom/Point.h"

namespace sproutfall::scene::battle {

class BattleScene;
class BattleTutorialScene;
namespace attack {
class Bullet;
}

template <typename Scene>
class BattleRifle {
public:
    explicit BattleRifle(Scene& scene_) : scene(scene_) {}

    // The line of fire, the shot button and the rifleman, in this order, each added as a child
    // and shown.
    void addControls();
    // Their frame step, in the same order, with the touch state and the end latch's kind.
    void updateControls();
    // A press: the touch is down, it aims when it began in the aiming zone, and a tap bursts with
    // the rifle's sound.
    void press(const platform::geom::Point& point);
    // A release lets go of the touch.
    void release();
    // The rifle shot of a release: one draw, uniform inside the cone, and only while the cone
    // shows; the laser made for the angle goes into the bullet list and the rifle reloads.
    void shoot(const std::function<std::shared_ptr<attack::Bullet>(double angle)>& makeLaser);

private:
    Scene& scene;
};

extern template class BattleRifle<BattleScene>;
extern template class BattleRifle<BattleTutorialScene>;

}  // namespace sproutfall::scene::battle
