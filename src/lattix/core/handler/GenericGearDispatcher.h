#pragma once
// The base of the handler lists: ordered by an insertion policy, run once or repeatedly, and
// refusing to be run again from inside its own run.
#include <memory>
#include <vector>

#include "lattix/core/handler/AddBehaviorPreset.h"
#include "lattix/core/handler/GearDispatcherHandler.h"
#include "logging/TolvaError.h"

namespace lattix::core {

// Lets the metadata wiring add a method to a keyed list without knowing which kind it is.
class AutoHandlerDispatcher {
public:
    virtual ~AutoHandlerDispatcher() = default;
    virtual void autoAdd(const AnyHandler& handler, const logging::SourcePos& pos) = 0;
};

template <typename F>
class GenericGearDispatcher : public AutoHandlerDispatcher,
                              public std::enable_shared_from_this<GenericGearDispatcher<F>> {
public:
    using Record = GearDispatcherHandlerOf<F>;
    using List = std::vector<Record>;

    GenericGearDispatcher(AddBehavior addBehavior, bool once, logging::SourcePos pos)
        : addBehavior_(addBehavior), once_(once), dispatcherPos_(std::move(pos)), list_(std::make_shared<List>()) {}

    void add(F handler, const logging::SourcePos& pos) {
        AddBehaviorPreset::apply(addBehavior_, *list_, Record{std::move(handler), pos});
    }
    void clear() { list_ = std::make_shared<List>(); }
    size_t size() const { return list_->size(); }
    bool once() const { return once_; }
    const logging::SourcePos& dispatcherPos() const { return dispatcherPos_; }

protected:
    // Runs the list, handing each record to the visitor. The list object and the taken records
    // stay alive for the whole run, even if a handler drops the gear that owns them.
    template <typename Visit>
    void run(Visit&& visit) {
        if (executeLock_) throw logging::TolvaError("実行関数が入れ子になっています", LATTIX_POS);
        auto self = this->shared_from_this();
        executeLock_ = true;
        std::shared_ptr<List> taken = list_;
        if (once_) clear();
        const size_t length = taken->size();
        try {
            // Each record is copied before it is called: a handler that adds to its own repeating
            // list may grow the vector it sits in and would otherwise run on freed memory.
            for (size_t i = 0; i < length; ++i) {
                const Record record = (*taken)[i];
                visit(record);
            }
        } catch (...) {
            executeLock_ = false;
            throw;
        }
        executeLock_ = false;
    }

private:
    AddBehavior addBehavior_;
    bool once_;
    bool executeLock_ = false;
    logging::SourcePos dispatcherPos_;
    std::shared_ptr<List> list_;
};

}  // namespace lattix::core
