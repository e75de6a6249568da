/*
 * Answers which touches of an event concern an object, with isTouching() as the test behind both
 * queries. An omitted phase matches any phase.
 */
#include "platform/gpu/TouchEvent.h"

#include "platform/gpu/DisplayObjectContainer.h"

namespace platform::gpu {

bool Touch::isTouching(const DisplayObject& object) const {
    if (!target) return false;
    if (target.get() == &object) return true;
    // Only a container can hold the target, so for other objects the answer is no.
    const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object);
    return container && container->contains(*target);
}

const Touch* TouchEvent::getTouch(const DisplayObject& object, std::optional<TouchPhase> phase) const {
    // The returned pointer refers into touches and is valid only while the event lives and that
    // list is unchanged.
    for (const Touch& t : touches)
        if ((!phase || t.phase == *phase) && t.isTouching(object)) return &t;
    return nullptr;
}

std::vector<const Touch*> TouchEvent::getTouches(const DisplayObject& object, std::optional<TouchPhase> phase) const {
    std::vector<const Touch*> out;
    for (const Touch& t : touches)
        if ((!phase || t.phase == *phase) && t.isTouching(object)) out.push_back(&t);
    return out;
}

}  // namespace platform::gpu
