#pragma once
// The battle's end latch: the first request, defeat or clear, wins and later ones are ignored;
// then it counts the frames the battle keeps running before the result scene takes over.
#include <cstdint>
#include <memory>

#include "lattix/core/GearHolderImpl.h"
#include "sproutfall/scene/battle/system/GameOverKind.h"

namespace sproutfall::util {
class SoundManager;
}
namespace sproutfall::scene::battle {
class BattleSceneParent;
}

namespace sproutfall::scene::battle::system {

class GameOverClass : public lattix::core::GearHolderImpl {
    LATTIX_GEAR_META(GameOverClass)
public:
    static constexpr int32_t GAME_OVER_COUNT = 30;
    static constexpr int32_t GAME_CLEAR_COUNT = 90;

    void gameOverRequest();
    void gameClearRequest();
    // The common start of the end: the countdown, the music stopped, the aim closed.
    void gameEndRequest(int32_t frames);
    bool isGameEnd() const { return gameOverKind != GameOverKind::None; }
    // One frame of the countdown; true once it has run out.
    bool update();

    GameOverKind::Index gameOverKind = GameOverKind::None;
    int32_t sceneStopCount = 0;
    std::shared_ptr<util::SoundManager> soundManager;
    std::shared_ptr<BattleSceneParent> battleScene;
};

}  // namespace sproutfall::scene::battle::system
