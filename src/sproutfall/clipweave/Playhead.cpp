/*
 * Steps a current frame through a timeline, with jumps and stops taken from codes prepared in the
 * constructor. Moving to a frame or section also restarts play.
 */
#include "sproutfall/clipweave/Playhead.h"

#include <algorithm>
#include <stdexcept>

#include "lattix/util/Value.h"
#include "sproutfall/clipweave/ControlCode.h"

namespace sproutfall::clipweave {

// A null list becomes an empty one, so later code can dereference it freely. The total is the
// largest end, 0 without sections, and must be known before the codes are made.
Playhead::Playhead(std::shared_ptr<const util::SectionList> list) : sections(std::move(list)) {
    if (!sections) sections = std::make_shared<const util::SectionList>();
    for (const auto& s : *sections)
        if (s) totalFrames = std::max(totalFrames, s->end);
    codes = util::SectionTools::toControlCodes(*sections, totalFrames);
}

Playhead::Playhead(util::SectionList list) : Playhead(std::make_shared<const util::SectionList>(std::move(list))) {}

void Playhead::advanceFrame() {
    if (!isPlaying) return;
    auto it = codes.find(currentFrame);
    if (it == codes.end()) {
        ++currentFrame;
        return;
    }
    // A jump uses up the step: with a Goto 11 at frame 20, one call gives 11 and the next 12, if
    // 11 has no code. After a stop the frame stays, so play() alone meets the same code again.
    if (it->second.index() == ControlCode::Goto)
        currentFrame = it->second.param(0).asInt();
    else
        isPlaying = false;
}

void Playhead::gotoFrame(int32_t frame) {
    isPlaying = true;
    currentFrame = frame;
}

// The offset counts from the section's first frame: begin 11 with offset 2 gives frame 13.
void Playhead::gotoSection(const std::string& name, int32_t offset) {
    gotoFrame(fetchSectionStartFrame(name) + offset);
}

int32_t Playhead::fetchSectionStartFrame(const std::string& name) const {
    for (const auto& s : *sections)
        if (s && s->name == name) return s->begin;
    throw std::runtime_error("セクション " + name + " が見つかりません。");
}

}  // namespace sproutfall::clipweave
