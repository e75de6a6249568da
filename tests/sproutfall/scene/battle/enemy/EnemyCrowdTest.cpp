// The crowd slow-down's grid against the plain reading of every slot, inside the frames' own
// moves step: crowds of walkers of every kind falling in, walking, knocked back by blasts, standing
// at the defence line and dying, up to a full enemy list. Each knocked-back walker's push must come
// out the same, bit for bit, and so must the number of neighbours it found.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>

#include "fakes/EnemyBattleFixture.h"
#include "sproutfall/scene/battle/enemy/EnemyNururi.h"

namespace {

using namespace sproutfall::scene::battle;
using enemy::Enemy;
using enemy::EnemyClassKind;
using platform::geom::Point;

// The slow-down as first written: every slot of the list, for the one walker. How many
// neighbours slowed it.
int everySlot(Enemy& self, const sproutfall::context::LoopVector<Enemy>& list) {
    int found = 0;
    const double x = self.point.x + self.hitPoint.x;
    const double y = self.point.y + self.hitPoint.y;
    for (const auto& slot : list.vector) {
        const Enemy* other = slot.get();
        if (!other || other == &self) continue;
        const double r = self.hitR + other->hitR;
        const double ex = other->point.x + other->hitPoint.x;
        const double ey = other->point.y + other->hitPoint.y;
        if (!(y - r < ey && ey < y + r && x - r < ex && ex < x + r)) continue;
        if ((x - ex) * (x - ex) + (y - ey) * (y - ey) < r * r) {
            self.calcIsNururi();
            ++found;
        }
    }
    return found;
}

bool sameBits(Point a, Point b) {
    return std::bit_cast<uint64_t>(a.x) == std::bit_cast<uint64_t>(b.x) &&
           std::bit_cast<uint64_t>(a.y) == std::bit_cast<uint64_t>(b.y);
}

// Stands in for the scene's own: each call runs the old reading first, on a copy of the push and
// on a unit push (whose result tells how many neighbours were found, even where the push is 0).
class ComparingNururi : public enemy::EnemyNururi {
public:
    using EnemyNururi::EnemyNururi;
    void passNururi(int32_t slot, Enemy& self, const sproutfall::context::LoopVector<Enemy>& list) override {
        const Point push = self.animusPoint;
        self.animusPoint = {1, 1};
        const int found = everySlot(self, list);
        const Point oldUnit = self.animusPoint;
        self.animusPoint = {1, 1};
        EnemyNururi::passNururi(slot, self, list);
        const Point newUnit = self.animusPoint;
        self.animusPoint = push;
        everySlot(self, list);
        const Point oldPush = self.animusPoint;
        self.animusPoint = push;
        EnemyNururi::passNururi(slot, self, list);
        ++calls;
        mostNeighbours = std::max(mostNeighbours, found);
        if (found > 0) ++crowded;
        if (!sameBits(oldUnit, newUnit) || !sameBits(oldPush, self.animusPoint)) {
            if (firstMismatch.empty())
                firstMismatch = self.toString() + " at " + std::to_string(self.point.x) + ", " +
                                std::to_string(self.point.y) + ": " + std::to_string(found) + " neighbours";
            ++mismatches;
        }
    }
    int calls = 0;
    int crowded = 0;
    int mostNeighbours = 0;
    int mismatches = 0;
    std::string firstMismatch;
};

class EnemyCrowdTest : public fakes::EnemyBattleFixture {
protected:
    // A walker of the kind with its bomb; past the sub-enemy list's room the bomb is only carried.
    // It holds the defence line for good instead of throwing, so that no bomb lands in the village.
    void add(EnemyClassKind::Index kind, Point at) {
        auto plan = std::make_shared<stage::EnemyPlan>(kind, at.x < 240 ? 1 : -1, at.x, at.y, at.x, at.y, false);
        std::shared_ptr<Enemy> made;
        switch (kind) {
            case EnemyClassKind::Tomato: made = scene->createEnemyTomato(plan); break;
            case EnemyClassKind::Pumpkin: made = scene->createEnemyPumpkin(plan); break;
            case EnemyClassKind::Pepper: made = scene->createEnemyPepper(plan); break;
            case EnemyClassKind::Bean: made = scene->createEnemyBean(plan); break;
            case EnemyClassKind::Nasu: made = scene->createEnemyNasu(plan); break;
            default: made = scene->createEnemyPaprika(plan); break;
        }
        made->attainFrame = 1 << 30;
        made->shootFrame = 1 << 30;
        if (!scene->subEnemyList.checkLengthOver()) {
            scene->createEnemyBomb(made);
        } else {
            auto bomb = std::make_shared<EnemyBomb>(made);
            scene->gear.addChild(bomb, LATTIX_POS);
            made->getBomb(bomb);
        }
    }
    // A blast over the crowd: it knocks back every body it touches and, if it may, sets off bombs.
    void blast(Point centre, double r, int32_t bind, bool reachesBombs) {
        auto area =
            std::make_shared<AttackArea>(attack::AttackShape::circle(r), attack::AttackDisplayKind::NormalExplosion,
                                         sproutfall::util::SeKind::of(sproutfall::util::SeKind::None), 20, bind, 0, 0,
                                         std::nullopt, 1, reachesBombs, true, false);
        area->move(centre);
        hitPass->queued.push_back([this, area, reachesBombs] {
            scene->enemyList.loop([&](const std::shared_ptr<Enemy>& e) { strike(e, area); });
            if (reachesBombs)
                scene->subEnemyList.loop([&](const std::shared_ptr<enemy::SubEnemy>& s) { strike(s, area); });
        });
    }
};

TEST_F(EnemyCrowdTest, TheGridCountsTheSameNeighboursAsReadingEverySlotInTheFramesOwnMoves) {
    struct Case {
        int walkers;
        int frames;
        // Blasts that set off bombs bring deaths, corpses, chains of blasts and split beans.
        bool deaths;
    };
    const EnemyClassKind::Index kinds[] = {EnemyClassKind::Tomato, EnemyClassKind::Pumpkin, EnemyClassKind::Pepper,
                                           EnemyClassKind::Bean,   EnemyClassKind::Nasu,    EnemyClassKind::Paprika};
    for (const Case c : {Case{40, 240, true}, Case{300, 160, true}, Case{1000, 90, false}}) {
        SCOPED_TRACE(c.walkers);
        begin();
        auto comparing = std::make_shared<ComparingNururi>(BattleScene::ENEMY_MAX_NUM);
        scene->enemyNururi = comparing;
        std::mt19937 draw(37 + c.walkers);
        std::uniform_real_distribution<double> across(40, 440), down(110, 530), unit(0, 1);
        for (int i = 0; i < c.walkers; ++i) add(kinds[i % 6], {across(draw), down(draw)});
        for (int f = 0; f < c.frames; ++f) {
            // The crowd has landed by its 34th frame; from then on blasts knock parts of it about.
            if (f >= 30 && f % 3 == 0) {
                for (int b = 0; b < 4; ++b)
                    blast({across(draw), down(draw)}, 30 + 60 * unit(draw), int32_t(200 * unit(draw)),
                          c.deaths && unit(draw) < 0.05);
            }
            // Some walkers grow or shrink, so that hit radii change inside the pass: a walker's
            // own update takes its new size before the later ones look for their neighbours.
            if (f % 10 == 5) {
                for (int g = 0; g < 3; ++g) {
                    const int32_t slot = int32_t(unit(draw) * BattleScene::ENEMY_MAX_NUM);
                    if (auto& e = scene->enemyList.vector[size_t(slot)]) e->enemyScale = 0.5 + 2.5 * unit(draw);
                }
            }
            frames(1);
        }
        EXPECT_EQ(comparing->mismatches, 0) << comparing->firstMismatch;
        EXPECT_GT(comparing->calls, c.walkers * 5);
        EXPECT_GT(comparing->crowded, comparing->calls / 4);
        EXPECT_GE(comparing->mostNeighbours, c.walkers >= 300 ? 10 : 2);
    }
}

TEST_F(EnemyCrowdTest, AWalkerThatGrowsInItsUpdateIsMetAtItsNewSizeByTheWalkersAfterIt) {
    begin();
    auto comparing = std::make_shared<ComparingNururi>(BattleScene::ENEMY_MAX_NUM);
    scene->enemyNururi = comparing;
    // In slot order: a knocked-back walker far off (the grid is made at its turn), one that grows
    // four times in its update, and a knocked-back one 4.6 radii from where the grown one's hit
    // centre will be, which only the grown radius reaches.
    for (const Point at : {Point{60, 150}, Point{200, 400}, Point{200, 400}}) add(EnemyClassKind::Tomato, at);
    landed();
    auto& far = scene->enemyList.vector[0];
    auto& grows = scene->enemyList.vector[1];
    auto& near = scene->enemyList.vector[2];
    const double r = grows->hitR;
    near->point = {grows->point.x + 4 * grows->hitPoint.x + 4.6 * r - near->hitPoint.x,
                   grows->point.y + 4 * grows->hitPoint.y - near->hitPoint.y};
    for (const auto& pushed : {far, near}) {
        pushed->state = enemy::EnemyStateKind::Damage;
        pushed->bindCount = 1000;
        pushed->animusPoint = {0.5, 0};
    }
    grows->enemyScale = 4;
    frames(1);
    EXPECT_EQ(comparing->calls, 2);
    EXPECT_EQ(comparing->crowded, 1);
    EXPECT_EQ(comparing->mismatches, 0) << comparing->firstMismatch;
}

TEST_F(EnemyCrowdTest, ACrowdThatScattersOutOfItsCellsInOnePassIsMetWhereEachWalkerStands) {
    begin();
    auto comparing = std::make_shared<ComparingNururi>(BattleScene::ENEMY_MAX_NUM);
    scene->enemyNururi = comparing;
    // Four hundred walkers packed mid-field and a blast over all of them every frame: in each pass
    // far more of them leave their cells than the grid keeps as movers, so the grid is made again
    // in the middle of the pass, from where each then stands.
    std::mt19937 draw(5);
    std::uniform_real_distribution<double> across(160, 320), down(280, 440);
    for (int i = 0; i < 400; ++i)
        add(i % 2 ? EnemyClassKind::Tomato : EnemyClassKind::Pepper, {across(draw), down(draw)});
    landed();
    for (int f = 0; f < 10; ++f) {
        blast({160 + 16.0 * f, 280 + 16.0 * f}, 300, 100, false);
        frames(1);
    }
    EXPECT_EQ(comparing->mismatches, 0) << comparing->firstMismatch;
    EXPECT_GE(comparing->calls, 400 * 9);
    EXPECT_GE(comparing->mostNeighbours, 10);
}

}  // namespace
