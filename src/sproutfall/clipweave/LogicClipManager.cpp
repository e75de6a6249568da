/*
 * Collects timelines from asset sets into one map and hands out logic clips over them. Clips for
 * one key share its timeline, while each has its own playhead.
 */
#include "sproutfall/clipweave/LogicClipManager.h"

#include <stdexcept>

#include "sproutfall/clipweave/EmbedAsset.h"
#include "sproutfall/util/StringMapUtil.h"

namespace sproutfall::clipweave {

void LogicClipManager::addEmbedAsset(const Assets::Set& set) { addTimelines(EmbedAsset::getTimeline(set)); }

void LogicClipManager::addTimelines(const TimelineMap& map) {
    // The map is replaced only after unite returns, so a throw leaves the old one in place.
    timelines = sproutfall::util::StringMapUtil::unite(timelines, map);
}

std::shared_ptr<LogicClip> LogicClipManager::getLogicClip(const std::string& key) const {
    auto it = timelines.find(key);
    if (it == timelines.end()) throw std::runtime_error("no asset set holds a timeline for " + key);
    return std::make_shared<LogicClip>(it->second);
}

}  // namespace sproutfall::clipweave
