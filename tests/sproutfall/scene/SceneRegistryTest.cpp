// Scene families make themselves known from their own folders: record-log types, view scenes by
// kind and scenes by name.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sproutfall/context/ViewSceneKind.h"
#include "sproutfall/context/reproduce/RecordLogTypes.h"
#include "sproutfall/scene/SceneRegistry.h"
#include "sproutfall/scene/splash/SplashScene.h"
#include "sproutfall/scene/splash/SplashSceneClipweaveView.h"

using sproutfall::context::ViewSceneKind;
using sproutfall::scene::SceneRegistry;

// Looks up entries in the shared registry that no test here adds, then provokes the failures on a
// registry of its own. The first test therefore passes only if the scene folders' registrations
// are linked in and have run before it. The second works on a local object, so the entries it adds
// never reach the shared one.
TEST(SceneRegistry, TheGameKnowsTheRegisteredScenesTheirViewsAndTheirInputs) {
    auto& registry = SceneRegistry::instance();
    // The cast gives null for a missing view as well as for one of another class, so this checks
    // the type too; Blank is only checked for being there.
    EXPECT_TRUE(std::dynamic_pointer_cast<sproutfall::scene::splash::SplashSceneClipweaveView>(
        registry.makeViewScene(ViewSceneKind::of(ViewSceneKind::Splash))));
    EXPECT_TRUE(registry.makeViewScene(ViewSceneKind::of(ViewSceneKind::Blank)));
    EXPECT_TRUE(std::dynamic_pointer_cast<sproutfall::scene::splash::SplashScene>(
        registry.makeScene("sproutfall.scene.splash.SplashScene")));
    auto& types = sproutfall::context::reproduce::RecordLogTypes::registry();
    for (const char* name :
         {"sproutfall.scene.splash.SplashSceneInput", "sproutfall.scene.battleReady.BattleReadyInput",
          "sproutfall.scene.signup.SignupSceneInput", "sproutfall.scene.option.GameOptionSceneInput",
          "sproutfall.context.CommonInput"})
        EXPECT_TRUE(types.findEnum(name)) << name;
}

TEST(SceneRegistry, MissesAndSecondRegistrationsFailClearly) {
    SceneRegistry registry;
    // Caught by hand because the message is compared as well: it has to name the kind that was
    // asked for.
    try {
        registry.makeViewScene(ViewSceneKind::of(ViewSceneKind::EndCard));
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "ビューシーンがありません: EndCard");
    }
    EXPECT_THROW(registry.makeScene("sproutfall.scene.title.TitleScene"), std::runtime_error);
    registry.addViewScene(ViewSceneKind::Blank, [] { return nullptr; });
    // A repeated key is a logic_error and a miss a runtime_error; neither derives from the other,
    // so the two checks cannot pass for each other's failure.
    EXPECT_THROW(registry.addViewScene(ViewSceneKind::Blank, [] { return nullptr; }), std::logic_error);
    registry.addScene("a.B", [] { return nullptr; });
    EXPECT_THROW(registry.addScene("a.B", [] { return nullptr; }), std::logic_error);
}
