/*
 * Walks a log's entries for replay and lists its snapshots. Every move of the position refreshes
 * nextPartFrame, which the replay mode compares with its own frame to decide whether to call next.
 */
#include "lattix/reproduce/ReplayLog.h"

#include "lattix/reproduce/LogwayKind.h"
#include "lattix/reproduce/ReproduceError.h"
#include "lattix/reproduce/Snapshot.h"

namespace lattix::reproduce {

ReplayLog::ReplayLog(std::shared_ptr<LogPartList> l) : LogWrapper(std::move(l)) {
    if (!list) list = std::make_shared<LogPartList>();
    length = int32_t(list->size());
    updateNextPartFrame();
}

void ReplayLog::updateNextPartFrame() {
    // Past the end the old frame stays, so callers must ask hasNext before trusting nextPartFrame.
    if (position >= 0 && position < length) nextPartFrame = (*list)[size_t(position)]->frame;
}

std::shared_ptr<LogPart> ReplayLog::next() {
    if (!hasNext()) throw ReproduceError("再現ログの終わりを越えて読もうとしました");
    auto part = (*list)[size_t(position)];
    ++position;
    updateNextPartFrame();
    return part;
}

void ReplayLog::setPosition(int32_t index) {
    position = index;
    updateNextPartFrame();
}

std::vector<DisplaySnapshot> ReplayLog::createDisplaySnapshotList() const {
    std::vector<DisplaySnapshot> out;
    for (int32_t i = 0; i < length; ++i) {
        const auto& part = (*list)[size_t(i)];
        if (!part->logway || part->logway->index() != LogwayKind::Snapshot) continue;
        auto snapshot = part->logway->param(0).asObjectOf<Snapshot>();
        // The index counts all entries, not just snapshots: for Instant, Snapshot, Snapshot the
        // items carry 1 and 2.
        out.push_back({snapshot ? snapshot->getDisplayName() : "null", i});
    }
    return out;
}

}  // namespace lattix::reproduce
