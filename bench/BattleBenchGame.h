#pragma once
// The set-up the battle benchmarks share: the whole game tree on the fake runtime with the save
// kept in memory, through the splash scenes' first frames, then a battle of the stage entered and
// its start animation over, so that every frame runs whole. The battle is drawn by the game's own
// view root unless a view root is given. The spawn plans place nothing: a benchmark loads the
// lists itself.
#include <memory>

#include "fakes/FakeRuntime.h"
#include "sproutfall/scene/battle/BattleScene.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"

namespace sproutfall::context {
class Top;
class View;
}  // namespace sproutfall::context

namespace bench {

class BattleBenchGame {
public:
    explicit BattleBenchGame(sproutfall::scene::stageSelect::SelectStage::Index stage,
                             std::shared_ptr<sproutfall::context::View> viewRoot = nullptr);
    ~BattleBenchGame();
    BattleBenchGame(const BattleBenchGame&) = delete;
    BattleBenchGame& operator=(const BattleBenchGame&) = delete;

    fakes::FakeRuntime runtime;
    std::shared_ptr<sproutfall::context::Top> top;
    std::shared_ptr<sproutfall::scene::battle::BattleScene> scene;
};

}  // namespace bench
