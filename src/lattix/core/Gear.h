#pragma once
// The node every component holds: lifecycle phases, ordered children, a registry for publishing
// and fetching along the tree, handler lists, dispose tasks and need tasks.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "lattix/core/Diffuser.h"
#include "lattix/core/GearHolderLow.h"
#include "lattix/core/GearPhase.h"
#include "lattix/core/PosWrapper.h"
#include "lattix/core/handler/GearDispatcher.h"
#include "lattix/core/handler/GearDispatcherFlexible.h"
#include "lattix/core/handler/GearDispatcherRedTape.h"
#include "logging/TolvaError.h"

namespace lattix::core {

class GearDiffuseTool;

// Keyed lists are found by enumeration value; keys of different enumerations never collide.
struct DispatcherKey {
    const util::EnumType* type;
    int index;
    auto operator<=>(const DispatcherKey&) const = default;
    static DispatcherKey of(const util::EnumValue& v) { return {&v.type(), v.index()}; }
};

class Gear final : public GearOutside {
public:
    explicit Gear(GearHolderLow* holder);
    ~Gear() override;
    Gear(const Gear&) = delete;
    Gear& operator=(const Gear&) = delete;

    // GearOutside
    void initializeTop(Diffuser* registry) override;
    Gear& getImplement() override { return *this; }
    void disposeTask(std::function<void()> task, const logging::SourcePos& pos) override;

    void addChild(const GearHolderPtr& holder, const logging::SourcePos& pos);
    void bookChild(const GearHolderPtr& holder, const logging::SourcePos& pos);
    void removeChild(GearHolderLow& holder);
    // Tears down a root gear and its whole tree, as a parent's removeChild does for a child.
    void disposeTop();
    // Runs when the removed gear is let go, after the frame or input that removed it (see
    // GearReleasePool): the wiring empties the fields it fetched there, so that components that
    // fetched each other do not keep each other alive. Until then a removed component may still
    // be called by others within the same frame, and its fetched fields stay valid.
    void releaseTask(std::function<void()> task) { releaseTasks_.push_back(std::move(task)); }
    // Runs the release tasks once; later calls do nothing.
    void release();
    void addNeedTask(const util::EnumValue& task, const logging::SourcePos& pos);
    void endNeedTask(const util::EnumValue& task, const logging::SourcePos& pos);
    void disableAutoInitialize() { autoInitializerDisabled_ = true; }

    // Publishing into this gear's own registry, from its Diffusible handlers (through the tool).
    template <typename T, typename U>
    void diffuse(const std::shared_ptr<U>& instance) {
        checkDiffusePhase();
        diffuser_->add(util::typeName<T>(), publishAs<T>(instance));
    }
    template <typename T>
    void diffuseWithKey(const std::shared_ptr<T>& instance, const util::EnumValue& key) {
        checkDiffusePhase();
        checkPresent(instance);
        diffuser_->addWithKey(key, publish(instance));
    }
    // Point publishing into a gear that has not been started yet, by another component.
    template <typename T, typename U>
    void otherDiffuse(const std::shared_ptr<U>& instance) {
        checkOtherDiffusePhase();
        diffuser_->add(util::typeName<T>(), publishAs<T>(instance));
    }
    template <typename T>
    void otherDiffuseWithKey(const std::shared_ptr<T>& instance, const util::EnumValue& key) {
        checkOtherDiffusePhase();
        checkPresent(instance);
        diffuser_->addWithKey(key, publish(instance));
    }
    template <typename T>
    std::shared_ptr<T> absorb(const logging::SourcePos& pos) {
        checkAbsorbPhase("absorb");
        return std::static_pointer_cast<T>(diffuser_->get(util::typeName<T>(), pos).ptr);
    }
    template <typename T>
    std::shared_ptr<T> absorbWithKey(const util::EnumValue& key, const logging::SourcePos& pos) {
        checkAbsorbPhase("absorbWithKey");
        return std::static_pointer_cast<T>(diffuser_->getWithKey(key, pos).ptr);
    }

    // Keyed handler lists, registered in constructors.
    std::shared_ptr<GearDispatcher> dispatcher(AddBehavior policy, bool once, const util::EnumValue& key,
                                               const logging::SourcePos& pos);
    std::shared_ptr<GearDispatcherFlexible> dispatcherFlexible(AddBehavior policy, bool once,
                                                               const util::EnumValue& key,
                                                               const logging::SourcePos& pos);
    std::shared_ptr<GearDispatcherRedTape> dispatcherRedTape(const util::EnumValue& key, const logging::SourcePos& pos);
    // The list or red tape under a key, or null.
    AutoHandlerDispatcher* findDispatcher(const util::EnumValue& key) const;
    GearDispatcherRedTape* findRedTape(const util::EnumValue& key) const;

    // The Run list, for components that add their Run handler by hand; an error once it has run.
    GearDispatcher& runHandlerList();
    GearDispatcherFlexible& diffusibleHandlerList();
    GearDispatcher& bubbleHandlerList();

    GearHolderLow& holder() const { return *holder_; }
    Gear* parent() const { return parent_; }
    GearPhase::Index phase() const { return phase_; }
    const std::string& phaseName() const { return GearPhase::name(phase_); }
    size_t childCount() const { return childGearList_.size() - childHoles_; }
    // The children's holders, in the order they were added.
    std::vector<GearHolderPtr> children() const;
    const std::vector<util::EnumValue>& needTasks() const { return needTasks_; }
    Diffuser& diffuser() { return *diffuser_; }
    bool autoInitializerDisabled() const { return autoInitializerDisabled_; }

    // "[Gear holder=... phase=... childList=N needTasks=[...]]"
    std::string toString() const;

private:
    friend class GearDiffuseTool;

    void start(Diffuser* parentRegistry);
    void removeSelf();
    // Where the child stands in the list, or the list's size.
    size_t findChild(const Gear& child) const;
    void closeChildHoles();
    void runDiffusible();
    void checkDiffusePhase() const;
    void checkOtherDiffusePhase() const;
    void checkAbsorbPhase(const char* operation) const;

    template <typename T>
    static void checkPresent(const std::shared_ptr<T>& instance) {
        if (!instance) throw std::runtime_error("diffuseされるインスタンスがありません null");
    }
    template <typename T, typename U>
    static Published publishAs(const std::shared_ptr<U>& instance) {
        checkPresent(instance);
        std::shared_ptr<T> typed;
        if constexpr (std::is_convertible_v<U*, T*>)
            typed = instance;
        else if constexpr (std::is_polymorphic_v<U> && std::is_polymorphic_v<T>)
            typed = std::dynamic_pointer_cast<T>(instance);
        if (!typed) {
            const std::string& name = util::typeName<T>();
            throw std::runtime_error("型の違うインスタンスがdiffuseされています " + instanceText(instance) +
                                     " [class " + name.substr(name.rfind('.') + 1) + "]");
        }
        return publish(typed);
    }

    GearHolderLow* holder_;
    Gear* parent_ = nullptr;
    GearPhase::Index phase_ = GearPhase::Create;
    // The children's holders are kept alive by this list while they are in the tree, in the order
    // they were added. A removed child leaves a hole, so that a removal costs the same however many
    // children there are (a battle's scene has thousands and removes dozens a frame); the holes are
    // closed once they are half the list, and each child knows where it stands.
    std::vector<GearHolderPtr> childGearList_;
    size_t childHoles_ = 0;
    size_t indexInParent_ = 0;
    std::vector<PosWrapper<GearHolderPtr>> bookChildList_;
    std::vector<util::EnumValue> needTasks_;
    std::unique_ptr<Diffuser> diffuser_;
    std::shared_ptr<GearDispatcherFlexible> diffusibleHandlerList_;
    std::shared_ptr<GearDispatcher> runHandlerList_;
    std::shared_ptr<GearDispatcher> bubbleHandlerList_;
    std::shared_ptr<GearDispatcher> disposeTaskStack_;
    std::map<DispatcherKey, std::pair<util::EnumValue, std::shared_ptr<AutoHandlerDispatcher>>> dispatcherMap_;
    std::map<DispatcherKey, std::pair<util::EnumValue, std::shared_ptr<GearDispatcherRedTape>>> dispatcherRedTapeMap_;
    GearDiffuseTool* diffuseTool_ = nullptr;
    std::vector<std::function<void()>> releaseTasks_;
    bool autoInitializerDisabled_ = false;
};

}  // namespace lattix::core
