#pragma once
// The share button of the battle results: the click, the picture taken only while none is kept
// (the battle may have kept the moment of a boss's death or a last bomb), then the share. Text
// and picture stay kept, so that a second press shares them again.
#include <functional>
#include <memory>

#include "platform/image/BitmapData.h"
#include "sproutfall/extensions/ShareManager.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::scene::gameResult {

class GameResultShare {
public:
    static void tweet(util::SoundManager& soundManager, extensions::ShareManager& shareManager,
                      const std::function<std::shared_ptr<platform::image::BitmapData>()>& captureScreenshot);
};

}  // namespace sproutfall::scene::gameResult
