// An enemy cut-in, run by the frozen battle frame by frame: each kind's length and sound cues, the
// update that removes it, and the kinds that have none.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "fakes/BattleFixture.h"
#include "fakes/BattleProbes.h"
#include "sproutfall/scene/battle/effect/CutinAnime.h"
#include "sproutfall/util/SeKind.h"

using sproutfall::scene::battle::effect::CutinAnime;
using sproutfall::scene::battle::enemy::EnemyClassKind;
using sproutfall::util::SeKind;
using ::testing::ElementsAreArray;

namespace {

using Cue = std::pair<int, std::string>;  // the update that sounded it, and the sound

class CutinAnimeTest : public fakes::BattleFixture {
protected:
    // The cut-in sounds its cues through the battle's sound manager, one frame per update.
    std::vector<Cue> cuesOf(int from, int updates) {
        // The from argument merely numbers the cues and does not move the cut-in, so a second call
        // has to continue the count: for a length of 61, cuesOf(1, 60) and then cuesOf(61, 1).
        std::vector<Cue> cues;
        for (int n = from; n < from + updates; ++n) {
            const size_t before = runtime.recordedAudio().plays.size();
            frames(1);
            const auto& plays = runtime.recordedAudio().plays;
            // Every play added by this frame is taken, so two sounds in one update give two cues
            // with the same number.
            for (size_t i = before; i < plays.size(); ++i) cues.push_back({n, plays[i].name});
        }
        return cues;
    }
    // Gives the name under which the runtime records a play, so expected and recorded cues compare
    // as text.
    static std::string sound(SeKind::Index kind) { return SeKind::soundOf(SeKind::of(kind)); }
};

TEST_F(CutinAnimeTest, EachKindRunsItsLengthSoundsItsCuesAndIsRemovedByItsLastUpdate) {
    const std::string normal = sound(SeKind::LancerHitNormal), echo = sound(SeKind::LancerHitSkillEcho);
    // For the tomato the row reads: cues on updates 2 and 20, still running after update 60,
    // removed by update 61.
    const struct {
        EnemyClassKind::Index kind;
        int allFrame;
        std::vector<Cue> cues;
    } cases[] = {
        {EnemyClassKind::Tomato, 61, {{2, normal}, {20, echo}}},
        {EnemyClassKind::Pumpkin, 76, {{4, normal}, {26, echo}}},
        {EnemyClassKind::Pepper, 101, {{1, normal}, {23, normal}, {53, echo}}},
        {EnemyClassKind::Onion, 101, {{1, normal}, {24, normal}, {47, echo}}},
        {EnemyClassKind::Bean, 91, {{2, normal}, {32, echo}}},
        {EnemyClassKind::Bamboo, 86, {{2, normal}, {27, echo}}},
        {EnemyClassKind::Romanesca, 121, {{2, normal}, {28, normal}, {58, echo}}},
    };
    for (const auto& c : cases) {
        const std::string kind = EnemyClassKind::of(c.kind).name();
        auto scene = startPlayingBattle(SelectStage::Stage1Scene);
        scene->enemyCutinAnime(c.kind);
        // Keeps the cut-in reachable after the battle has removed it, for the check of its gear at
        // the end.
        auto cutin = scene->cutinAnime;
        EXPECT_EQ(cutin->allFrame, c.allFrame) << kind;
        EXPECT_EQ(cutin->nowFrame, 1) << kind;

        // The count starts at 1, so allFrame - 1 updates bring it exactly to allFrame: 60 updates
        // take the tomato from 1 to 61. Reaching the last frame does not yet end the cut-in; the
        // next update does.
        EXPECT_THAT(cuesOf(1, c.allFrame - 1), ElementsAreArray(c.cues)) << kind;
        EXPECT_TRUE(scene->cutinAnimeScene) << kind << " still runs after " << c.allFrame - 1 << " updates";
        EXPECT_EQ(cutin->nowFrame, c.allFrame) << kind << ": one frame on per update";
        EXPECT_TRUE(view().traceOf({"removeCutinAnime"}).empty()) << kind;

        EXPECT_TRUE(cuesOf(c.allFrame, 1).empty()) << kind << ": the closing cue plays nothing";
        EXPECT_FALSE(scene->cutinAnimeScene) << kind;
        EXPECT_THAT(view().traceOf({"removeCutinAnime"}), ElementsAreArray({"removeCutinAnime([object CutinAnime])"}))
            << kind;
        // Removal must also dispose the gear, not just clear the battle's flag and the view.
        EXPECT_EQ(cutin->gear.phase(), lattix::core::GearPhase::Dispose) << kind;
    }
}

TEST_F(CutinAnimeTest, TheUpdateThatRemovesItStillSoundsACueOfThatUpdateAndTheBattleGoesOn) {
    auto scene = startPlayingBattle(SelectStage::Stage1Scene);
    // The probe stands in for the score display and counts its updates, which shows whether the
    // battle's own frame ran or was held by the cut-in.
    auto score = std::make_shared<fakes::ProbeGameScore>(&view(), "gameScore");
    scene->gameScore = score;
    scene->enemyCutinAnime(EnemyClassKind::Tomato);
    // Cut short to end on its second cue's frame: that update removes it first, then sounds.
    scene->cutinAnime->allFrame = 20;
    // A weak pointer, so that the test itself does not keep the cut-in alive and can tell when its
    // last owner lets go.
    std::weak_ptr<CutinAnime> cutin = scene->cutinAnime;
    const auto cues = cuesOf(1, 20);
    ASSERT_FALSE(cues.empty());
    // Just the last cue matters here: it has to carry number 20, the same update that removed the
    // cut-in.
    EXPECT_EQ(cues.back(), Cue(20, sound(SeKind::LancerHitSkillEcho)));
    EXPECT_FALSE(scene->cutinAnimeScene);
    // The battle's cutinAnime member still owns the object after the removal, which is why lock()
    // can be dereferenced on the next line. Once that member is cleared, the object must be gone.
    ASSERT_FALSE(cutin.expired());
    EXPECT_FALSE(cutin.lock()->battleScene) << "let go of the battle once its frame was over";
    scene->cutinAnime = nullptr;
    EXPECT_TRUE(cutin.expired()) << "nothing else holds it";
    // Twenty cut-in updates have left the score untouched; the single frame that follows brings it
    // to 1.
    EXPECT_EQ(score->updates, 0);
    frames(1);
    EXPECT_EQ(score->updates, 1) << "the battle's own frame runs again";
}

TEST_F(CutinAnimeTest, AKindWithoutACutInFailsAtStartWithItsName) {
    for (auto kind : {EnemyClassKind::MiniBean, EnemyClassKind::Nasu, EnemyClassKind::Paprika}) {
        auto scene = startPlayingBattle(SelectStage::Stage1Scene);
        try {
            scene->enemyCutinAnime(kind);
            // Reached only when nothing was thrown. It records a failure without leaving the loop,
            // so the remaining kinds are still tried.
            ADD_FAILURE() << "no error for " << EnemyClassKind::of(kind).name();
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()), "ここに来るはずのないenum " + EnemyClassKind::of(kind).name());
        }
    }
}

}  // namespace
