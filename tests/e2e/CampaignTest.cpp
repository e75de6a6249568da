// The whole campaign played the way a player meets it, headless in this process: a first start
// through the tutorial, stages 1 to 20 in order to the end card, then the five extra stages, each
// paid for at the stage select. The battles are the bot's. Between them the player claims the
// challenge rewards the stage select announces and buys upgrades on the power-up screen by a
// fixed rule, with no currency but what the results and the challenges paid, through the
// screens' buttons and their confirmations; a lost stage is played again. The run prints its
// table: each stage, whether it was cleared, its tries, its clear time, the currency after it,
// the rewards claimed after it and what that currency bought.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "fakes/BattleBot.h"
#include "fakes/ScreenPlayer.h"
#include "platform/runtime/GameFlags.h"
#include "platform/runtime/SdlRuntime.h"
#include "sproutfall/Sproutfall.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/mission/SelectStageUtil.h"
#include "sproutfall/mission/StageClearStatus.h"
#include "sproutfall/mission/StageInfoImpl.h"
#include "sproutfall/save/SaveDataVersion3.h"
#include "sproutfall/scene/challenge/ChallengeSelectSceneClipweaveView.h"
#include "sproutfall/scene/challenge/date/ChallengeList2Content.h"
#include "sproutfall/scene/challenge/date/ChallengeListKind2.h"
#include "sproutfall/scene/gameResult/GameClearScene.h"
#include "sproutfall/scene/gameResult/GameOverScene.h"
#include "sproutfall/scene/powerUp/PowerUpSceneClipweaveView.h"
#include "sproutfall/scene/powerUp/PowerUpTabSelect.h"
#include "sproutfall/scene/powerUp/data/PowerUpRequest.h"
#include "sproutfall/scene/powerUp/data/VillageStatusImpl.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"
#include "sproutfall/scene/stageSelect/StageSelectSceneClipweaveView.h"
#include "sproutfall/ui/ScrollingList.h"

namespace {

using lattix::util::EnumValue;
using sproutfall::scene::powerUp::PowerUpSceneClipweaveView;
using sproutfall::scene::powerUp::PowerUpTabSelect;
using sproutfall::scene::powerUp::data::PowerUpRequest;
using sproutfall::scene::powerUp::data::VillageStatusImpl;
using sproutfall::scene::stageSelect::SelectStage;
using sproutfall::scene::stageSelect::StageSelectSceneClipweaveView;
using sproutfall::ui::ScrollingList;

// Tries a stage may take; one more and the campaign is lost. The bot clears every stage near
// its target time at the table's targeting levels, so a third loss in a row is a fault.
constexpr int32_t MAX_TRIES = 3;
// What the stage select charges for entering an extra stage.
constexpr int32_t EXTRA_ENTRY = 700;
// Frames the player leaves a menu after each of its taps, so that the screen has answered.
constexpr int64_t PAUSE = 15;
// Frames before a menu's first tap: its list takes touches from its twelfth frame.
constexpr int64_t MENU_SETTLES = 20;
// Frames a menu may keep the player, however much there is to claim and buy.
constexpr int64_t MENU_STAY = 3000;

// The buying rule: the targeting upgrade whenever the currency pays for it; once targeting is
// at its top level, the first of these that the currency pays for: penetration, a villager on
// each post from the left, the villagers' trigger speed, range and power, the grenade and its
// level. Once the extra stages are next, the entries of those still to play stay unspent. The
// answer is the purchase to make next, if any.
std::optional<EnumValue> nextPurchase(const VillageStatusImpl& village, int32_t keep) {
    auto affordable = [&](const EnumValue& request) {
        return village.checkAvailability(request) &&
               PowerUpSceneClipweaveView::costOf(request, village) <= village.currentLiter - keep;
    };
    const EnumValue targetting = PowerUpRequest::of(PowerUpRequest::PlayerTargetting);
    if (affordable(targetting)) return targetting;
    if (village.playerTargettingLevel < PowerUpSceneClipweaveView::MAX_LEVEL) return std::nullopt;
    std::vector<EnumValue> rest{PowerUpRequest::of(PowerUpRequest::PlayerPenetration)};
    for (int32_t slot = 0; slot < 4; ++slot) rest.push_back(PowerUpRequest::setVillager(slot));
    for (auto request : {PowerUpRequest::VillagerTrigger, PowerUpRequest::VillagerRange, PowerUpRequest::VillagerPower,
                         PowerUpRequest::EnableGranade, PowerUpRequest::PlayerGranade})
        rest.push_back(PowerUpRequest::of(request));
    for (const EnumValue& request : rest)
        if (affordable(request)) return request;
    return std::nullopt;
}

// Where the power-up screen sells a purchase, and what the table calls it.
struct Counter {
    std::string name;
    bool playerTab;
    // The control that opens the purchase's confirmation.
    std::string control;
};

Counter counterOf(const EnumValue& request) {
    switch (request.index()) {
        case PowerUpRequest::PlayerPenetration: return {"penetration", true, "powerUpMenu.powerUpButton1"};
        case PowerUpRequest::PlayerTargetting: return {"targeting", true, "powerUpMenu.powerUpButton2"};
        case PowerUpRequest::PlayerGranade: return {"grenade", true, "powerUpMenu.powerUpButton3"};
        case PowerUpRequest::EnableGranade: return {"grenade unlock", true, "powerUpMenu.purchaseButton"};
        case PowerUpRequest::VillagerRange: return {"range", false, "powerUpMenu.powerUpButton1"};
        case PowerUpRequest::VillagerTrigger: return {"trigger", false, "powerUpMenu.powerUpButton2"};
        case PowerUpRequest::VillagerPower: return {"power", false, "powerUpMenu.powerUpButton3"};
        default: {
            const std::string post = std::to_string(request.param(0).asInt() + 1);
            return {"villager " + post, false, "placeButton" + post};
        }
    }
}

// A row of the campaign's table.
struct Row {
    SelectStage::Index stage;
    bool cleared = false;
    int32_t tries = 0;
    // The clear's battle clock in whole seconds.
    int32_t seconds = 0;
    int32_t currencyAfter = 0;
    // The challenge rewards claimed after the stage.
    int32_t claimed = 0;
    // The targeting level the stage was first entered with.
    int32_t targettingAtEntry = 0;
    // What the currency after the stage bought before the next one.
    std::vector<std::string> bought;
};

std::string tableOf(const std::vector<Row>& rows) {
    std::string out = "stage          cleared tries time currency after claimed  bought\n";
    char line[256];
    for (const Row& r : rows) {
        std::string bought;
        for (const std::string& b : r.bought) bought += (bought.empty() ? "" : ", ") + b;
        std::snprintf(line, sizeof line, "%-14s %-7s %5d %4d %14d %7d  %s\n", SelectStage::of(r.stage).name().c_str(),
                      r.cleared ? "yes" : "no", r.tries, r.seconds, r.currencyAfter, r.claimed, bought.c_str());
        out += line;
    }
    return out;
}

// Taps a row of a touch-scrolled list once it stands whole inside the list's pane, and says so;
// until then draws the list so that the row comes towards the pane's middle. Nothing while the
// list moves.
bool tapInList(fakes::ScreenPlayer& player, const ScrollingList& list, const platform::gpu::DisplayObject& row) {
    if (list.scrollState != sproutfall::ui::ScrollState::Released) return false;
    constexpr double TOP = ScrollingList::SCROLL_LAYER_BASE_Y;
    constexpr double BOTTOM = TOP + ScrollingList::SCROLL_PANE_HEIGHT;
    const auto b = row.getBounds(nullptr);
    if (b.y >= TOP && b.y + b.height <= BOTTOM) {
        player.tap(row);
        return true;
    }
    const double middle = (TOP + BOTTOM) / 2;
    const double by = std::clamp(middle - (b.y + b.height / 2), -300.0, 300.0);
    player.swipe(240, middle - by / 2, middle + by / 2);
    return false;
}

// The player's side of the campaign: what it does on each screen, and what it notes down.
class CampaignPlayer {
public:
    CampaignPlayer(sproutfall::Sproutfall& game_, fakes::ScreenPlayer& player_) : game(game_), player(player_) {
        for (int32_t i = SelectStage::Stage1Scene; i <= SelectStage::Stage20Scene; ++i)
            order.push_back(SelectStage::Index(i));
        for (int32_t i = SelectStage::ExStage1Scene; i <= SelectStage::ExStage5Scene; ++i)
            order.push_back(SelectStage::Index(i));
        player.addCommonRules();
        player.rules["battle"] = [this](int64_t age) {
            auto battle = std::dynamic_pointer_cast<sproutfall::scene::battle::BattleScene>(player.scene());
            if (battle && age == fakes::ScreenPlayer::VIEW_TAKES_TOUCHES)
                enter(SelectStage::indexOf(battle->selectStage));
        };
        player.rules["[object StageSelectScene]"] = [this](int64_t age) { menu(age, &CampaignPlayer::stageSelect); };
        player.rules["[object PowerUpScene]"] = [this](int64_t age) { menu(age, &CampaignPlayer::powerUp); };
        player.rules["[object ChallengeSelectScene]"] = [this](int64_t age) { menu(age, &CampaignPlayer::challenges); };
        player.rules["[object GameClearScene]"] = [this](int64_t age) { result(age); };
        player.rules["[object GameOverScene]"] = [this](int64_t age) { result(age); };
        // The end card takes a tap once it has played.
        player.rules["[object EndCardScene]"] = [this](int64_t age) {
            if (age == 90) player.tap(240, 400);
        };
    }

    // The stages in the order the player takes them after the tutorial.
    std::vector<SelectStage::Index> order;
    std::vector<Row> rows;
    // Why the campaign stopped short, if it did.
    std::string failure;
    // The liters the results and the claimed challenges brought in, and the prices and entries
    // that were paid, as the screens showed them.
    int64_t earned = 0, paid = 0;

private:
    VillageStatusImpl& village() const { return *game.top->globalStatus->saveData->villageStatus; }
    bool tutorialDone() const {
        using sproutfall::mission::StageClearStatus;
        auto detail =
            game.top->globalStatus->saveData->stageInfo->getStageStatus(SelectStage::of(SelectStage::StageTutorial));
        return detail->clearStatus && detail->clearStatus->index() == StageClearStatus::TutorialDone;
    }
    // The currency kept back from the purchases: the entries of the paid stages still to play,
    // once the next one is paid.
    int32_t entriesAhead() const {
        using sproutfall::mission::SelectStageUtil;
        if (next == order.size() || !SelectStageUtil::isNeedToLiterStage(SelectStage::of(order[next]))) return 0;
        return EXTRA_ENTRY * int32_t(order.size() - next);
    }
    std::string nextName() const {
        return next < order.size() ? std::string(SelectStage::of(order[next]).name()) : "the end";
    }
    void fail(const std::string& why) {
        if (failure.empty()) failure = why;
        player.stop();
    }

    // A menu acts once its screen has settled and the last tap has had its answer; one that keeps
    // the player too long has lost it.
    void menu(int64_t age, void (CampaignPlayer::*act)()) {
        if (age > MENU_STAY)
            fail("the player stood too long in " + player.scene()->toString() + " before " + nextName());
        if (age >= MENU_SETTLES && player.idleFor(PAUSE)) (this->*act)();
    }

    void stageSelect() {
        if (auto* dialog = player.dialog()) {
            const std::string title = player.dialogTitle();
            if (title == "恭喜通關") {
                player.tapDialog("button1");  // "現在不行": no review now
            } else if (title == "需要消費貨幣" && dialog->className() != "SimpleDialogAsset") {
                player.tapDialog("button1");  // "OK": the entry is paid
                paid += EXTRA_ENTRY;
            } else {
                fail("the stage select showed the dialog " + title + " before " + nextName());
            }
            return;
        }
        if (next == order.size()) {
            player.stop();
            return;
        }
        auto view = player.view<StageSelectSceneClipweaveView>();
        if (!view || !view->stageSelect) return;
        auto part = [&view](const char* path) -> platform::gpu::DisplayObject& {
            return view->stageSelect->child<platform::gpu::DisplayObject>(path);
        };
        // A reward waiting on the challenge list is fetched first, then the upgrades bought.
        if (part("challengeNoticeIcon").visible()) {
            player.tap(part("challengeButton"));
            return;
        }
        if (nextPurchase(village(), entriesAhead())) {
            player.tap(part("powerButton"));
            return;
        }
        const SelectStage::Index stage = tutorialDone() ? order[next] : SelectStage::StageTutorial;
        for (const auto& row : view->stageSelectButtons) {
            if (row.data->selectStage && row.data->selectStage->index() == stage) {
                tapInList(player, view->scrollList, *row.button);
                return;
            }
        }
        fail("the stage select offers no row for " + std::string(SelectStage::of(stage).name()));
    }

    // A battle of the stage has begun: a new row for its first try.
    void enter(SelectStage::Index stage) {
        if (rows.empty() || rows.back().stage != stage || rows.back().cleared) {
            Row row;
            row.stage = stage;
            row.targettingAtEntry = village().playerTargettingLevel;
            rows.push_back(row);
        }
        if (++rows.back().tries > MAX_TRIES) fail(std::string(SelectStage::of(stage).name()) + " took too many tries");
    }

    void challenges() {
        auto view = player.view<sproutfall::scene::challenge::ChallengeSelectSceneClipweaveView>();
        if (!view || !view->sceneClip) return;
        for (size_t i = 0; i < view->stageSelectButtons.size(); ++i) {
            const auto& record = *view->stageSelectButtons[i].data;
            if (!record.conditionFlag || record.payFlag) continue;
            using sproutfall::scene::challenge::date::ChallengeListKind2;
            if (tapInList(player, view->scrollList, *view->stageSelectButtons[i].button)) {
                const int32_t reward = sproutfall::scene::challenge::date::ChallengeList2Content::backPay(
                    ChallengeListKind2::of(ChallengeListKind2::Index(i)));
                earned += reward;
                if (!rows.empty()) rows.back().claimed += reward;
            }
            return;
        }
        player.tap(view->sceneClip->child<platform::gpu::DisplayObject>("backButton1"));
    }

    void powerUp() {
        auto view = player.view<PowerUpSceneClipweaveView>();
        if (!view || !view->sceneClip) return;
        if (auto* dialog = player.dialog()) {
            // The confirmation that the last tap opened: its second button pays.
            if (!pending || dialog->className() == "SimpleDialogAsset") {
                fail("the power-up screen explained " + player.dialogTitle() + " instead of selling it");
                return;
            }
            player.tapDialog("button2");
            paid += PowerUpSceneClipweaveView::costOf(*pending, village());
            if (!rows.empty()) rows.back().bought.push_back(counterOf(*pending).name);
            return;
        }
        auto part = [&view](const std::string& path) -> platform::gpu::DisplayObject& {
            return view->sceneClip->child<platform::gpu::DisplayObject>(path);
        };
        pending = nextPurchase(village(), entriesAhead());
        if (!pending) {
            player.tap(part("backButton1"));
            return;
        }
        const Counter counter = counterOf(*pending);
        const bool playerTab = view->tabSelected.index() == PowerUpTabSelect::PowerUpPlayer;
        if (counter.playerTab != playerTab)
            player.tap(part(playerTab ? "villagerTabButton" : "playerTabButton"));
        else
            player.tap(part(counter.control));
    }

    void result(int64_t age) {
        if (age == 1) {
            if (rows.empty()) {
                fail("a battle ended that the player did not enter");
                return;
            }
            Row& row = rows.back();
            auto scene = player.scene();
            if (auto clear = std::dynamic_pointer_cast<sproutfall::scene::gameResult::GameClearScene>(scene)) {
                earned += clear->totalScore;
                row.seconds = clear->playCount;
                row.cleared = true;
                ++next;
            } else if (auto lost = std::dynamic_pointer_cast<sproutfall::scene::gameResult::GameOverScene>(scene)) {
                earned += lost->playScore + lost->bonusScore;
                row.seconds = lost->playCount;
            }
            row.currencyAfter = village().currentLiter;
        }
        if (age == fakes::ScreenPlayer::RESULT_OK_AGE) player.tapResultOk();
    }

    sproutfall::Sproutfall& game;
    fakes::ScreenPlayer& player;
    // The stage of `order` to clear next.
    size_t next = 0;
    // The purchase whose confirmation the player opens or has open.
    std::optional<EnumValue> pending;
};

struct Campaign : ::testing::Test {
    std::filesystem::path dir;
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "sproutfall-campaign-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(Campaign, AFirstStartClearsTheTutorialTheTwentyStagesAndTheFiveExtraStagesOnTheCurrencyItEarns) {
    platform::runtime::GameFlags flags;
    flags.headless = true;
    flags.seed = 23;
    flags.frames = 400'000;  // a guard: the player stops the run long before
    flags.saveDir = (dir / "save").string();

    sproutfall::Sproutfall game;
    int code = -1;
    std::vector<Row> rows;
    std::vector<SelectStage::Index> order;
    std::string failure, stuck;
    std::vector<std::string> scenes;
    int64_t earned = 0, paid = 0;
    int32_t currency = -1;
    {
        platform::runtime::SdlRuntime runtime(flags);
        fakes::ScreenPlayer player(game, runtime);
        CampaignPlayer campaign(game, player);
        runtime.setInputFeed(std::ref(player));
        code = runtime.run(game);
        rows = campaign.rows;
        order = campaign.order;
        failure = campaign.failure;
        earned = campaign.earned;
        paid = campaign.paid;
        stuck = player.stuck;
        scenes = player.scenes;
        currency = game.top->globalStatus->saveData->villageStatus->currentLiter;
        game.shutdown();
    }
    const std::string table = tableOf(rows);
    std::printf("%s", table.c_str());
    ASSERT_EQ(code, 0);
    ASSERT_EQ(stuck, "") << "the run stood still in " << stuck << "\n" << table;
    ASSERT_EQ(failure, "") << table;

    // Every stage of the campaign, in order, cleared within the tries, each entered with at
    // least the targeting level the bot table gives it.
    ASSERT_EQ(rows.size(), order.size()) << table;
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(SelectStage::of(order[i]).name());
        EXPECT_EQ(rows[i].stage, order[i]);
        EXPECT_TRUE(rows[i].cleared);
        EXPECT_LE(rows[i].tries, MAX_TRIES);
        EXPECT_GE(rows[i].targettingAtEntry, fakes::BattleBot::targettingLevelOnReaching(order[i]));
    }
    // Stage 20's clear led through the end card back to the stage select.
    const auto card = std::find(scenes.begin(), scenes.end(), "[object EndCardScene]");
    ASSERT_TRUE(card != scenes.begin() && card != scenes.end() && std::next(card) != scenes.end());
    EXPECT_EQ(*std::prev(card), "[object GameClearScene]");
    EXPECT_EQ(*std::next(card), "[object StageSelectScene]");
    // The currency came from the results and the challenges alone and went to the prices and
    // entries the screens showed, each charged once.
    EXPECT_EQ(currency, earned - paid);
}

}  // namespace
