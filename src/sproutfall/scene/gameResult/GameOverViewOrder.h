#pragma once
// What the defeat's result scene asks of the battle view it keeps: the defeat overlay shown over
// the battle, stepped once per logic frame and taken off on OK, and the screenshot to share.
#include <cstdint>
#include <memory>
#include <string>

#include "sproutfall/context/ViewSceneKind.h"

namespace platform::image {
class BitmapData;
}

namespace sproutfall::scene::gameResult {

class GameOverViewOrder : public virtual context::ViewSceneOrder {
public:
    virtual void updateGameOver() = 0;
    virtual void removeGameOver() = 0;
    virtual void displayGameOver(int32_t playCount, int32_t stageScore, int32_t playScore, int32_t bonusScore,
                                 bool playCountNorm, const std::string& hint) = 0;
    // The battle picture without the overlay, 450 pixels wide.
    virtual std::shared_ptr<platform::image::BitmapData> captureScreenshot() = 0;
};

}  // namespace sproutfall::scene::gameResult
