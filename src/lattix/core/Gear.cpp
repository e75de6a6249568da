/*
 * Runs the life of one node in a tree of gears. Starting a node links its registry to the
 * parent's, applies the holder's tags, runs the Diffusible handlers, starts the booked children
 * and then ends the Core task. Once no need task is left, the Run handlers fire and then the
 * Bubble handlers. phase_ decides which calls are accepted at each stage, and these three handler
 * lists are dropped once used, so asking for one later throws. Removal runs a node's own dispose
 * tasks before those of its remaining children.
 */
#include "lattix/core/Gear.h"

#include <algorithm>

#include "lattix/core/AutoInitializer.h"
#include "lattix/core/GearDiffuseTool.h"
#include "lattix/core/GearReleasePool.h"
#include "lattix/core/handler/GearDispatcherKind.h"

namespace lattix::core {

using logging::SourcePos;
using logging::TolvaError;

Gear::Gear(GearHolderLow* holder) : holder_(holder) {
    diffusibleHandlerList_ = dispatcherFlexible(AddBehaviorPreset::addTail, true,
                                                GearDispatcherKind::of(GearDispatcherKind::Diffusible), LATTIX_POS);
    runHandlerList_ =
        dispatcher(AddBehaviorPreset::addTail, true, GearDispatcherKind::of(GearDispatcherKind::Run), LATTIX_POS);
    bubbleHandlerList_ =
        dispatcher(AddBehaviorPreset::addHead, true, GearDispatcherKind::of(GearDispatcherKind::Bubble), LATTIX_POS);
    // Made directly rather than through dispatcher(), so it has no entry in dispatcherMap_ and a
    // handler tag cannot reach it by key.
    disposeTaskStack_ = std::make_shared<GearDispatcher>(AddBehaviorPreset::addHead, true, LATTIX_POS);
    diffuser_ = std::make_unique<Diffuser>(holder);
    // Core holds back the Run handlers until start ends it, even when the holder adds no need task
    // of its own.
    addNeedTask(GearNeedTask::of(GearNeedTask::Core), LATTIX_POS);
}

Gear::~Gear() = default;

std::string Gear::toString() const {
    std::string tasks = "[";
    for (size_t i = 0; i < needTasks_.size(); ++i) {
        if (i) tasks += ",";
        tasks += needTasks_[i].toString();
    }
    tasks += "]";
    return "[Gear holder=" + holder_->toString() + " phase=" + phaseName() +
           " childList=" + std::to_string(childCount()) + " needTasks=" + tasks + "]";
}

// With a null registry, lookups from this tree end at this gear's own registry; otherwise they
// climb on into the one given.
void Gear::initializeTop(Diffuser* registry) {
    if (phase_ != GearPhase::Create)
        throw TolvaError("既に親子関係が生成されたインスタンス(" + toString() + ")をtopに設定しようとしました",
                         LATTIX_POS);
    start(registry);
}

void Gear::start(Diffuser* parentRegistry) {
    // The registry must be linked before the tags are applied, because absorb tags look instances
    // up through the parent chain.
    if (parentRegistry) diffuser_->setParent(parentRegistry);
    phase_ = GearPhase::Diffusible;
    // Handler tags add to the lists by key, so this has to come before runDiffusible, which uses
    // up the Diffusible list.
    AutoInitializer::autoInitialize(*this);
    runDiffusible();
    phase_ = GearPhase::Fulfill;
    // Booked children start here, after this gear has published its instances and before its Core
    // task ends. If children A and B and this gear have only Core to wait for, the Run handlers
    // fire in the order A, B, this gear.
    auto booked = std::move(bookChildList_);
    bookChildList_.clear();
    for (auto& b : booked) addChild(b.value, b.pos);
    phase_ = GearPhase::Middle;
    endNeedTask(GearNeedTask::of(GearNeedTask::Core), LATTIX_POS);
}

void Gear::runDiffusible() {
    GearDiffuseTool tool(this);
    // The tool lives on this stack frame, so diffuseTool_ is cleared on the normal path and on the
    // throwing one; otherwise it would dangle.
    diffuseTool_ = &tool;
    auto list = diffusibleHandlerList_;
    try {
        list->execute([&tool](const GearDispatcherFlexible::Record& r) {
            if (auto* withTool = std::get_if<ToolHandler>(&r.func))
                (*withTool)(tool);
            else
                std::get<PlainHandler>(r.func)();
        });
    } catch (...) {
        tool.dispose();
        diffuseTool_ = nullptr;
        throw;
    }
    tool.dispose();
    diffuseTool_ = nullptr;
    diffusibleHandlerList_.reset();
    // With the map entry gone too, findDispatcher no longer returns this list.
    dispatcherMap_.erase(DispatcherKey::of(GearDispatcherKind::of(GearDispatcherKind::Diffusible)));
}

void Gear::addChild(const GearHolderPtr& holder, const SourcePos& pos) {
    (void)pos;
    if (phase_ == GearPhase::Create || phase_ == GearPhase::Dispose)
        throw TolvaError("Gearは処理中にしか子を登録することはできません。(" + phaseName() + ") $pos", LATTIX_POS);
    if (phase_ == GearPhase::Diffusible)
        throw TolvaError(
            "phase=${phase}の時のaddChildは、明示的にaddChildDelayを使用してください。(" + phaseName() + ") $pos",
            LATTIX_POS);
    Gear& child = holder->gearOutside().getImplement();
    if (child.phase_ != GearPhase::Create)
        throw TolvaError("既に親子関係が生成されたインスタンス(" + child.toString() + ")を" + toString() +
                             "の子に設定しようとしました",
                         LATTIX_POS);
    // The position is taken before the push, so it equals the slot the child gets. Parent and slot
    // are both set before start, whose handlers may already remove the child.
    child.indexInParent_ = childGearList_.size();
    childGearList_.push_back(holder);
    child.parent_ = this;
    child.start(diffuser_.get());
}

// Only records the child. It is started when start reaches the Fulfill phase, in the order of
// booking.
void Gear::bookChild(const GearHolderPtr& holder, const SourcePos& pos) {
    if (phase_ != GearPhase::Diffusible)
        throw TolvaError(
            "処理の順序が間違っています。addChildDelayは、initializeメソッドの中で追加されなければいけません",
            LATTIX_POS);
    bookChildList_.push_back({holder, pos});
}

void Gear::removeChild(GearHolderLow& holder) {
    Gear& child = holder.gearOutside().getImplement();
    if (child.phase_ == GearPhase::Dispose)
        throw std::runtime_error("既に削除されているGear（" + child.toString() +
                                 "）をさらに削除しようとしました。Gearは上位層のGearが削除されると自動的に削除されるた"
                                 "め、手動での消去には気をつけてください");
    // A gear in the list has this gear as its parent, and only those do: no need to look.
    if (child.parent_ != this)
        throw TolvaError("子ではないGear(" + child.toString() + ")を" + toString() + "から削除しようとしました",
                         LATTIX_POS);
    // The dispose tasks run while the child is still in the list. If one of them disposes this
    // gear as well, the list is already empty afterwards and the search below finds nothing.
    child.removeSelf();
    // The child's own dispose tasks may have changed this list; look it up again.
    const size_t at = findChild(child);
    if (at == childGearList_.size()) return;
    GearReleasePool::keep(std::move(childGearList_[at]));
    // Leaving a hole instead of erasing keeps the stored positions of the other children valid.
    childGearList_[at] = nullptr;
    ++childHoles_;
    // Not while this gear empties its list, which walks it by position.
    if (phase_ != GearPhase::Dispose && childHoles_ * 2 > childGearList_.size()) closeChildHoles();
}

// Tries the child's stored position first and checks that the slot really holds it, then falls
// back to a search of the whole list. Returns the list's size when the child is absent.
size_t Gear::findChild(const Gear& child) const {
    auto isChild = [&child](const GearHolderPtr& h) { return h && &h->gearOutside().getImplement() == &child; };
    const size_t at = child.indexInParent_;
    if (at < childGearList_.size() && isChild(childGearList_[at])) return at;
    return size_t(std::find_if(childGearList_.begin(), childGearList_.end(), isChild) - childGearList_.begin());
}

void Gear::closeChildHoles() {
    std::erase(childGearList_, nullptr);
    // Erasing shifts the later children, so their positions are renumbered: [A, null, C] becomes
    // [A, C] and C moves from 2 to 1.
    for (size_t i = 0; i < childGearList_.size(); ++i)
        childGearList_[i]->gearOutside().getImplement().indexInParent_ = i;
    childHoles_ = 0;
}

// Returns a snapshot without the holes that shares ownership of the holders, so removing children
// while walking it does not disturb the walk.
std::vector<GearHolderPtr> Gear::children() const {
    std::vector<GearHolderPtr> out;
    out.reserve(childCount());
    for (const auto& h : childGearList_)
        if (h) out.push_back(h);
    return out;
}

void Gear::disposeTop() {
    if (phase_ == GearPhase::Dispose)
        throw std::runtime_error("既に削除されているGear（" + toString() +
                                 "）をさらに削除しようとしました。Gearは上位層のGearが削除されると自動的に削除されるた"
                                 "め、手動での消去には気をつけてください");
    if (parent_) throw TolvaError("親のあるGear(" + toString() + ")はtopとして削除できません", LATTIX_POS);
    removeSelf();
    // Nothing of the tree runs after its root is gone.
    release();
}

void Gear::removeSelf() {
    // Set before any task runs, so that dispose tasks can neither add children or further dispose
    // tasks to this gear nor remove it a second time.
    phase_ = GearPhase::Dispose;
    auto stack = std::move(disposeTaskStack_);
    stack->execute();
    // First to last, each read when its turn comes: a child's dispose tasks may remove others.
    for (size_t i = 0; i < childGearList_.size(); ++i) {
        // This copy keeps the holder alive while removeChild moves the list's own pointer out.
        GearHolderPtr next = childGearList_[i];
        if (!next) continue;
        Gear& child = next->gearOutside().getImplement();
        if (child.phase_ == GearPhase::Dispose) {
            // Removed elsewhere already; only take it out of the list.
            GearReleasePool::keep(std::move(childGearList_[i]));
            childGearList_[i] = nullptr;
            continue;
        }
        removeChild(*next);
    }
    childGearList_.clear();
    childHoles_ = 0;
    parent_ = nullptr;
    // Comes after the loop, since the children's registries point to this one until their own
    // removal cuts the link.
    diffuser_->dispose();
}

// In disposeTop this follows removeSelf, so the dispose tasks of the tree have finished before
// these tasks start. The list is moved out first, so a repeated call does not run the same tasks
// again.
void Gear::release() {
    auto tasks = std::move(releaseTasks_);
    releaseTasks_.clear();
    for (auto& task : tasks) task();
}

void Gear::disposeTask(std::function<void()> task, const SourcePos& pos) {
    if (phase_ == GearPhase::Dispose || !disposeTaskStack_)
        throw TolvaError("既に消去処理が開始されているため、消去時のハンドラを登録できません phase=" + phaseName(),
                         LATTIX_POS);
    disposeTaskStack_->add(std::move(task), pos);
}

// Accepted only before the gear starts, and once per task. A task added later could come after the
// Run handlers had already fired.
void Gear::addNeedTask(const util::EnumValue& task, const SourcePos& pos) {
    (void)pos;
    if (std::find(needTasks_.begin(), needTasks_.end(), task) != needTasks_.end())
        throw TolvaError(task.toString() + "が初期化タスクに２重登録されました", LATTIX_POS);
    if (phase_ != GearPhase::Create)
        throw TolvaError("initializeTaskの追加はコンストラクタで行なって下さい" + task.toString(), LATTIX_POS);
    needTasks_.push_back(task);
}

// Ends one need task and fires Run and Bubble when it was the last. With Core and X pending,
// ending X early only shortens the list, and the end of Core in start then fires them. Ending an
// unknown or already ended task does nothing.
void Gear::endNeedTask(const util::EnumValue& task, const SourcePos& pos) {
    (void)pos;
    auto it = std::find(needTasks_.begin(), needTasks_.end(), task);
    if (it == needTasks_.end()) return;
    needTasks_.erase(it);
    if (!needTasks_.empty() || !runHandlerList_) return;
    // Moved to a local before it executes, so the list outlives its own run while runHandlerList()
    // already throws for the handlers.
    auto run = std::move(runHandlerList_);
    dispatcherMap_.erase(DispatcherKey::of(GearDispatcherKind::of(GearDispatcherKind::Run)));
    run->execute();
    // Taken only after Run has finished, so Run handlers can still add Bubble handlers.
    auto bubble = std::move(bubbleHandlerList_);
    dispatcherMap_.erase(DispatcherKey::of(GearDispatcherKind::of(GearDispatcherKind::Bubble)));
    // A gear removed by its own Run handlers does not bubble.
    if (phase_ != GearPhase::Dispose) bubble->execute();
}

GearDispatcher& Gear::runHandlerList() {
    if (!runHandlerList_) throw TolvaError("Runハンドラリストは既に実行されています " + toString(), LATTIX_POS);
    return *runHandlerList_;
}

GearDispatcherFlexible& Gear::diffusibleHandlerList() {
    if (!diffusibleHandlerList_)
        throw TolvaError("Diffusibleハンドラリストは既に実行されています " + toString(), LATTIX_POS);
    return *diffusibleHandlerList_;
}

GearDispatcher& Gear::bubbleHandlerList() {
    if (!bubbleHandlerList_) throw TolvaError("Bubbleハンドラリストは既に実行されています " + toString(), LATTIX_POS);
    return *bubbleHandlerList_;
}

// Plain and flexible lists share one map, so a key can name only one of them in a gear. Red tape
// lists have a map of their own, where the same key may be used again.
std::shared_ptr<GearDispatcher> Gear::dispatcher(AddBehavior policy, bool once, const util::EnumValue& key,
                                                 const SourcePos& pos) {
    auto k = DispatcherKey::of(key);
    if (dispatcherMap_.count(k)) throw std::runtime_error("Dispatcherが２重登録されました。" + key.toString());
    auto list = std::make_shared<GearDispatcher>(policy, once, pos);
    dispatcherMap_.emplace(k, std::make_pair(key, list));
    return list;
}

std::shared_ptr<GearDispatcherFlexible> Gear::dispatcherFlexible(AddBehavior policy, bool once,
                                                                 const util::EnumValue& key, const SourcePos& pos) {
    auto k = DispatcherKey::of(key);
    if (dispatcherMap_.count(k)) throw std::runtime_error("Dispatcherが２重登録されました。" + key.toString());
    auto list = std::make_shared<GearDispatcherFlexible>(policy, once, pos);
    dispatcherMap_.emplace(k, std::make_pair(key, list));
    return list;
}

std::shared_ptr<GearDispatcherRedTape> Gear::dispatcherRedTape(const util::EnumValue& key, const SourcePos& pos) {
    auto k = DispatcherKey::of(key);
    if (dispatcherRedTapeMap_.count(k))
        throw std::runtime_error("RedTapeDispatcherが２重登録されました。" + key.toString());
    auto tape = std::make_shared<GearDispatcherRedTape>(pos);
    dispatcherRedTapeMap_.emplace(k, std::make_pair(key, tape));
    return tape;
}

// Gives a non-owning pointer, or null when the key was never registered or its list has been used
// up; a handler tag turns null into an error.
AutoHandlerDispatcher* Gear::findDispatcher(const util::EnumValue& key) const {
    auto it = dispatcherMap_.find(DispatcherKey::of(key));
    return it == dispatcherMap_.end() ? nullptr : it->second.second.get();
}

GearDispatcherRedTape* Gear::findRedTape(const util::EnumValue& key) const {
    auto it = dispatcherRedTapeMap_.find(DispatcherKey::of(key));
    return it == dispatcherRedTapeMap_.end() ? nullptr : it->second.second.get();
}

void Gear::checkDiffusePhase() const {
    if (phase_ != GearPhase::Diffusible)
        throw TolvaError("処理の順序が間違っています。diffuseは、diffusibleメソッドの中で追加されなければいけません",
                         LATTIX_POS);
}

// Checks the gear that receives the instance: it must not have started, as its own absorb tags are
// applied at the start.
void Gear::checkOtherDiffusePhase() const {
    if (phase_ != GearPhase::Create)
        throw TolvaError("別Gearにdiffuseする場合はそれがaddChildされる前に行わなければなりません", LATTIX_POS);
}

// Rejects Create, when the registry has no parent yet, and Dispose, when the registry is being or
// has been emptied.
void Gear::checkAbsorbPhase(const char* operation) const {
    if (phase_ != GearPhase::Diffusible && phase_ != GearPhase::Fulfill && phase_ != GearPhase::Middle)
        throw TolvaError(
            std::string(operation) + "は、親のGearHolderにaddChildされた後でなければ使用できません。" + toString(),
            LATTIX_POS);
}

}  // namespace lattix::core
