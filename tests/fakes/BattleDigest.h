#pragma once
// A fingerprint of a battle's logic as it runs, for the recorded replays: a change that plays
// another battle shows in it long before it shows in the end, the score or the kills. After
// each battle frame it folds in the generator's next draw (read from a copy, so the battle's own
// draws stay as they are), the scores and the end, the aim, and every entity list: its insert
// cursor and, slot by slot, the slot, the entity's position and height, and what the entity's
// kind holds of its state. Only integers and the bit patterns of doubles go in, each as eight
// bytes from the low one up, through 64-bit FNV-1a: the same run gives the same digest on every
// machine. Nothing of the view goes in.
#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/random/MersenneTwister.h"
#include "sproutfall/scene/battle/BattleScene.h"
#include "sproutfall/scene/battle/BattleTutorialScene.h"
#include "sproutfall/scene/battle/attack/Bullet.h"
#include "sproutfall/scene/battle/attack/Explosion.h"
#include "sproutfall/scene/battle/attack/LineOfFire.h"
#include "sproutfall/scene/battle/effect/EffectObject.h"
#include "sproutfall/scene/battle/effect/EnemyBlood.h"
#include "sproutfall/scene/battle/effect/EnemyPart.h"
#include "sproutfall/scene/battle/effect/SighterEffect.h"
#include "sproutfall/scene/battle/enemy/Boss.h"
#include "sproutfall/scene/battle/enemy/Enemy.h"
#include "sproutfall/scene/battle/enemy/EnemyBlock.h"
#include "sproutfall/scene/battle/enemy/EnemyBomb.h"
#include "sproutfall/scene/battle/enemy/SubEnemy.h"
#include "sproutfall/scene/battle/enemy/TutorialEnemy.h"
#include "sproutfall/scene/battle/stage/TutorialProcess.h"
#include "sproutfall/scene/battle/system/GameOverClass.h"
#include "sproutfall/scene/battle/system/GameScore.h"

namespace fakes {

class BattleDigest {
public:
    // The running digest is kept after every CHECKPOINT-th frame, so that a replay that parts
    // from its recording can tell where.
    static constexpr int32_t CHECKPOINT = 30;

    void frame(sproutfall::scene::battle::BattleScene& scene) {
        using namespace sproutfall::scene::battle;
        common(scene, scene.mersenne.get());
        const auto& score = *scene.gameScore;
        word(score.stageScore);
        word(score.bonusScore);
        word(scene.endlessStageNowScore);
        word(scene.gameOver->gameOverKind);
        list(scene.effectList, nothing<effect::EffectObject>);
        list(scene.comboEffectList, nothing<effect::EffectObject>);
        list(scene.sighterEffectList, nothing<effect::SighterEffect>);
        list(scene.tapEffectList, nothing<effect::EffectObject>);
        list(scene.bulletList, [this](const attack::Bullet& b) { word(b.disappearCount); });
        list(scene.explosionList, [this](const attack::Explosion& e) { word(e.disappearCount); });
        list(scene.enemyList, [this](const enemy::Enemy& e) {
            word(e.kind);
            word(e.state);
            word(e.enemyStamina);
        });
        list(scene.subEnemyList, [this](const enemy::SubEnemy& s) {
            word(s.kind);
            const auto* bomb = dynamic_cast<const enemy::EnemyBomb*>(&s);
            word(bomb ? int64_t(bomb->state) : -1);
        });
        list(scene.enemyBlockList, [this](const enemy::EnemyBlock& b) { word(b.state); });
        list(scene.bossList, [this](const enemy::Boss& b) {
            word(b.state);
            word(b.bossStamina);
        });
        list(scene.enemyPartList, nothing<effect::EnemyPart>);
        list(scene.enemyBloodList, nothing<effect::EnemyBlood>);
        close();
    }

    void frame(sproutfall::scene::battle::BattleTutorialScene& scene) {
        using namespace sproutfall::scene::battle;
        common(scene, scene.mersenne.get());
        word(scene.tutorialProcess->kind);
        word(scene.gameOver->gameOverKind);
        list(scene.bulletList, [this](const attack::Bullet& b) { word(b.disappearCount); });
        list(scene.tutorialEnemyList, [this](const enemy::TutorialEnemy& e) { word(e.state); });
        list(scene.effectList, nothing<effect::EffectObject>);
        list(scene.tutorialEffectList, nothing<effect::EffectObject>);
        list(scene.tapEffectList, nothing<effect::EffectObject>);
        close();
    }

    // The running digest after every CHECKPOINT-th frame, then after the last one.
    std::vector<uint64_t> checkpoints() const {
        std::vector<uint64_t> out = kept;
        out.push_back(hash);
        return out;
    }

private:
    template <typename T>
    static void nothing(const T&) {}

    void common(sproutfall::scene::battle::BattleSceneParent& scene, const platform::random::MersenneTwister* random) {
        // A copy draws, so that the battle's own generator is left as it was.
        platform::random::MersenneTwister copy = random ? *random : platform::random::MersenneTwister();
        word(random ? int64_t(copy.nextInt()) : -1);
        const auto& aim = *scene.lineOfFire;
        real(aim.angle);
        real(aim.aimingAngle);
    }

    // The cursor, then each occupied slot: its place, the entity's point and height, its state.
    template <typename List, typename State>
    void list(const List& entities, State state) {
        word(entities.index);
        for (size_t slot = 0; slot < entities.vector.size(); ++slot) {
            const auto& entity = entities.vector[slot];
            if (!entity) continue;
            word(int64_t(slot));
            real(entity->point.x);
            real(entity->point.y);
            real(entity->z);
            state(*entity);
        }
        // Marks the list's end, so that entities cannot pass from one list to the next unseen.
        word(-2);
    }

    void close() {
        if (++frames % CHECKPOINT == 0) kept.push_back(hash);
    }

    void real(double value) { word(int64_t(std::bit_cast<uint64_t>(value))); }
    void word(int64_t value) {
        const auto bits = uint64_t(value);
        for (int shift = 0; shift < 64; shift += 8) {
            hash ^= (bits >> shift) & 0xff;
            hash *= 0x100000001b3ULL;
        }
    }

    uint64_t hash = 0xcbf29ce484222325ULL;
    int32_t frames = 0;
    std::vector<uint64_t> kept;
};

}  // namespace fakes
