/*
 * Carries out a share press for the result scenes, which lend their managers and a function that
 * takes the picture.
 */
#include "sproutfall/scene/gameResult/GameResultShare.h"

#include "sproutfall/util/SeKind.h"

namespace sproutfall::scene::gameResult {

void GameResultShare::tweet(util::SoundManager& soundManager, extensions::ShareManager& shareManager,
                            const std::function<std::shared_ptr<platform::image::BitmapData>()>& captureScreenshot) {
    soundManager.seRequest(util::SeKind::of(util::SeKind::Button01));
    // Must come before share(), which is given no picture itself.
    if (!shareManager.existImage()) shareManager.setImage(captureScreenshot());
    shareManager.share();
}

}  // namespace sproutfall::scene::gameResult
