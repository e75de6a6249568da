#pragma once
// Holds the timelines of both asset sets and makes a new logic clip for every request.
#include <memory>
#include <string>

#include "lattix/util/Object.h"
#include "sproutfall/Assets.h"
#include "sproutfall/clipweave/LogicClip.h"
#include "sproutfall/clipweave/Timeline.h"

namespace sproutfall::clipweave {

class LogicClipManager : public lattix::util::Object {
public:
    // Merges the set's timeline map into `timelines`; a key already held throws
    // "重複するキー : " + key and leaves `timelines` as it was.
    void addEmbedAsset(const Assets::Set& set);
    // The same merge for a map read elsewhere.
    void addTimelines(const TimelineMap& map);
    // A new clip at frame 1, playing, over the key's timeline; a key no set holds fails.
    std::shared_ptr<LogicClip> getLogicClip(const std::string& key) const;

    std::string toString() const override { return "[object LogicClipManager]"; }

    TimelineMap timelines;
};

}  // namespace sproutfall::clipweave
