// The tutorial markers in a battle's tree, as the tutorial scene adds and updates them: the
// section and size of each kind, the registration with the view and its end, the one random draw
// of the start, a clip that keeps playing while hidden and the jumps to the count-down's start and
// to a page.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fakes/BattleFixture.h"
#include "platform/random/MersenneTwister.h"
#include "sproutfall/scene/battle/effect/TutorialEffect.h"

namespace {

using namespace sproutfall::scene::battle;
using effect::TutorialAccountEffectKind;
using effect::TutorialEffect;
using effect::TutorialEffectKind;
using platform::geom::Point;
using ::testing::ElementsAre;

class TutorialEffectTest : public fakes::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        scene = startPlayingBattle(SelectStage::Stage1Scene);
    }
    // Added as the tutorial scene adds it: it starts at once.
    std::shared_ptr<TutorialEffect> marker(TutorialEffectKind::Index kind, Point at = {10, 20}) {
        auto made = std::make_shared<TutorialEffect>(at, kind);
        scene->gear.addChild(made, LATTIX_POS);
        return made;
    }
    int sectionStart(const TutorialEffect& m, const std::string& section) {
        return m.logicClip->playhead.fetchSectionStartFrame(section);
    }

    std::shared_ptr<BattleScene> scene;
};

TEST_F(TutorialEffectTest, EachKindStartsOnItsSectionAtItsSizeWithNoLifeNoDriftAndItsViewRegistered) {
    struct Case {
        TutorialEffectKind::Index kind;
        const char* section;
        double size;
    };
    for (const Case& c :
         {Case{TutorialEffectKind::CircleButton, "circle", 90}, Case{TutorialEffectKind::CircleBomb, "circle", 50},
          Case{TutorialEffectKind::Line, "line", 100}, Case{TutorialEffectKind::Account, "accountA", 100},
          Case{TutorialEffectKind::Count, "count", 100}}) {
        SCOPED_TRACE(c.section);
        view().clear();
        auto m = marker(c.kind, {150, 400});
        EXPECT_EQ(m->anime, c.section);
        EXPECT_EQ(m->size, c.size);
        EXPECT_EQ(m->lifeCount, 0);
        EXPECT_EQ(m->animusPoint.x, 0);
        EXPECT_EQ(m->animusPoint.y, 0);
        EXPECT_TRUE(m->visible);
        EXPECT_EQ(m->getCurrentFrame(), sectionStart(*m, c.section));
        EXPECT_EQ(m->tutorialEffectLogicClip, m->logicClip);
        EXPECT_THAT(view().trace(), ElementsAre("addTutorialEffect([object TutorialEffect])"));
        EXPECT_EQ(view().calls[0].subject, static_cast<effect::EffectPeek*>(m.get()));
        // Updated, it stays where it is and raises its flag, which only a normal effect's owner reads.
        m->update();
        EXPECT_EQ(m->point.x, 150);
        EXPECT_EQ(m->point.y, 400);
        EXPECT_TRUE(m->flagFallGround);
        scene->gear.removeChild(*m);
        EXPECT_EQ(view().trace().back(), "removeTutorialEffect([object TutorialEffect])");
    }
}

TEST_F(TutorialEffectTest, ItsStartDrawsTheMirrorSignFromTheSharedGenerator) {
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        scene->mersenne->setSeed(seed);
        platform::random::MersenneTwister alone(seed);
        const double r = alone.nextReal();
        auto m = marker(TutorialEffectKind::Account);
        EXPECT_EQ(m->displayReverse, r - 0.5 < 0 ? 1 : -1) << seed;
        EXPECT_EQ(scene->mersenne->nextInt(), alone.nextInt()) << "one draw, no more";
    }
}

TEST_F(TutorialEffectTest, AHiddenMarkerKeepsPlayingAndOnlyARestartOrAPageChangeJumps) {
    auto count = marker(TutorialEffectKind::Count);
    count->setVisible(false);
    for (int i = 0; i < 5; ++i) count->update();
    EXPECT_FALSE(count->visible);
    EXPECT_EQ(count->getCurrentFrame(), sectionStart(*count, "count") + 5);
    count->countRestart();
    EXPECT_EQ(count->getCurrentFrame(), sectionStart(*count, "count"));
    count->setPoint({33, 44});
    EXPECT_EQ(count->point.x, 33);
    EXPECT_EQ(count->point.y, 44);

    auto page = marker(TutorialEffectKind::Account);
    for (auto [p, section] :
         {std::pair{TutorialAccountEffectKind::B, "accountB"}, std::pair{TutorialAccountEffectKind::C, "accountC"},
          std::pair{TutorialAccountEffectKind::D, "accountD"}, std::pair{TutorialAccountEffectKind::E, "accountE"},
          std::pair{TutorialAccountEffectKind::A, "accountA"}}) {
        page->changeAccountAnime(p);
        EXPECT_EQ(page->getCurrentFrame(), sectionStart(*page, section)) << section;
    }
}

}  // namespace
