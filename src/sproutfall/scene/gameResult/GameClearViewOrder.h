#pragma once
// What the clear's result scene asks of the battle view it keeps: the clear overlay shown over the
// battle, stepped once per logic frame and taken off on OK, and the screenshot to share.
#include <cstdint>
#include <memory>

#include "sproutfall/context/ViewSceneKind.h"

namespace platform::image {
class BitmapData;
}

namespace sproutfall::scene::gameResult {

class GameClearViewOrder : public virtual context::ViewSceneOrder {
public:
    virtual void updateGameClear() = 0;
    virtual void removeGameClear() = 0;
    virtual void displayGameClear(int32_t playCount, int32_t stageScore, int32_t bonusScore, bool playCountNorm) = 0;
    // The battle picture without the overlay, 450 pixels wide.
    virtual std::shared_ptr<platform::image::BitmapData> captureScreenshot() = 0;
};

}  // namespace sproutfall::scene::gameResult
