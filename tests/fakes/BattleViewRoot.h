#pragma once
// A view root for battle tests: it hands out a RecordingBattleView for the battle's and the
// tutorial battle's view scenes and, like the real view root, brings the GPU side back on the
// frame after a restart.
#include <memory>

#include "fakes/FakeView.h"
#include "fakes/RecordingBattleView.h"
#include "sproutfall/context/ViewSceneKind.h"

namespace fakes {

class BattleViewRoot : public FakeView {
public:
    // Like the real view root, the GPU side comes back on the next frame after a restart.
    void restart() override {
        recoverOnNextAsyncUpdate = true;
        FakeView::restart();
    }
    std::shared_ptr<sproutfall::context::ViewSceneOrder> changeScene(const lattix::util::EnumValue& kind) override {
        using sproutfall::context::ViewSceneKind;
        if (kind.index() != ViewSceneKind::BattleScene && kind.index() != ViewSceneKind::BattleTutorialScene)
            return FakeView::changeScene(kind);
        trace.push_back("changeScene(" + kind.name() + ")");
        battleView = std::make_shared<RecordingBattleView>();
        return battleView;
    }
    std::shared_ptr<RecordingBattleView> battleView;
};

}  // namespace fakes
