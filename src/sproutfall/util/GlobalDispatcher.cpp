/*
 * Drives the registered handlers from an ENTER_FRAME listener, which is taken off again by a
 * dispose task.
 */
#include "sproutfall/util/GlobalDispatcher.h"

#include "platform/classic/ClassicStage.h"

namespace sproutfall::util {

void GlobalDispatcher::setFlashContext(const std::shared_ptr<platform::gpu::DisplayObject>& current) {
    current_ = current;
    auto id = current->addEventListener(platform::classic::ClassicStage::ENTER_FRAME,
                                        [this](platform::runtime::Event&) { frame(); });
    gear.disposeTask(
        [this, id] {
            if (current_) current_->removeEventListener(platform::classic::ClassicStage::ENTER_FRAME, id);
            current_.reset();
        },
        LATTIX_POS);
}

void GlobalDispatcher::frame() {
    // The size is read anew on each turn and the handler is copied, since a handler that registers
    // another may make the vector reallocate while it runs.
    for (size_t i = 0; i < frameHandlerList_.size(); ++i) {
        auto handler = frameHandlerList_[i];
        handler();
    }
}

}  // namespace sproutfall::util
