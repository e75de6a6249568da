// The battle family is known to the game from its own folder: its inputs and their touch points
// in the record log, and the battle scene by name.
#include <gtest/gtest.h>

#include "lattix/util/serial/SerialText.h"
#include "sproutfall/context/reproduce/RecordLogTypes.h"
#include "sproutfall/scene/SceneRegistry.h"
#include "sproutfall/scene/battle/BattleScene.h"
#include "sproutfall/scene/battle/BattleSceneInput.h"

using sproutfall::scene::battle::BattleSceneInput;

TEST(BattleSceneRegistration, TheRecordLogReadsBattleInputsBackWithTheirPoints) {
    auto& types = sproutfall::context::reproduce::RecordLogTypes::registry();
    // Both names are needed for reading back: the input itself and the point nested inside the
    // mouse inputs. ASSERT stops here, since the round trip below cannot work without them.
    ASSERT_TRUE(types.findEnum("sproutfall.scene.battle.BattleSceneInput"));
    ASSERT_TRUE(types.findClass("platform.geom.Point"));
    // The samples cover a fractional coordinate, a zero one and an input without a point.
    for (const auto& input : {BattleSceneInput::mouseDown({120.5, 600}), BattleSceneInput::mouseDrag({0, 799}),
                              BattleSceneInput::of(BattleSceneInput::LowQuality)}) {
        const std::string text = lattix::util::serial::SerialText::write(lattix::util::Value(input));
        const lattix::util::EnumValue back = lattix::util::serial::SerialText::read(text, types).asEnum();
        EXPECT_EQ(back.index(), input.index()) << text;
        // LowQuality carries no point, and pointOf throws for an input without one, as the MouseUp
        // check below shows.
        if (input.index() != BattleSceneInput::LowQuality) {
            EXPECT_EQ(BattleSceneInput::pointOf(back), BattleSceneInput::pointOf(input)) << text;
        }
    }
    EXPECT_THROW(BattleSceneInput::pointOf(BattleSceneInput::of(BattleSceneInput::MouseUp)), std::invalid_argument);
}

TEST(BattleSceneRegistration, TheBattleSceneIsMadeByNameForTheFirstStage) {
    // The cast gives null if the name yields another kind of scene, so the ASSERT must come before
    // selectStage is read.
    auto scene = std::dynamic_pointer_cast<sproutfall::scene::battle::BattleScene>(
        sproutfall::scene::SceneRegistry::instance().makeScene("sproutfall.scene.battle.BattleScene"));
    ASSERT_TRUE(scene);
    // The name carries no stage, so the first one is the registry's default.
    EXPECT_EQ(scene->selectStage.name(), "Stage1Scene");
}
