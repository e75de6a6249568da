#pragma once
// Runs over a timeline's sections frame by frame: the sections' end rules are compiled once into
// control codes keyed by frame, so a step of play is one lookup.
#include <cstdint>
#include <memory>
#include <string>

#include "sproutfall/clipweave/util/SectionTools.h"

namespace sproutfall::clipweave {

class Playhead {
public:
    // Shares the list it is made over (a timeline's sections stay with the timeline).
    explicit Playhead(std::shared_ptr<const util::SectionList> sections);
    // Over a list written by hand (the battle views' own playheads).
    explicit Playhead(util::SectionList sections);

    // While playing: a Goto code at the current frame jumps, a Stop code stops on the spot,
    // otherwise the frame grows by one. A code acts when play leaves its frame.
    void advanceFrame();
    void play() { isPlaying = true; }
    void stop() { isPlaying = false; }
    // Takes any frame without a check; callers pass frames of the timeline.
    void gotoFrame(int32_t frame);
    void gotoSection(const std::string& name, int32_t offset = 0);
    // The begin of the first section of that name, in list order.
    int32_t fetchSectionStartFrame(const std::string& name) const;

    std::shared_ptr<const util::SectionList> sections;
    int32_t totalFrames = 0;
    util::ControlCodeMap codes;
    int32_t currentFrame = 1;
    bool isPlaying = true;
};

}  // namespace sproutfall::clipweave
