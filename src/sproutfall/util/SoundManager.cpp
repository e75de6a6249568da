#include "sproutfall/util/SoundManager.h"

namespace sproutfall::util {

std::shared_ptr<context::GlobalStatus> SoundManager::globalStatus;

void SoundManager::pauseBgm() { stoppedByDeactivate_ = true; }

void SoundManager::resumeBgm() { stoppedByDeactivate_ = false; }

}  // namespace sproutfall::util
