/*
 * Carries one run of the game from launch to exit status. A replay has to be prepared before
 * start, because start looks at replayLog_ once and switches the new tree to replay only if a log
 * is there. While the game runs, the tree under top holds all the state: the frame check, the
 * record log, the replay verdict and the error status are read out of it. They must therefore be
 * asked for before shutdown, after which they answer as if the game had never started.
 */
#include "sproutfall/Sproutfall.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "lattix/core/GearReleasePool.h"
#include "lattix/reproduce/LogwayKind.h"
#include "lattix/reproduce/RecordLog.h"
#include "lattix/reproduce/Reproduce.h"
#include "lattix/reproduce/ReproduceReplay.h"
#include "platform/classic/ClassicStage.h"
#include "platform/http/HttpRequestDefaults.h"
#include "sproutfall/DevSwitcher.h"
#include "sproutfall/config/DevConfig.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/context/Top.h"
#include "sproutfall/context/reproduce/RecordLogTypes.h"
#include "sproutfall/context/reproduce/SnapshotImpl.h"
#include "sproutfall/gaming/HttpRequestService.h"
#include "sproutfall/operation/ErrorOperation.h"
#include "sproutfall/operation/OperationLogic.h"
#include "sproutfall/scene/battleReady/BattleReadyInput.h"
#include "sproutfall/scene/signup/SignupSceneInput.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"
#include "sproutfall/util/ApplicationUtil.h"
#include "sproutfall/util/GlobalDispatcher.h"
#include "sproutfall/util/PlatformContext.h"

namespace sproutfall {

std::function<std::unique_ptr<config::DevConfigLocal>()> DevSwitcher::CONFIG_LOCAL;

void Sproutfall::setStaticDefaults() {
    // A factory, not a configuration: nothing is built until start calls it, so the profile can
    // still be swapped before then.
    DevSwitcher::CONFIG_LOCAL = [] { return std::make_unique<config::DevConfig_offlineRelease>(); };
    context::GlobalStatus::APP_VERSION = util::ApplicationUtil::getVersion();
}

std::vector<std::string> Sproutfall::developmentStageNames() {
    using scene::stageSelect::SelectStage;
    std::vector<std::string> names;
    // Names come in index order, from 0 to COUNT - 1.
    for (int i = 0; i < SelectStage::COUNT; ++i) names.push_back(SelectStage::of(SelectStage::Index(i)).name());
    return names;
}

void Sproutfall::start(platform::runtime::Runtime& runtime) {
    util::PlatformContext::install(&runtime);
    runtime.setAfterEntry([] { lattix::core::GearReleasePool::drain(); });
    // Has to precede the online check below, since it sets the offline profile and would overwrite
    // the online one.
    setStaticDefaults();
    const auto& flags = runtime.flags();
    if (flags.online) DevSwitcher::CONFIG_LOCAL = [] { return std::make_unique<config::DevConfig_release>(); };
    platform::http::HttpRequestDefaults::setIdleTimeoutMillis(20000);
    auto config = std::make_shared<config::DevConfig>();
    // The profile fills the configuration first, so that the stage and server switches below
    // override what it set.
    DevSwitcher::CONFIG_LOCAL()->setting(*config);
    if (flags.stage) config->developmentStage = scene::stageSelect::SelectStage::type().valueOf(*flags.stage);
    if (flags.server) {
        // A development server answers for every build kind.
        const auto hosts = gaming::GameServerHosts::allAt(*flags.server);
        // The hosts are captured by value because the factory is called after this block has
        // ended; each call makes a new service.
        config->httpRequestService = [hosts] { return std::make_shared<gaming::HttpRequestService>(nullptr, hosts); };
    }
    // Shares ownership with the stage's existing owner; a new shared_ptr made from the reference
    // would delete the stage a second time.
    auto root = std::static_pointer_cast<platform::classic::ClassicStage>(runtime.classicStage().shared_from_this());
    top = std::make_shared<context::Top>(root, config);
    top->gear.initializeTop(nullptr);
    if (replayLog_) {
        top->globalStatus->reproduseMode = context::ReproduceMode::Replay;
        top->reproduce->startReplay(replayLog_->convertReplay(), 0, LATTIX_POS);
        // Without a frame count the run ends with the log. A game stopped on an error runs no
        // more of it; headless, nobody is there to press OK either, so that ends the run too.
        if (!runtime.flags().frames) {
            // The handler keeps this and a reference to the runtime, so both must outlive it. It
            // looks the mode up again on each call, and a mode that is not a replay does not end
            // the run.
            top->globalDispatcher->addFrameHandler([this, &runtime] {
                auto replay = std::dynamic_pointer_cast<lattix::reproduce::ReproduceReplay>(top->reproduce->mode());
                const bool stopped = runtime.flags().headless && top->operationLogic->isErrorStop;
                // The status is 0 even after an error stop; the error's own status comes from
                // errorExitCode.
                if ((replay && replay->isEnd) || stopped) runtime.exit(0);
            });
        }
    }
}

// Holds a frame only while the reproduce mode cannot progress. Before start and after shutdown
// there is no tree, and the answer is false.
bool Sproutfall::frameHeldBack() const {
    // A game stopped on an error runs no frame at all, recording or replaying.
    return top && !top->operationLogic->isErrorStop && !top->reproduce->getCanProgress();
}

// A second call, or one without a start, does nothing. The tree is disposed while top still points
// to it, and the pool is drained last so that whatever the disposal left there is released too.
void Sproutfall::shutdown() {
    if (!top) return;
    top->gear.disposeTop();
    top.reset();
    lattix::core::GearReleasePool::drain();
}

namespace {

using lattix::reproduce::LogwayKind;

// The development stage that the log's initial snapshot carries, if any.
std::optional<lattix::util::EnumValue> loggedStage(const lattix::reproduce::RecordLog& log) {
    // The first snapshot decides: if it has another type, no logic status or no stage, the result
    // is empty and later snapshots are not looked at.
    for (const auto& part : *log.list) {
        if (part->logway->index() != LogwayKind::Snapshot) continue;
        auto snapshot = part->logway->param(0).asObjectOf<context::reproduce::SnapshotImpl>();
        return snapshot && snapshot->logicStatus ? snapshot->logicStatus->developmentStage : std::nullopt;
    }
    return std::nullopt;
}

// Logs written before the initial snapshot carried the development stage read as logs without
// one. Those recorded with --stage give themselves away: their battle loading comes straight
// after the splash, where every start without the switch signs up first.
bool entersABattleItDoesNotName(const lattix::reproduce::RecordLog& log) {
    if (loggedStage(log)) return false;
    for (const auto& part : *log.list) {
        // Snapshots and inputs whose first parameter is not an enum value say nothing about the
        // scene, so the search passes over them.
        if (part->logway->index() == LogwayKind::Snapshot || !part->logway->param(0).isEnum()) continue;
        // Types are compared by address, which relies on each enumeration having a single type
        // object.
        const auto& type = part->logway->param(0).asEnum().type();
        // Whichever of the two types comes first decides. Snapshot, signup, battle ready gives
        // false; snapshot, battle ready gives true; a log with neither gives false.
        if (&type == &scene::signup::SignupSceneInput::type()) return false;
        if (&type == &scene::battleReady::BattleReadyInput::type()) return true;
    }
    return false;
}

}  // namespace

void Sproutfall::prepareReplay(const std::string& path, const std::optional<std::string>& stage) {
    // Binary mode keeps the bytes as they were written, without line-end translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the record log " + path);
    std::stringstream text;
    text << in.rdbuf();
    try {
        replayLog_ = lattix::reproduce::RecordLog::read(text.str(), context::reproduce::RecordLogTypes::registry());
    } catch (const std::exception& e) {
        throw std::runtime_error(path + " is not a record log of this game: " + e.what());
    }
    // Checked before the --stage comparison, which would otherwise report such a log as recorded
    // without --stage.
    if (entersABattleItDoesNotName(*replayLog_))
        throw std::runtime_error(path +
                                 " was recorded with --stage before record logs carried the stage, so it cannot "
                                 "say which battle it enters; record it again");
    const auto logged = loggedStage(*replayLog_);
    // Without a --stage argument any remaining log passes. With --stage A, a log that names A
    // passes, while one that names B or no stage is refused.
    if (stage && (!logged || logged->name() != *stage))
        throw std::runtime_error("--stage " + *stage + ": " + path + " was recorded " +
                                 (logged ? "with --stage " + logged->name() : std::string("without --stage")) +
                                 ", and a replay enters the battle its log names");
}

void Sproutfall::writeRecordLog(const std::string& path) const {
    if (!top) throw std::runtime_error("the game did not start, so there is no record log to write");
    // The text is complete before the file is opened, so a failure while producing it leaves an
    // existing file untouched.
    const std::string text = top->reproduce->getRecordLog()->write(true);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing here brings a failed write, such as on a full disk, into the stream state before
    // the test; the destructor would hide it.
    out.flush();
    if (!out) throw std::runtime_error("cannot write the record log " + path);
}

// Fills account on every path, so the caller can print it whatever the result.
bool Sproutfall::replayMatched(std::string& account) const {
    auto replay = top ? std::dynamic_pointer_cast<lattix::reproduce::ReproduceReplay>(top->reproduce->mode()) : nullptr;
    if (!replay) {
        account = "no replay ran";
        return false;
    }
    // The log can be dereferenced here because start enters replay only when replayLog_ is set.
    const size_t entries = replayLog_->list->size();
    // With 40 entries and the position at 12, the account reads "12 of 40 inputs executed".
    if (!replay->isEnd) {
        account = "the replay stopped before the end of the log (" + std::to_string(replay->replayLog->position) +
                  " of " + std::to_string(entries) + " inputs executed)";
        return false;
    }
    // Reaching the end is not enough: asynchronous inputs that arrived live and are still waiting
    // for a logged partner mean that the run differed from the recording.
    if (!replay->aheadAsyncList.empty()) {
        account = "the replay ended, but " + std::to_string(replay->aheadAsyncList.size()) +
                  " live asynchronous inputs matched no logged input";
        return false;
    }
    account = "replay matched: all " + std::to_string(entries) + " inputs executed as recorded";
    return true;
}

// The first error determines the status, whatever followed it. The error operation is read only
// once isErrorStop is known to be true.
int Sproutfall::errorExitCode() const {
    if (!top || !top->operationLogic->isErrorStop) return 0;
    return operation::ErrorOperation::exitCodeFor(top->operationLogic->errorOperation->firstErrorId);
}

}  // namespace sproutfall
