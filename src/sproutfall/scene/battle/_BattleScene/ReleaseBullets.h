#pragma once
// The two bullets a release asks of the bullet factory, by the operations the battle expects of
// it: createPlayerBullet(angle), the rifle laser from the player point, and
// createFlickBullet(angle, kind), the thrown grenade. A factory that does not offer them yet
// makes a release that fires fail as any unbuilt operation does.
#include <memory>
#include <stdexcept>

#include "sproutfall/scene/battle/attack/Bullet.h"
#include "sproutfall/scene/battle/attack/FlickAttackKind.h"

namespace sproutfall::scene::battle::_BattleScene {

class ReleaseBullets {
public:
    template <typename Factory>
    static std::shared_ptr<attack::Bullet> playerBullet(Factory& factory, double angle) {
        if constexpr (requires { factory.createPlayerBullet(angle); })
            return factory.createPlayerBullet(angle);
        else
            throw std::runtime_error("未定義");
    }
    template <typename Factory>
    static std::shared_ptr<attack::Bullet> flickBullet(Factory& factory, double angle,
                                                       attack::FlickAttackKind::Index kind) {
        if constexpr (requires { factory.createFlickBullet(angle, kind); })
            return factory.createFlickBullet(angle, kind);
        else
            throw std::runtime_error("未定義");
    }
};

}  // namespace sproutfall::scene::battle::_BattleScene
