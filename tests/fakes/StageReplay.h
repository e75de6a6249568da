#pragma once
// A whole battle of a shipped stage or the tutorial, recorded with the bot or replayed from a
// recording, on the fake runtime and the recording battle view, drawing nothing. A recording is
// the game's record log and the few things around it that the log does not hold: the stage, the
// targeting level the save was given, the log frame on which the battle was entered, and what
// the battle came to, its digest included. The file form is told in tests/data/replays/README.md;
// read() and write() are its one home.
#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "fakes/BattleBot.h"
#include "fakes/BattleDigest.h"
#include "fakes/BattleViewRoot.h"
#include "fakes/FakeRuntime.h"
#include "fakes/FakeSaveFileSystem.h"
#include "lattix/core/GearReleasePool.h"
#include "lattix/reproduce/RecordLog.h"
#include "lattix/reproduce/Reproduce.h"
#include "lattix/reproduce/ReproduceRecord.h"
#include "lattix/reproduce/ReproduceReplay.h"
#include "sproutfall/Sproutfall.h"
#include "sproutfall/config/DevConfig.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/context/Logic.h"
#include "sproutfall/context/Top.h"
#include "sproutfall/context/reproduce/RecordLogTypes.h"
#include "sproutfall/operation/OperationLogic.h"
#include "sproutfall/save/RuntimeOneShotTimer.h"
#include "sproutfall/save/SaveDataManagerImpl.h"
#include "sproutfall/save/SaveDataVersion3.h"
#include "sproutfall/scene/battle/BattleScene.h"
#include "sproutfall/scene/battle/BattleTutorialScene.h"
#include "sproutfall/scene/battle/stage/SpawnPlanLibrary.h"
#include "sproutfall/scene/battle/system/GameOverClass.h"
#include "sproutfall/scene/battle/system/GameScore.h"
#include "sproutfall/scene/battleReady/BattleReady.h"
#include "sproutfall/scene/challenge/date/ChallengeListPeek2.h"
#include "sproutfall/scene/challenge/date/ChallengeNumberKind2.h"
#include "sproutfall/scene/powerUp/data/VillageStatusImpl.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"
#include "sproutfall/util/PlatformContext.h"

namespace fakes {

class StageReplay {
public:
    using SelectStage = sproutfall::scene::stageSelect::SelectStage;
    using BattleScene = sproutfall::scene::battle::BattleScene;
    using BattleTutorialScene = sproutfall::scene::battle::BattleTutorialScene;
    using GameOverKind = sproutfall::scene::battle::system::GameOverKind;

    // What a battle came to.
    struct Outcome {
        // The battle's end (GameOverKind), TutorialEnd once the tutorial has handed over to its
        // end scene, or None when the run stopped first.
        std::string end = "None";
        // Battle frames from the battle's entry to its end, or to the end of the run.
        int32_t frames = 0;
        // The points the battle awards: the stage score, or the endless score, with the bonuses.
        // The tutorial awards none.
        int32_t score = 0;
        // Every kill the battle counted for the challenges (mini beans and eggplants included).
        // The tutorial counts none.
        int32_t kills = 0;
        // The battle's digest (BattleDigest) after every checkpoint's frame, then after the last.
        std::vector<uint64_t> digest;
        bool operator==(const Outcome&) const = default;
        std::string text() const {
            return end + " after " + std::to_string(frames) + " frames, score " + std::to_string(score) + ", " +
                   std::to_string(kills) + " kills";
        }
        // How a replay's outcome parts from this recorded one; empty when it does not.
        std::string differences(const Outcome& replayed) const {
            std::string out;
            if (replayed.text() != text()) out = "recorded " + text() + ", replayed " + replayed.text() + "; ";
            for (size_t i = 0; i < std::max(digest.size(), replayed.digest.size()); ++i) {
                if (i < digest.size() && i < replayed.digest.size() && digest[i] == replayed.digest[i]) continue;
                const int32_t first = int32_t(i) * BattleDigest::CHECKPOINT + 1;
                const int32_t last = std::min(first + BattleDigest::CHECKPOINT - 1, std::max(frames, replayed.frames));
                out += "the battle's digest parts from the recording between battle frames " + std::to_string(first) +
                       " and " + std::to_string(last) + " (recorded " +
                       (i < digest.size() ? hex(digest[i]) : "nothing") + ", replayed " +
                       (i < replayed.digest.size() ? hex(replayed.digest[i]) : "nothing") + ")";
                break;
            }
            return out;
        }
    };
    static std::string hex(uint64_t value) {
        char text[17];
        std::snprintf(text, sizeof text, "%016" PRIx64, value);
        return text;
    }
    // A recording.
    struct Recording {
        std::string stage;
        int32_t targettingLevel = 1;
        // The log frame on which the battle was entered.
        int32_t enteredAt = 0;
        Outcome outcome;
        std::string log;
    };

    // The game tree on a fresh save, with the shipped spawn plans.
    StageReplay() {
        sproutfall::util::PlatformContext::install(&runtime);
        sproutfall::scene::battle::stage::SpawnPlanLibrary::install(nullptr);
        runtime.setAfterEntry([] { lattix::core::GearReleasePool::drain(); });
        sproutfall::Sproutfall::setStaticDefaults();
        config = std::make_shared<sproutfall::config::DevConfig>();
        sproutfall::config::DevConfig_offlineRelease().setting(*config);
        config->saveDataManager = [this] {
            return std::make_shared<sproutfall::save::SaveDataManagerImpl>(
                files, std::make_shared<sproutfall::save::RuntimeOneShotTimer>(),
                [] { return std::string("00000000-0000-4000-8000-000000000001"); });
        };
        config->view = [this] { return viewRoot; };
        viewRoot->onStep = [this](const std::string& step) {
            if (step != "inputUpdate" || !bot) return;
            if (scene) bot->play(*scene);
            if (tutorial) bot->play(*tutorial);
        };
        auto root =
            std::static_pointer_cast<platform::gpu::DisplayObjectContainer>(runtime.classicStage().shared_from_this());
        top = std::make_shared<sproutfall::context::Top>(root, config);
        top->gear.initializeTop(nullptr);
    }
    ~StageReplay() {
        scene.reset();
        tutorial.reset();
        top->gear.disposeTop();
        top.reset();
        lattix::core::GearReleasePool::drain();
        sproutfall::util::PlatformContext::install(nullptr);
    }
    StageReplay(const StageReplay&) = delete;
    StageReplay& operator=(const StageReplay&) = delete;

    // The bot plays the stage from its start animation until the battle ends or `maxFrames`
    // battle frames have run; the recording holds the record log of it all. The tutorial stage
    // is played in the tutorial battle, to its hand-over to the tutorial end.
    Recording record(SelectStage::Index stage, int32_t targettingLevel, int32_t maxFrames) {
        bot = std::make_unique<BattleBot>(
            [this](const lattix::util::EnumValue& input) { viewRoot->hook->viewInput(input, LATTIX_POS); });
        Recording out;
        out.stage = SelectStage::of(stage).name();
        out.targettingLevel = targettingLevel;
        loadSave();
        // A replay executes the save's load on the log's first frame.
        for (int i = 0; i < 2; ++i) runtime.frame();
        out.enteredAt = logFrame();
        enter(stage, targettingLevel);
        out.outcome = run(maxFrames);
        bot.reset();
        out.log = top->reproduce->getRecordLog()->write(false);
        return out;
    }

    // Replays the recording from the log's first entry, enters its battle on the recorded log
    // frame and runs it for the recorded frames. Throws when the log cannot be read, when the
    // battle cannot be entered where it was, and when the game stops on an error; the outcome
    // tells the rest.
    Outcome replay(const Recording& recording) {
        auto& types = sproutfall::context::reproduce::RecordLogTypes::registry();
        top->globalStatus->reproduseMode = sproutfall::context::ReproduceMode::Replay;
        top->reproduce->startReplay(lattix::reproduce::RecordLog::read(recording.log, types)->convertReplay(), 0,
                                    LATTIX_POS);
        loadSave();
        for (int32_t guard = 0; logFrame() < recording.enteredAt; ++guard) {
            if (guard > recording.enteredAt + 30)
                throw std::runtime_error("the replay never reached log frame " + std::to_string(recording.enteredAt));
            runtime.frame();
        }
        if (logFrame() != recording.enteredAt)
            throw std::runtime_error("the replay passed log frame " + std::to_string(recording.enteredAt));
        const int stage = SelectStage::type().indexOf(recording.stage);
        if (stage < 0) throw std::runtime_error("no stage is named " + recording.stage);
        enter(SelectStage::Index(stage), recording.targettingLevel);
        return run(recording.outcome.frames);
    }
    // Every logged input of the replay has been executed, none left waiting for its live
    // counterpart. (The fake view answers the replayed loss of the GPU side with one more live
    // recovery than the log holds; that one is no input of the battle and is not asked about.)
    bool replayedToTheEnd() const {
        auto replay = std::dynamic_pointer_cast<lattix::reproduce::ReproduceReplay>(top->reproduce->mode());
        return replay && replay->isEnd && replay->nextLogPartList.empty() && replay->yetAsyncList.empty();
    }

    static Recording read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        if (!in) throw std::runtime_error("cannot read " + path);
        Recording r;
        std::string line;
        while (std::getline(in, line) && line != "log") {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream fields(line);
            std::string key;
            fields >> key;
            if (key == "stage")
                fields >> r.stage;
            else if (key == "targetting")
                fields >> r.targettingLevel;
            else if (key == "entered")
                fields >> r.enteredAt;
            else if (key == "end")
                fields >> r.outcome.end;
            else if (key == "frames")
                fields >> r.outcome.frames;
            else if (key == "score")
                fields >> r.outcome.score;
            else if (key == "kills")
                fields >> r.outcome.kills;
            else if (key == "digest") {
                std::string word;
                while (fields >> word) {
                    size_t used = 0;
                    if (word.size() != 16) throw std::runtime_error(path + ": bad digest " + word);
                    r.outcome.digest.push_back(std::stoull(word, &used, 16));
                    if (used != word.size()) throw std::runtime_error(path + ": bad digest " + word);
                }
                fields.clear();
            } else
                throw std::runtime_error(path + ": unknown line " + line);
            if (fields.fail()) throw std::runtime_error(path + ": bad line " + line);
        }
        if (line != "log") throw std::runtime_error(path + ": no log line");
        std::stringstream rest;
        rest << in.rdbuf();
        r.log = rest.str();
        if (r.stage.empty() || r.outcome.frames <= 0 || r.log.empty())
            throw std::runtime_error(path + ": the stage, the frames or the log is missing");
        if (r.outcome.digest.empty()) throw std::runtime_error(path + ": the digest is missing");
        return r;
    }
    static void write(const std::string& path, const Recording& r, const std::string& comment) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << "# " << comment << "\n"
            << "stage " << r.stage << "\ntargetting " << r.targettingLevel << "\nentered " << r.enteredAt << "\nend "
            << r.outcome.end << "\nframes " << r.outcome.frames << "\nscore " << r.outcome.score << "\nkills "
            << r.outcome.kills << "\ndigest";
        for (uint64_t value : r.outcome.digest) out << ' ' << hex(value);
        out << "\nlog\n" << r.log;
        if (!out) throw std::runtime_error("cannot write " + path);
    }

    bool stopped() const { return top->operationLogic->isErrorStop; }

    // Off, a run keeps no digest: a measure of the replay's speed measures the game alone.
    bool digesting = true;

    FakeRuntime runtime;
    std::shared_ptr<FakeSaveFileSystem> files = std::make_shared<FakeSaveFileSystem>();
    std::shared_ptr<sproutfall::config::DevConfig> config;
    std::shared_ptr<BattleViewRoot> viewRoot = std::make_shared<BattleViewRoot>();
    std::shared_ptr<sproutfall::context::Top> top;
    // The battle entered: a normal one, or the tutorial's.
    std::shared_ptr<BattleScene> scene;
    std::shared_ptr<BattleTutorialScene> tutorial;
    std::unique_ptr<BattleBot> bot;

private:
    // The splash scene's seed and save load, as the gaps between frames bring them.
    void loadSave() {
        for (int i = 0; i < 4; ++i) runtime.gap(1);
    }
    int32_t logFrame() const {
        auto mode = top->reproduce->mode();
        if (auto record = std::dynamic_pointer_cast<lattix::reproduce::ReproduceRecord>(mode)) return record->frame;
        return std::dynamic_pointer_cast<lattix::reproduce::ReproduceReplay>(mode)->frame;
    }
    // Entered as the battle loading scene enters it, from a save that bought the targeting level:
    // the tutorial stage by the tutorial's registered maker, every other stage in its battle.
    void enter(SelectStage::Index stage, int32_t targettingLevel) {
        using sproutfall::scene::battleReady::BattleReady;
        if (!top->globalStatus->saveData) throw std::runtime_error("the save did not load");
        top->globalStatus->saveData->villageStatus->playerTargettingLevel = targettingLevel;
        if (stage == SelectStage::StageTutorial) {
            tutorial = std::dynamic_pointer_cast<BattleTutorialScene>(BattleReady::tutorialScene());
            if (!tutorial) throw std::runtime_error("the tutorial stage made no tutorial battle");
            top->logic->changeState(tutorial, LATTIX_POS);
        } else {
            scene = std::make_shared<BattleScene>(SelectStage::of(stage));
            top->logic->changeState(scene, LATTIX_POS);
        }
    }
    // Over once the battle has ended, or the tutorial has handed over to its end scene.
    bool ended() const { return scene ? scene->gameOver->isGameEnd() : top->logic->currentScene() != tutorial; }
    Outcome run(int32_t maxFrames) {
        Outcome out;
        BattleDigest digest;
        while (out.frames < maxFrames && !ended() && !stopped()) {
            runtime.frame();
            ++out.frames;
            // The frame that hands the tutorial over leaves its scene behind: the digest stops
            // with the scene's last frame of its own.
            if (digesting && scene) digest.frame(*scene);
            if (digesting && tutorial && !ended()) digest.frame(*tutorial);
            // Nothing reads the view's trace; it would only grow.
            viewRoot->battleView->clear();
        }
        if (digesting) out.digest = digest.checkpoints();
        if (tutorial) {
            out.end = ended() ? "TutorialEnd" : "None";
            return out;
        }
        using sproutfall::scene::challenge::date::ChallengeNumberKind2;
        out.end = GameOverKind::of(scene->gameOver->gameOverKind).name();
        const auto& score = *scene->gameScore;
        out.score = (scene->endlessMode ? scene->endlessStageNowScore : score.stageScore) + score.bonusScore;
        for (int32_t kind = ChallengeNumberKind2::TotalTomatoHunt; kind <= ChallengeNumberKind2::TotalNasuHunt; ++kind)
            out.kills +=
                scene->challengeListPeek->getNumber(ChallengeNumberKind2::of(ChallengeNumberKind2::Index(kind)));
        return out;
    }
};

}  // namespace fakes
