#pragma once
// A clip of the classic layer, made from its class's definition: a timeline of frames with
// labels, and named children (clips, buttons, texts, pictures) that the timeline places on each
// frame. A playing clip moves one frame with every frame of the game.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/classic/ClipDefinition.h"
#include "platform/gpu/Sprite.h"

namespace platform::classic {

class ClipLibrary;

class MovieClip : public gpu::Sprite {
public:
    const std::string& className() const { return definition_->className; }
    int currentFrame() const { return frame_; }
    int totalFrames() const { return definition_->frames; }
    const std::vector<FrameLabel>& currentLabels() const { return definition_->labels; }
    // The label on the current frame or the last one before it; empty when none.
    std::string currentLabel() const;
    bool isPlaying() const { return playing_; }

    // Frame numbers count from 1; one outside the clip throws std::out_of_range, a label that
    // the clip does not have throws std::invalid_argument.
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    void nextFrame();
    void prevFrame();

    // A button clip is hit as a whole and shows the hand cursor.
    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool b) { buttonMode_ = b; }

    // A descendant by the names on the way to it, joined by '.' ("mainClip.button1.labelText");
    // null when there is none.
    gpu::DisplayObject* findByPath(const std::string& path) const;
    // The same, of a given kind; throws std::runtime_error naming the clip and path otherwise.
    template <class T>
    T& child(const std::string& path) const {
        gpu::DisplayObject* o = findByPath(path);
        auto* t = dynamic_cast<T*>(o);
        if (!t)
            throw std::runtime_error("clip " + className() + " has no " +
                                     (o ? std::string("child of that kind at ") : std::string("child ")) + path);
        return *t;
    }

    // One frame of the game: a playing clip moves on (and loops, or stops at its end).
    void advanceTimeline();

private:
    friend class ClipLibrary;
    explicit MovieClip(std::shared_ptr<const ClipDefinition> definition);
    struct Slot {
        gpu::DisplayObjectPtr object;
        const ChildDefinition* definition;
    };
    void showFrame(int frame, bool force);
    int frameOf(const std::string& label) const;

    std::shared_ptr<const ClipDefinition> definition_;
    std::vector<Slot> slots_;
    int frame_ = 1;
    bool playing_ = false;
    bool buttonMode_ = false;
};

using MovieClipPtr = std::shared_ptr<MovieClip>;

}  // namespace platform::classic
