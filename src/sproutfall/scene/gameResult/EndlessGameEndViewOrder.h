#pragma once
// What the endless stages' result scene asks of the battle view it keeps: the endless overlay
// shown over the battle, stepped once per logic frame and taken off on OK, and the screenshot to
// share.
#include <cstdint>
#include <memory>

#include "sproutfall/context/ViewSceneKind.h"

namespace platform::image {
class BitmapData;
}

namespace sproutfall::scene::gameResult {

class EndlessGameEndViewOrder : public virtual context::ViewSceneOrder {
public:
    virtual void updateEndlessGameEnd() = 0;
    virtual void removeEndlessGameEnd() = 0;
    virtual void displayEndlessGameEnd(int32_t endlessStageNowScore, int32_t endlessStageNowHunt,
                                       int32_t bonusScore) = 0;
    // The battle picture without the overlay, 450 pixels wide.
    virtual std::shared_ptr<platform::image::BitmapData> captureScreenshot() = 0;
};

}  // namespace sproutfall::scene::gameResult
