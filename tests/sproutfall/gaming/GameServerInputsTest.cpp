/*
 * Pins down the two enum types through which game-server answers and option-screen actions reach
 * the scenes. Each test reads the type description, compares the qualified name and the full list
 * of value names, then looks at the parameters of selected values. Indexes follow the order of the
 * names, so adding, removing or moving a value shows up here.
 */
#include <gtest/gtest.h>

#include "sproutfall/scene/option/GameOptionSceneInput.h"
#include "sproutfall/scene/signup/SignupSceneInput.h"

using lattix::util::EnumType;
using lattix::util::ValueKind;
using sproutfall::scene::option::GameOptionSceneInput;
using sproutfall::scene::signup::SignupSceneInput;

namespace {

// Collects the names by ascending index, so that comparing the result with a list checks order as
// well as spelling.
std::vector<std::string> names(const EnumType& t) {
    std::vector<std::string> n;
    for (size_t i = 0; i < t.size(); ++i) n.push_back(t.entry(int(i)).name);
    return n;
}

TEST(GameServerInputsTest, SignupSceneInputValuesAndParameters) {
    const EnumType& t = SignupSceneInput::type();
    EXPECT_EQ(t.qualifiedName(), "sproutfall.scene.signup.SignupSceneInput");
    EXPECT_EQ(names(t), (std::vector<std::string>{"SignupSucceed", "SignupFailed", "SignupRetry", "StatusCheckSucceed",
                                                  "StatusCheckFailed", "StatusCheckRetry"}));
    const auto& succeed = t.entry(SignupSceneInput::SignupSucceed).params;
    // Stops the test when the count is wrong, since the lines below index into the list.
    ASSERT_EQ(succeed.size(), 3u);
    EXPECT_EQ(succeed[0].kind, ValueKind::Text);
    EXPECT_EQ(succeed[1].kind, ValueKind::Text);
    EXPECT_EQ(succeed[2].kind, ValueKind::Int);
    // StatusCheckSucceed is the fourth name, after the three signup values, hence index 3. The 2
    // passed in is its parameter and shows up in the text form, not in the index.
    EXPECT_EQ(SignupSceneInput::statusCheckSucceed(2).index(), 3);
    EXPECT_EQ(SignupSceneInput::statusCheckSucceed(2).toString(), "StatusCheckSucceed(2)");
}

TEST(GameServerInputsTest, GameOptionSceneInputValuesAndSecrets) {
    const EnumType& t = GameOptionSceneInput::type();
    EXPECT_EQ(t.qualifiedName(), "sproutfall.scene.option.GameOptionSceneInput");
    EXPECT_EQ(names(t), (std::vector<std::string>{"BackScene",
                                                  "ToCreditsScene",
                                                  "ChangeBgmToggle",
                                                  "ChangeSeToggle",
                                                  "Tweet",
                                                  "Review",
                                                  "PressDataSuccesionButton",
                                                  "PressSuccesionCodeButton",
                                                  "PressAgreementButton",
                                                  "PressContactButton",
                                                  "PressLicenseButton",
                                                  "RequestRecord",
                                                  "AcceptRecord",
                                                  "JsonRecordSucceed",
                                                  "JsonRecordFailed",
                                                  "RequestRead",
                                                  "AcceptRead",
                                                  "JsonReadSucceed",
                                                  "JsonReadFailed",
                                                  "ContactConfirm"}));
    // Transfer codes and passwords are masked wherever a record log leaves the game.
    for (int i : {int(GameOptionSceneInput::JsonRecordSucceed), int(GameOptionSceneInput::RequestRead)}) {
        // The loop covers one value that brings the transfer code and password from the server and
        // one that carries them from the player's entry.
        const auto& p = t.entry(i).params;
        ASSERT_EQ(p.size(), 2u);
        // Both parameters must carry the flag: marking one alone would leave the other readable in
        // a log. The message names the value that failed.
        EXPECT_TRUE(p[0].secret && p[1].secret) << t.entry(i).name;
        EXPECT_EQ(p[0].kind, ValueKind::Text);
    }
    const auto& read = t.entry(GameOptionSceneInput::JsonReadSucceed).params;
    ASSERT_EQ(read.size(), 1u);
    // The flag belongs to a single parameter, not to the type, so the save text of a successful
    // read stays unmasked.
    EXPECT_FALSE(read[0].secret);
}

}  // namespace
