#pragma once
// A player for whole-game runs in this process, fed to the runtime between frames: it looks at
// which scene is current and for how long, lets the test's rule for that scene decide its
// touches, plays every battle (the tutorial's too) with the battle bot through the mouse, and
// stops the run when a scene with no rule stands still too long. Taps can aim at what stands on
// the screen: a display object's middle, or a button of the dialog on top.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fakes/BattleBot.h"
#include "platform/classic/MovieClip.h"
#include "platform/gpu/DisplayObject.h"
#include "platform/gpu/TextField.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/ScriptedInput.h"
#include "sproutfall/Sproutfall.h"
#include "sproutfall/clipweaveView/ClipweaveView.h"
#include "sproutfall/context/Logic.h"
#include "sproutfall/context/LogicScene.h"
#include "sproutfall/context/Top.h"
#include "sproutfall/scene/battle/BattleScene.h"
#include "sproutfall/scene/battle/BattleSceneInput.h"
#include "sproutfall/scene/battle/BattleTutorialScene.h"

namespace fakes {

class ScreenPlayer {
public:
    using ScriptEvent = platform::runtime::ScriptEvent;
    using Rule = std::function<void(int64_t age)>;

    ScreenPlayer(sproutfall::Sproutfall& game_, platform::runtime::Runtime& runtime_)
        : game(game_), runtime(runtime_) {}

    std::vector<ScriptEvent> operator()(int64_t frame) {
        now = frame;
        auto current = scene();
        const std::string name = current ? current->toString() : "";
        if (name != shown) {
            shown = name;
            since = frame;
            scenes.push_back(name);
            bot.reset();
        }
        if (auto battle = std::dynamic_pointer_cast<sproutfall::scene::battle::BattleScene>(current)) {
            playBattle(*battle);
        } else if (auto tutorial = std::dynamic_pointer_cast<sproutfall::scene::battle::BattleTutorialScene>(current)) {
            playBattle(*tutorial);
        } else if (auto rule = rules.find(name); rule != rules.end()) {
            rule->second(frame - since);
        } else if (frame - since > STUCK) {
            stuck = name;
            runtime.exit(0);
        }
        // Those given before come first: equal frames keep the order they were given in.
        std::vector<ScriptEvent> events;
        const auto due = pending.upper_bound(frame);
        for (auto it = pending.begin(); it != due; ++it) events.push_back(it->second);
        pending.erase(pending.begin(), due);
        return events;
    }

    // A press now and its release on the next gap.
    void tap(double x, double y) {
        at(now, ScriptEvent::Kind::Down, x, y);
        at(now + 1, ScriptEvent::Kind::Up, x, y);
    }
    // A tap on the middle of what the object covers on the screen.
    void tap(const platform::gpu::DisplayObject& target) {
        const auto b = target.getBounds(nullptr);
        tap(b.x + b.width / 2, b.y + b.height / 2);
    }
    // A finger pressed at (x, fromY), drawn slowly to toY and lifted there, so that a list
    // scrolls by about that much and hardly flings on.
    void swipe(double x, double fromY, double toY) {
        constexpr double STEP = 4;
        at(now, ScriptEvent::Kind::Down, x, fromY);
        int64_t frame = now;
        const double direction = toY > fromY ? 1 : -1;
        for (double y = fromY; direction * (toY - y) > 0;) {
            y = direction > 0 ? std::min(toY, y + STEP) : std::max(toY, y - STEP);
            at(++frame, ScriptEvent::Kind::Move, x, y);
        }
        at(frame + 1, ScriptEvent::Kind::Up, x, toY);
    }
    // The rules every run shares: the title's start button a little after it shows, the story's
    // next button once a second, and the OK of the tutorial's end and of a clear once their
    // buttons have come.
    void addCommonRules() {
        rules["[object TitleScene]"] = [this](int64_t age) {
            if (age == 60) tap(240, 540);
        };
        rules["[object StoryScene]"] = [this](int64_t age) {
            if (age % 30 == 29) tap(410, 710);
        };
        rules["[object TutorialEndScene]"] = [this](int64_t age) {
            if (age == 80) tap(240, 636);
        };
        rules["[object GameClearScene]"] = [this](int64_t age) {
            if (age == RESULT_OK_AGE) tapResultOk();
        };
    }
    // The OK button of a clear's or a defeat's overlay, which stand in the same place.
    void tapResultOk() { tap(325, 700); }

    // Whether touches given earlier are still to come.
    bool busy() const { return !pending.empty(); }
    // No touch is to come and the last one was at least that many frames ago: the screen has
    // had time to answer it.
    bool idleFor(int64_t frames) const { return pending.empty() && now - lastTouch >= frames; }
    void stop() { runtime.exit(0); }

    std::shared_ptr<sproutfall::context::LogicScene> scene() const {
        return game.top ? game.top->logic->currentScene() : nullptr;
    }
    // The view scene on the screen, as its own type.
    template <class View>
    std::shared_ptr<View> view() const {
        auto root =
            game.top ? std::dynamic_pointer_cast<sproutfall::clipweaveView::ClipweaveView>(game.top->view) : nullptr;
        return root ? std::dynamic_pointer_cast<View>(root->currentScene()) : nullptr;
    }
    // The dialog on top of the classic layer, when one is open.
    platform::classic::MovieClip* dialog() const {
        auto root =
            game.top ? std::dynamic_pointer_cast<sproutfall::clipweaveView::ClipweaveView>(game.top->view) : nullptr;
        if (!root || !root->flashLayer) return nullptr;
        auto& layer = *root->flashLayer;
        for (int i = layer.numChildren() - 1; i >= 0; --i)
            if (auto* clip = dynamic_cast<platform::classic::MovieClip*>(layer.getChildAt(i).get()))
                if (clip->className().find("Dialog") != std::string::npos) return clip;
        return nullptr;
    }
    std::string dialogTitle() const {
        auto* open = dialog();
        return open ? open->child<platform::gpu::TextField>("titleText").text() : "";
    }
    // Taps the open dialog's button of that name (button1, button2, confirmButton).
    void tapDialog(const std::string& button) {
        if (auto* open = dialog()) tap(open->child<platform::gpu::DisplayObject>(button));
    }

    std::map<std::string, Rule> rules;
    // Every scene the run showed, in order.
    std::vector<std::string> scenes;
    // The scene the run stood in with nothing to do, if it did.
    std::string stuck;
    int32_t botShots = 0;

    // Frames a scene with no rule may stand before the run gives up on it.
    static constexpr int64_t STUCK = 900;
    static constexpr int64_t VIEW_TAKES_TOUCHES = 5;
    // Frames into a result before its OK is tapped: its buttons have come and it has counted up.
    static constexpr int64_t RESULT_OK_AGE = 150;

private:
    void at(int64_t frame, ScriptEvent::Kind kind, double x, double y) {
        pending.emplace(frame, ScriptEvent{frame, kind, x, y});
        lastTouch = std::max(lastTouch, frame);
    }

    // The bot raises the battle's inputs as the battle view would; here they become the mouse
    // events that make the view raise them.
    template <class Battle>
    void playBattle(Battle& battle) {
        using Input = sproutfall::scene::battle::BattleSceneInput;
        if (!bot) {
            bot = std::make_unique<BattleBot>([this](const lattix::util::EnumValue& input) {
                switch (input.index()) {
                    case Input::MouseDown:
                        finger = Input::pointOf(input);
                        at(now, ScriptEvent::Kind::Down, finger.x, finger.y);
                        pressDrag = true;
                        break;
                    case Input::MouseDrag:
                        // A press makes its own first drag.
                        if (std::exchange(pressDrag, false)) break;
                        finger = Input::pointOf(input);
                        at(now, ScriptEvent::Kind::Move, finger.x, finger.y);
                        break;
                    case Input::MouseUp: at(now, ScriptEvent::Kind::Up, finger.x, finger.y); break;
                    default: break;
                }
            });
        }
        // The battle view takes touches from its third draw on; a press before that is lost.
        if (now - since < VIEW_TAKES_TOUCHES) return;
        const int32_t before = bot->shots;
        bot->play(battle);
        botShots += bot->shots - before;
        if (auto rule = rules.find("battle"); rule != rules.end()) rule->second(now - since);
    }

    sproutfall::Sproutfall& game;
    platform::runtime::Runtime& runtime;
    std::unique_ptr<BattleBot> bot;
    platform::geom::Point finger;
    bool pressDrag = false;
    std::string shown;
    int64_t since = 0, now = 0, lastTouch = 0;
    // Touches by the frame after which they arrive, in the order they were given.
    std::multimap<int64_t, ScriptEvent> pending;
};

}  // namespace fakes
