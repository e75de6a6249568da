#pragma once
// The whole game tree with its real view root on the fake runtime, for the menu screens entered
// directly by name: a fresh save in memory that the test shapes, saves and game-service calls
// noted, frames, touches as the platform sends them to both layers, the back key, the sounds
// played and the dialog on top.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "fakes/RecordingGamingClientService.h"
#include "fakes/RecordingSaveDataManager.h"
#include "fakes/ShellFixture.h"
#include "platform/classic/MovieClip.h"
#include "platform/gpu/TextField.h"
#include "platform/runtime/KeyboardEvent.h"
#include "sproutfall/clipweaveView/ClipweaveView.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/context/Logic.h"
#include "sproutfall/context/LogicScene.h"
#include "sproutfall/save/CompatibleSaveDataManager.h"
#include "sproutfall/save/SaveDataVersion3.h"
#include "sproutfall/scene/SceneRegistry.h"
#include "sproutfall/util/SeKind.h"

namespace menus_test {

class MenuViewFixture : public fakes::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        config->saveDataManager = [this] { return saves; };
        config->gamingClientService = [this] { return games; };
    }
    // The tree started, with a fresh save in memory and the GPU start-up done.
    void start() {
        startTree();
        root = std::dynamic_pointer_cast<sproutfall::clipweaveView::ClipweaveView>(top->view);
        record = sproutfall::save::CompatibleSaveDataManager::newSaveData("00000000-0000-4000-8000-000000000003");
        top->globalStatus->saveData = record;
        for (int i = 0; i < 8; ++i) step();
    }
    void step() {
        runtime.gap(1000 / 30);
        runtime.frame();
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) step();
    }
    // The scene of that registered name, with the sounds heard so far forgotten.
    void enter(const std::string& scene) {
        top->logic->changeState(sproutfall::scene::SceneRegistry::instance().makeScene(scene), LATTIX_POS);
        runtime.recordedAudio().plays.clear();
    }
    std::string scene() const { return top->logic->currentScene()->toString(); }
    template <class View>
    std::shared_ptr<View> viewAs() const {
        return std::dynamic_pointer_cast<View>(root->currentScene());
    }
    // An input as the view sends it.
    void input(const lattix::util::EnumValue& value) { root->currentScene()->hook->viewInput(value, LATTIX_POS); }

    // The pointer as the platform sends it: the classic layer first, then the GPU engine.
    void down(double x, double y) {
        runtime.classicStage().pointerDown(x, y);
        runtime.rendra().pointerDown(x, y);
    }
    void move(double x, double y) {
        runtime.classicStage().pointerMove(x, y);
        runtime.rendra().pointerMove(x, y);
    }
    void up(double x, double y) {
        runtime.classicStage().pointerUp(x, y);
        runtime.rendra().pointerUp(x, y);
    }
    void tap(double x, double y) {
        down(x, y);
        up(x, y);
    }
    void tap(const platform::gpu::DisplayObject& o) {
        const auto b = o.getBounds(nullptr);
        tap(b.x + b.width / 2, b.y + b.height / 2);
    }
    // The hardware back key; true when the platform would then leave the game.
    bool backKey() {
        platform::runtime::KeyboardEvent e(platform::runtime::KeyboardEvent::BACK);
        runtime.application().dispatchEvent(e);
        return !e.defaultPrevented;
    }
    // The dialog on top of the classic layer, when one is open.
    platform::classic::MovieClip* dialog() {
        auto& layer = *root->flashLayer;
        for (int i = layer.numChildren() - 1; i >= 0; --i)
            if (auto* clip = dynamic_cast<platform::classic::MovieClip*>(layer.getChildAt(i).get()))
                if (clip->className().find("Dialog") != std::string::npos) return clip;
        return nullptr;
    }
    std::string dialogText(const std::string& path) {
        auto* open = dialog();
        return open ? open->child<platform::gpu::TextField>(path).text() : "no dialog";
    }
    std::vector<std::string> played() {
        std::vector<std::string> out;
        for (const auto& p : runtime.recordedAudio().plays) out.push_back(p.name);
        return out;
    }
    static std::string sound(sproutfall::util::SeKind::Index kind) {
        return sproutfall::util::SeKind::soundOf(sproutfall::util::SeKind::of(kind));
    }
    void savePicture(const std::string& name) {
        if (const char* dir = std::getenv("SPROUTFALL_TEST_PICTURES"))
            runtime.picture()->savePng(std::string(dir) + "/" + name + ".png");
    }

    std::shared_ptr<std::vector<std::string>> trace = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<fakes::RecordingSaveDataManager> saves = std::make_shared<fakes::RecordingSaveDataManager>();
    std::shared_ptr<fakes::RecordingGamingClientService> games =
        std::make_shared<fakes::RecordingGamingClientService>(trace);
    std::shared_ptr<sproutfall::save::SaveDataVersion3> record;
    std::shared_ptr<sproutfall::clipweaveView::ClipweaveView> root;
};

}  // namespace menus_test
