#pragma once
// The fall onto the field that opens the life of every walker that drops in and of the boss: it
// starts 550 above the landing point at a speed of 5 that grows 6 % each update, and lands when
// its height reaches the ground, with its kind's cut-in when its plan asks for one. Each kind's
// own Appearance state holds one and goes on from the landing in its own way.
namespace sproutfall::scene::battle::enemy {

class Boss;
class Enemy;

class AppearanceFall {
public:
    static constexpr double START_SPEED = 5;
    static constexpr double START_Z = -550;

    // A walker's entry: it is in Appearance (the view is told), poses, is lifted and takes its
    // walking direction from its current angle.
    void start(Enemy& owner) const;
    // The boss's entry, from wherever it was placed: it is in Appearance, poses and is lifted.
    void start(Boss& owner) const;
    // One update of the fall; true in the one in which it lands, standing on the ground.
    bool landed(Enemy& owner) const;
    bool landed(Boss& owner) const;

    // The fall's speed grows by this factor each update.
    double acceleration = 1.06;
};

}  // namespace sproutfall::scene::battle::enemy
