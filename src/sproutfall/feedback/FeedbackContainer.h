#pragma once
// Holds the logic-clip manager that all battle logic makes its clips from; the logic root makes
// it once and publishes it.
#include <memory>

#include "sproutfall/clipweave/LogicClipManager.h"

namespace sproutfall::feedback {

class FeedbackContainer {
public:
    void setLogicClipVo(std::shared_ptr<clipweave::LogicClipManager> manager) { logicClipVo = std::move(manager); }
    const std::shared_ptr<clipweave::LogicClipManager>& getLogicClipVo() const { return logicClipVo; }

    std::shared_ptr<clipweave::LogicClipManager> logicClipVo;
};

}  // namespace sproutfall::feedback
