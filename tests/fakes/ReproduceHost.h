/*
 * Drives the record and replay driver frame by frame without a view or a game. A test fills the
 * script with inputs keyed by platform frame, calls start once, then runs frames; each input goes
 * to the driver, and what the driver executes comes back to the logic hook, which writes it down
 * with the logic frame and phase. Platform frames advance on every pass, logic frames only when
 * the driver lets the logic progress, so the two counts drift apart while it holds back.
 */
#pragma once
// A stand-in for the root gear around the record and replay driver: it wires a fake hook and a
// fake operation hook into the driver, runs the frame sequence, and raises scripted inputs the
// way the view, timers and platform events would.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lattix/core/GearDiffuseTool.h"
#include "lattix/core/GearHolderImpl.h"
#include "lattix/core/GearReleasePool.h"
#include "lattix/reproduce/LogwayKind.h"
#include "lattix/reproduce/OperationHookEvent.h"
#include "lattix/reproduce/Reproduce.h"
#include "lattix/reproduce/Snapshot.h"
#include "lattix/util/serial/Fields.h"

namespace fakes {

using lattix::util::EnumType;
using lattix::util::EnumValue;
using lattix::util::Value;

inline const EnumType& updateKind() {
    // A function-local static in an inline function is one object for the whole program, so every
    // value made from it shares the same type.
    static const EnumType t("sproutfall.context.reproduce.UpdateKind", {"ViewInput"});
    return t;
}
inline EnumValue viewInput() { return updateKind().value(0); }

// The inputs of the scripted runs; the codes of a data transfer are secret.
inline const EnumType& testInput() {
    using lattix::util::ValueKind;
    // The order matters: tap() picks its constructor by index 0, so Tap has to stay first. The
    // others are looked up by name.
    static const EnumType t("tests.reproduce.TestInput",
                            {{"Tap", {{"x", ValueKind::Int}}},
                             "Back",
                             "ViewReady",
                             "Context3DRecover",
                             {"JsonRecordSucceed",
                              {{"relationCode", ValueKind::Text, "", true}, {"password", ValueKind::Text, "", true}}}});
    return t;
}
inline EnumValue tap(int32_t x) { return testInput().value(0, {Value(x)}); }
// Passes no parameters, so it suits the plain inputs such as Back or ViewReady.
inline EnumValue input(const char* name) { return testInput().valueOf(name); }

class FakeSnapshot : public lattix::util::serial::Record, public lattix::reproduce::Snapshot {
    LATTIX_RECORD(FakeSnapshot)
public:
    static constexpr const char* kQualifiedName = "tests.reproduce.FakeSnapshot";
    std::string kind;
    std::string getDisplayName() const override { return kind; }
};
LATTIX_RECORD_TABLE_INLINE(FakeSnapshot, lattix::util::serial::Record, F::field("kind", &FakeSnapshot::kind))

inline std::shared_ptr<FakeSnapshot> snapshot(const std::string& kind) {
    // Each call makes a new record, so two snapshots of the same kind are equal in text but not
    // the same object.
    auto s = std::make_shared<FakeSnapshot>();
    s->kind = kind;
    return s;
}

// What the logic sees: every executed input with the logic frame and the phase it ran in.
class FakeLogicHook : public lattix::reproduce::HookForReproduce {
public:
    void executeEvent(const EnumValue& logway, const logging::SourcePos& pos) override {
        // The text "None" stands for both a missing driver and a driver that is between phases.
        std::string phase = reproduce && reproduce->phase ? reproduce->phase->toString() : "None";
        // A snapshot input is shown by its display name alone, which keeps the trace line short: a
        // snapshot of kind "title" reads "Snapshot(title)".
        std::string what =
            logway.index() == lattix::reproduce::LogwayKind::Snapshot
                ? "Snapshot(" + logway.param(0).asObjectOf<lattix::reproduce::Snapshot>()->getDisplayName() + ")"
                : logway.toString();
        trace.push_back(std::to_string(*logicFrames) + " " + phase + " " + what);
        positions.push_back(pos);
        // Called after the trace and position are stored, so a callback that raises further input
        // finds this one already listed.
        if (onExecute) onExecute(logway);
    }
    std::vector<std::string> trace;
    std::vector<logging::SourcePos> positions;
    std::function<void(const EnumValue&)> onExecute;
    // Points at the host's counter, so each line reads the current count. It has to be set before
    // the first input is executed, as it is read without a check.
    const int* logicFrames = nullptr;
    lattix::reproduce::Reproduce* reproduce = nullptr;
};

class FakeOperationHook : public lattix::reproduce::OperationHookForReproduce {
public:
    void input(const EnumValue& event) override { events.push_back(event.toString()); }
    std::vector<std::string> events;
};

class ReproduceHost : public lattix::core::GearHolderImpl {
public:
    // In-frame inputs are raised during the view's input pass, the others between frames.
    struct Raise {
        enum When { AsyncUpdate, InFrame, BetweenFrames } when;
        EnumValue logway;
    };

    ReproduceHost() {
        // Initialization waits for start(), which leaves a test time to fill the script and set
        // callbacks first.
        gear.disableAutoInitialize();
        // The hook gets plain pointers into this host, and the handlers below capture it too, so
        // the host must stay where it was built and outlive their use.
        hook->logicFrames = &logicFrames;
        hook->reproduce = reproduce.get();
        gear.diffusibleHandlerList().add(
            lattix::core::ToolHandler([this](lattix::core::GearDiffuseTool& tool) {
                // Both hooks are handed to the driver's gear before the driver is booked as a
                // child, so they are in place when it starts up.
                reproduce->gear.otherDiffuse<lattix::reproduce::HookForReproduce>(hook);
                reproduce->gear.otherDiffuse<lattix::reproduce::OperationHookForReproduce>(operationHook);
                tool.bookChild(reproduce, LATTIX_POS);
            }),
            LATTIX_POS);
        // Opens the phase between frames at once, so inputs raised before the first frame already
        // have a phase to belong to.
        gear.runHandlerList().add([this] { reproduce->startOutFramePhase(); }, LATTIX_POS);
    }
    std::string toString() const override { return "ReproduceHost"; }

    void start() { gear.initializeTop(nullptr); }
    void raise(const EnumValue& logway) { reproduce->noticeLog(logway, LATTIX_POS); }

    // One frame of the root gear's sequence.
    void frame() {
        raiseAll(Raise::AsyncUpdate);
        reproduce->endPhase();
        reproduce->update();
        // When the driver cannot progress, the InFrame inputs scripted for this platform frame are
        // skipped and not raised later, because platformFrame still moves on.
        if (reproduce->getCanProgress()) {
            reproduce->startInFramePhase(viewInput());
            raiseAll(Raise::InFrame);
            reproduce->endPhase();
            // Counted after the in-frame phase closes: in the first progressing frame, an input
            // executed in that phase is traced with 0, and one executed between frames right after
            // it with 1.
            ++logicFrames;
        }
        reproduce->startOutFramePhase();
        raiseAll(Raise::BetweenFrames);
        // Moves only after all three groups are raised, so they look up the same script key.
        ++platformFrame;
        lattix::core::GearReleasePool::drain();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

    std::shared_ptr<lattix::reproduce::Reproduce> reproduce = std::make_shared<lattix::reproduce::Reproduce>();
    std::shared_ptr<FakeLogicHook> hook = std::make_shared<FakeLogicHook>();
    std::shared_ptr<FakeOperationHook> operationHook = std::make_shared<FakeOperationHook>();
    // Inputs by platform frame (0 = the first frame after start).
    std::multimap<int, Raise> script;
    int platformFrame = 0;
    int logicFrames = 0;

private:
    void raiseAll(Raise::When when) {
        // Entries under one key keep their insertion order in a multimap, so inputs of the same
        // kind for one frame are raised in the order the test added them.
        auto [first, last] = script.equal_range(platformFrame);
        for (auto it = first; it != last; ++it)
            if (it->second.when == when) raise(it->second.logway);
    }
};

}  // namespace fakes
