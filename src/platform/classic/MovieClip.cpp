/*
 * Moves a clip through the frames of its definition and sets its children to match. The goto
 * methods, the single steps and the per-frame advance all go through showFrame, which works out
 * the placement of keyed children. A label is turned into its frame number first, and the range
 * check comes before any change, so a bad label or frame throws and leaves the clip as it was.
 */
#include "platform/classic/MovieClip.h"

#include <numbers>

namespace platform::classic {

MovieClip::MovieClip(std::shared_ptr<const ClipDefinition> definition) : definition_(std::move(definition)) {
    playing_ = definition_->playback != Playback::Stop;
}

// Takes the last listed label at or before the current frame, so it counts on labels in ascending
// frame order: with labels at 1 and 10, frame 12 gives the one at 10.
std::string MovieClip::currentLabel() const {
    std::string label;
    for (const FrameLabel& l : definition_->labels)
        if (l.frame <= frame_) label = l.name;
    return label;
}

int MovieClip::frameOf(const std::string& label) const {
    for (const FrameLabel& l : definition_->labels)
        if (l.name == label) return l.frame;
    throw std::invalid_argument("clip " + className() + " has no frame label \"" + label + "\"");
}

void MovieClip::gotoAndStop(int frame) {
    showFrame(frame, false);
    playing_ = false;
}
void MovieClip::gotoAndStop(const std::string& label) { gotoAndStop(frameOf(label)); }
void MovieClip::gotoAndPlay(int frame) {
    showFrame(frame, false);
    playing_ = true;
}
void MovieClip::gotoAndPlay(const std::string& label) { gotoAndPlay(frameOf(label)); }

void MovieClip::nextFrame() {
    if (frame_ < totalFrames()) showFrame(frame_ + 1, false);
    playing_ = false;
}

void MovieClip::prevFrame() {
    if (frame_ > 1) showFrame(frame_ - 1, false);
    playing_ = false;
}

void MovieClip::advanceTimeline() {
    if (!playing_) return;
    if (frame_ < totalFrames()) {
        showFrame(frame_ + 1, false);
        // A Once clip stops in the same step that reaches its end: with 5 frames, the step from 4
        // to 5 clears the flag.
        if (frame_ == totalFrames() && definition_->playback == Playback::Once) playing_ = false;
    } else if (definition_->playback == Playback::Once) {
        // Comes up when a Once clip is set playing while it already stands on its last frame.
        playing_ = false;
    } else if (totalFrames() > 1) {
        showFrame(1, false);
    }
}

void MovieClip::showFrame(int frame, bool force) {
    if (frame < 1 || frame > totalFrames())
        throw std::out_of_range("clip " + className() + " has no frame " + std::to_string(frame) + " (it has " +
                                std::to_string(totalFrames()) + ")");
    if (frame == frame_ && !force) return;
    frame_ = frame;
    for (Slot& slot : slots_) {
        const ChildDefinition& d = *slot.definition;
        // Children without keys stand as they were made, so what code sets on them stays.
        if (d.keys.empty() && !force) continue;
        // Starts from the base and lays the keys up to this frame over it, so a jump backwards
        // gives the same placement as playing there. The keys must ascend by frame, since the loop
        // ends at the first later one.
        ChildPlacement p = d.base;
        for (const ChildKey& k : d.keys) {
            if (k.frame > frame) break;
            const ChildPlacement& q = k.placement;
            if (q.x) p.x = q.x;
            if (q.y) p.y = q.y;
            if (q.scaleX) p.scaleX = q.scaleX;
            if (q.scaleY) p.scaleY = q.scaleY;
            if (q.rotationDegrees) p.rotationDegrees = q.rotationDegrees;
            if (q.alpha) p.alpha = q.alpha;
            if (q.visible) p.visible = q.visible;
            if (q.childFrame) p.childFrame = q.childFrame;
        }
        gpu::DisplayObject& o = *slot.object;
        o.setX(p.x.value_or(0));
        o.setY(p.y.value_or(0));
        o.setScaleX(p.scaleX.value_or(1));
        o.setScaleY(p.scaleY.value_or(1));
        o.setRotation(p.rotationDegrees.value_or(0) * std::numbers::pi / 180);
        o.setAlpha(p.alpha.value_or(1));
        o.setVisible(p.visible.value_or(true));
        // The child's frame carries over from earlier keys like the other fields, so the child is
        // sent there and stopped again on later frames too.
        if (p.childFrame) {
            if (auto* clip = dynamic_cast<MovieClip*>(&o)) clip->gotoAndStop(*p.childFrame);
        }
    }
}

gpu::DisplayObject* MovieClip::findByPath(const std::string& path) const {
    const gpu::DisplayObjectContainer* at = this;
    gpu::DisplayObject* found = nullptr;
    size_t start = 0;
    while (true) {
        const size_t dot = path.find('.', start);
        const std::string name = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (!at) return nullptr;
        found = at->getChildByName(name);
        if (!found) return nullptr;
        if (dot == std::string::npos) return found;
        // Null when the object found cannot hold children; the next pass then returns null for the
        // rest of the path.
        at = dynamic_cast<const gpu::DisplayObjectContainer*>(found);
        start = dot + 1;
    }
}

}  // namespace platform::classic
