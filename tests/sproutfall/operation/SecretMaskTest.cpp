// The record log's secrets kept out of texts: found in any input of the log, at any depth, and
// replaced wherever they stand, a longer one before a shorter one it holds.
#include <gmock/gmock.h>

#include "lattix/reproduce/LogPart.h"
#include "lattix/reproduce/LogwayKind.h"
#include "lattix/reproduce/ReproducePhase.h"
#include "sproutfall/operation/SecretMask.h"
#include "sproutfall/scene/option/GameOptionSceneInput.h"

using lattix::reproduce::LogPart;
using lattix::reproduce::LogwayKind;
using lattix::util::Value;
using sproutfall::operation::SecretMask;
using sproutfall::scene::option::GameOptionSceneInput;
using ::testing::ElementsAre;

namespace {

std::shared_ptr<LogPart> entry(const lattix::util::EnumValue& input) {
    return std::make_shared<LogPart>(lattix::reproduce::ReproducePhase::type().value(0), 0, LogwayKind::instant(input),
                                     0, logging::SourcePos{});
}

TEST(SecretMask, SecretsOfEveryInputAreFoundAndReplacedWhereverTheyStand) {
    lattix::reproduce::LogPartList log = {
        entry(GameOptionSceneInput::jsonRecordSucceed("AB12CD", "AB12")),
        entry(GameOptionSceneInput::requestRead("", "pass7")),
        entry(GameOptionSceneInput::jsonReadSucceed("save text AB12 is not secret itself")),
    };
    const auto secrets = SecretMask::collect(log);
    EXPECT_THAT(secrets, ElementsAre("AB12CD", "pass7", "AB12"));
    EXPECT_EQ(SecretMask::apply("command=JsonRecordSucceed(AB12CD,AB12) then pass7pass7", secrets),
              "command=JsonRecordSucceed(********,********) then ****************");
    EXPECT_EQ(SecretMask::apply("nothing here", {}), "nothing here");
}

}  // namespace
