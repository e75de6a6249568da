#pragma once
// The list work that both battle scenes do alike: an entity joins the scene's tree and one of its
// lists together and leaves both together, and the passes over what both scenes keep: the ends of
// the shots, the effects kept during the frame, a laser's rifle line and the effects that are over.
#include <functional>
#include <memory>

#include "logging/SourcePos.h"
#include "sproutfall/context/LoopVector.h"
#include "sproutfall/scene/battle/BattleSceneParent.h"

namespace sproutfall::scene::battle {

namespace attack {
class AttackArea;
class Bullet;
}  // namespace attack

class BattleListPasses {
public:
    explicit BattleListPasses(BattleSceneParent& scene_) : scene(scene_) {}

    // Adds the entity as a child of the scene, which starts it at once, and puts it into the list;
    // a full list leaves it out, unstarted.
    template <typename List, typename T>
    void add(List& list, const std::shared_ptr<T>& entity) const {
        if (list.checkLengthOver()) return;
        scene.gear.addChild(entity, LATTIX_POS);
        list.set(entity);
    }
    // Takes the entity out of its list and out of the tree, which runs its dispose tasks.
    template <typename List, typename T>
    void remove(List& list, const std::shared_ptr<T>& entity) const {
        list.remove(*entity);
        scene.gear.removeChild(*entity);
    }
    // Removes, in slot order, every effect of the list whose fall has ended.
    template <typename List>
    void removeFallen(List& list) const {
        list.loop([this, &list](const auto& effect) {
            if (effect->flagFallGround) remove(list, effect);
        });
    }

    // Creates the effects queued during the frame, in the order queued, and empties the queue.
    void createKeptEffects() const;
    // Each shot tests its removal, is removed when it needs to be (handed to beforeRemoval
    // first), and then counts its disappearance.
    void endShots(context::LoopVector<attack::Bullet>& shots,
                  const std::function<void(const std::shared_ptr<attack::Bullet>&)>& beforeRemoval = {}) const;
    // After an attack's hit pass: a laser draws its rifle line, at once, to where its last hit
    // test left it.
    void drawRifleLine(const attack::AttackArea& area) const;

private:
    BattleSceneParent& scene;
};

}  // namespace sproutfall::scene::battle
