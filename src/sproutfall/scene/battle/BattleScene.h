#pragma once
// The logic scene of every battle but the tutorial, and the spine of the battle: it owns the
// fixed-capacity entity lists, creates the battle systems and the player's controls, runs the
// per-frame update that moves every entity in one fixed order, and hands over to a result scene
// when the end countdown has run out. Its jobs stand in a source file each beside this header:
// the set-up and the frame order in BattleScene.cpp, the hit resolution in BattleSceneHits.cpp,
// the creation in BattleSceneCreation.cpp, the deaths and removal in BattleSceneDeaths.cpp, the
// input, pause and share in BattleSceneControls.cpp and the targeting in BattleSceneTargeting.cpp.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sproutfall/context/LoopVecterTurn.h"
#include "sproutfall/context/LoopVector.h"
#include "sproutfall/scene/battle/BattleListPasses.h"
#include "sproutfall/scene/battle/BattlePause.h"
#include "sproutfall/scene/battle/BattleRifle.h"
#include "sproutfall/scene/battle/BattleSceneParent.h"
#include "sproutfall/scene/battle/TargetCircles.h"
#include "sproutfall/scene/battle/attack/AttackArea.h"
#include "sproutfall/scene/battle/attack/BulletForExplosionKind.h"
#include "sproutfall/scene/battle/attack/FlickAttackKind.h"
#include "sproutfall/scene/battle/stage/EnemyPlan.h"

namespace platform::random {
class MersenneTwister;
}

namespace sproutfall::scene::battle {

namespace attack {
class Bullet;
class BulletFactory;
class Explosion;
class ExplosionFactory;
class FlickAttack;
}  // namespace attack
namespace effect {
class EnemyBlood;
class EnemyPart;
class Player;
class SighterEffect;
}  // namespace effect
namespace enemy {
class Enemy;
class EnemyBean;
class EnemyBlock;
class HitAreaObject;
class EnemyNururi;
class SubEnemy;
}  // namespace enemy
namespace stage {
class EnemyCreate;
}
namespace system {
class Combo;
class GameOverClass;
}  // namespace system
namespace tower {
class Tower;
}
namespace ui {
class ShotButton;
}

class BattleScene : public BattleSceneParent {
public:
    static constexpr int32_t EFFECT_MAX_NUM = 400;
    static constexpr int32_t COMBO_EFFECT_MAX_NUM = 600;
    static constexpr int32_t SIGHTER_EFFECT_MAX_NUM = 300;
    static constexpr int32_t TAP_EFFECT_MAX_NUM = 10;
    static constexpr int32_t BULLET_MAX_NUM = 30;
    static constexpr int32_t EXPLOSION_MAX_NUM = 200;
    static constexpr int32_t ENEMY_MAX_NUM = 1000;
    static constexpr int32_t SUB_ENEMY_MAX_NUM = 300;
    static constexpr int32_t ENEMY_BLOCK_MAX_NUM = 100;
    static constexpr int32_t BOSS_MAX_NUM = 5;
    static constexpr int32_t ENEMY_PART_MAX_NUM = 800;
    static constexpr int32_t ENEMY_BLOOD_MAX_NUM = 300;
    static constexpr int32_t CHALLENGE_LIST_UPDATE_COUNT_MAX = 30;
    // Frame gaps longer than this switch the extra stages and the second endless stage to low quality.
    static constexpr int32_t LOW_QUALITY_FRAME_GAP_MILLIS = 200;
    // Bombs and shots nearer the village than this are dealt with first.
    static const double PRIORITY_SUB_ENEMY_Y;
    // The attack pass's bomb reach before any bomb is struck: the field's bottom edge, so that only
    // a shot that low is destroyed for free then.
    static constexpr double BOMB_REACH_START = 800;

    explicit BattleScene(const lattix::util::EnumValue& selectStage);

    void diffusible(lattix::core::GearDiffuseTool& tool) override;
    void run() override;
    void update() override;

    // Keeps the larger of the current and the requested strength.
    void screenShakesComparison(double strength) override;
    // One frame of the shake: it decays by 0.6 and, while it stays at 1 or more, moves the view.
    void calcScreenShakes();
    void screenEnemyAppearance() override { ++screenEnemy; }
    void screenEnemyExit() override { --screenEnemy; }
    // Only the extra stages and the second endless stage fall back to low quality.
    bool lowQualityStage() const;
    void inputLowQuality() override;

    // Touches, pause, quit and share. Touches are ignored while paused and during a cut-in; a
    // drag also during the start animation, where a release only lets go of the touch.
    void inputMouseDown(const platform::geom::Point& point) override;
    void inputMouseDrag(const platform::geom::Point& point) override;
    void inputMouseUp() override;
    // The rifle shot of a release: one draw, uniform inside the cone, only while the cone shows.
    void inputMouseUp_shot();
    // The grenade throw of a release that the flick took, at the flick's angle.
    void inputMouseUp_flick(double angle);
    void battlePause() override;
    void battleResume() override;
    void battleQuitGame() override;
    void pauseShare() override;
    // What the pause share says of a stage: its number and name, the game's page, the hashtags.
    static std::string pauseShareMessage(const lattix::util::EnumValue& stage);

    void callGameOver(system::GameOverKind::Index kind) override;
    void passChangeFormation(const std::shared_ptr<enemy::Boss>& boss) override;
    void changeStageSelectScene() override {}
    // The finale: no more spawning, the victory blast over the whole field, and the clear.
    void allExplosionStart(const platform::geom::Point& point) override;
    // A bomb or shot has landed in the village: its blast and the wall's debris. The caller ends
    // the battle.
    void aggerExplosionEvent(const platform::geom::Point& point) override;
    // The white flash over the field.
    void screenFlashLight();

    // The attack pass of one attack: which targets it touches, which of them its penetration
    // reaches and in which order; bombs first, an enemy shot shielding what stands behind it from
    // a limited attack, the nearest bamboo block stopping a line. Then its life count.
    void a1(const std::shared_ptr<attack::AttackArea>& attack);
    void a2(const std::shared_ptr<attack::AttackArea>& attack);
    // Nearest the village first: 1 when a lies farther up the field than b, -1 when nearer, 0 on a tie.
    static int32_t objectHitSort(const enemy::HitAreaObject& a, const enemy::HitAreaObject& b);
    // The blocks, then the enemies, then the bosses, into the list given.
    static void connectHitList(const std::vector<std::shared_ptr<enemy::HitAreaObject>>& blocks,
                               const std::vector<std::shared_ptr<enemy::HitAreaObject>>& enemies,
                               const std::vector<std::shared_ptr<enemy::HitAreaObject>>& bosses,
                               std::vector<std::shared_ptr<enemy::HitAreaObject>>& into);
    void addTowerView(const std::shared_ptr<tower::Tower>& tower);
    // The post targeting: an idle post takes aim at the enemy in its range nearest the village,
    // a post that has taken aim fires when its count has fallen below its shot time.
    void checkTowerR(const std::shared_ptr<tower::Tower>& tower);
    // Of a non-empty list, the enemy farthest down the field (by its position); the earlier wins a tie.
    static std::shared_ptr<enemy::Enemy> enemyHitSearchTop(const std::vector<std::shared_ptr<enemy::Enemy>>& enemies);

    // Creation. Each entity is added as a child (it starts at once), registered with the view
    // where the scene does that, and put into its list; a full list leaves it out as given here.
    void createEffectObject(const std::shared_ptr<effect::EffectObject>& effect) override;
    void createComboEffectObject(const std::shared_ptr<effect::EffectObject>& caption) override;
    void createTapEffectObject(const std::shared_ptr<effect::EffectObject>& effect);
    void createSighterEffect(const std::shared_ptr<effect::SighterEffect>& marker);
    void createBullet(const std::shared_ptr<attack::Bullet>& bullet);
    void createExplosion(const std::shared_ptr<attack::Explosion>& explosion);
    void createBulletForExplosion(const platform::geom::Point& point, attack::BulletForExplosionKind::Index kind);
    std::shared_ptr<enemy::Enemy> createEnemyTomato(const std::shared_ptr<stage::EnemyPlan>& plan);
    std::shared_ptr<enemy::Enemy> createEnemyPumpkin(const std::shared_ptr<stage::EnemyPlan>& plan);
    std::shared_ptr<enemy::Enemy> createEnemyPepper(const std::shared_ptr<stage::EnemyPlan>& plan);
    std::shared_ptr<enemy::Enemy> createEnemyOnion(const std::shared_ptr<stage::EnemyPlan>& plan);
    std::shared_ptr<enemy::Enemy> createEnemyBean(const std::shared_ptr<stage::EnemyPlan>& plan);
    std::shared_ptr<enemy::Enemy> createEnemyNasu(const std::shared_ptr<stage::EnemyPlan>& plan);
    std::shared_ptr<enemy::Enemy> createEnemyPaprika(const std::shared_ptr<stage::EnemyPlan>& plan);
    void createEnemyAndBomb(const std::shared_ptr<enemy::Enemy>& enemy);
    void createEnemyBomb(const std::shared_ptr<enemy::Enemy>& enemy);
    // The split of a bean: its three mini beans, each with its bomb, as far as the lists have room,
    // and its stain.
    void createEnemyMiniBeans(const std::shared_ptr<enemy::Enemy>& bean);
    std::shared_ptr<enemy::Enemy> createEnemyMiniBean(const std::shared_ptr<enemy::EnemyBean>& bean, int32_t index);
    void createEnemyShot(const std::shared_ptr<enemy::Enemy>& enemy);
    void createBossShot(const std::shared_ptr<enemy::Boss>& boss);
    std::shared_ptr<enemy::EnemyBlock> createEnemyBamboo(const std::shared_ptr<stage::EnemyPlan>& plan);
    std::shared_ptr<enemy::Boss> createBossRomanesca();
    void createEnemyPart(const platform::geom::Point& point, const platform::geom::Point& hitPoint,
                         const platform::geom::Point& partPoint, double r, int32_t count, double size, double weight,
                         enemy::EnemyClassKind::Index kind);
    void createEnemyBlood(double r, const platform::geom::Point& point, const platform::geom::Point& partPoint,
                          enemy::EnemyClassKind::Index kind);

    // Removal: out of the list and out of the tree, telling the view first where the scene
    // registered the entity.
    void removeEnemy(const std::shared_ptr<enemy::Enemy>& enemy);
    void removeSubEnemy(const std::shared_ptr<enemy::SubEnemy>& subEnemy);
    void removeSighterEffect(const std::shared_ptr<effect::SighterEffect>& marker);
    void removeEnemyBlock(const std::shared_ptr<enemy::EnemyBlock>& block);
    void removeBoss(const std::shared_ptr<enemy::Boss>& boss);
    void removeEnemyPart(const std::shared_ptr<effect::EnemyPart>& part);
    void removeEnemyBlood(const std::shared_ptr<effect::EnemyBlood>& blood);
    void removeBullet(const std::shared_ptr<attack::Bullet>& bullet);
    void removeExplosion(const std::shared_ptr<attack::Explosion>& explosion);
    void removeEffectObject(const std::shared_ptr<effect::EffectObject>& effect);
    void removeComboEffectObject(const std::shared_ptr<effect::EffectObject>& caption);
    void removeTapEffectObject(const std::shared_ptr<effect::EffectObject>& effect);

    std::string toString() const override { return "[object BattleScene]"; }

    // False while the pause window is open.
    bool isPlaying = true;
    // Latched on for the rest of the battle: no more flying parts.
    bool lowQuality = false;
    // A frame-gap report from the view waits here for the frame's low-quality step.
    bool lowQualityRequest = false;
    double screenShakesReat = 0;
    bool tutorialFlag = false;
    std::shared_ptr<platform::random::MersenneTwister> mersenne;
    int32_t challengeListUpdateCount = 0;
    std::vector<std::shared_ptr<stage::EnemyPlan>> enemyPlanList;

    std::shared_ptr<system::GameOverClass> gameOver;
    std::shared_ptr<system::Combo> combo;
    std::shared_ptr<stage::EnemyCreate> enemyCreate;
    std::shared_ptr<enemy::EnemyNururi> enemyNururi;
    std::shared_ptr<attack::BulletFactory> bulletFactory;
    std::shared_ptr<attack::ExplosionFactory> explosionFactory;
    std::shared_ptr<ui::ShotButton> shotButton;
    std::shared_ptr<effect::Player> player;
    std::shared_ptr<attack::FlickAttack> flickAttack;
    // One entry per villager slot, in slot order: a post, or none.
    std::array<std::shared_ptr<tower::Tower>, 4> towerList;

    context::LoopVector<effect::EffectObject> effectList;
    context::LoopVecterTurn<effect::EffectObject> comboEffectList;
    context::LoopVector<effect::SighterEffect> sighterEffectList;
    context::LoopVector<effect::EffectObject> tapEffectList;
    context::LoopVector<attack::Bullet> bulletList;
    context::LoopVector<attack::Explosion> explosionList;
    context::LoopVector<enemy::Enemy> enemyList;
    context::LoopVector<enemy::SubEnemy> subEnemyList;
    context::LoopVector<enemy::EnemyBlock> enemyBlockList;
    context::LoopVector<enemy::Boss> bossList;
    context::LoopVector<effect::EnemyPart> enemyPartList;
    context::LoopVector<effect::EnemyBlood> enemyBloodList;

protected:
    // The two bullets of a release, made by the bullet factory.
    virtual std::shared_ptr<attack::Bullet> makePlayerBullet(double angle);
    virtual std::shared_ptr<attack::Bullet> makeFlickBullet(double angle, attack::FlickAttackKind::Index kind);

private:
    // The frame's steps that have more than a line; false from the spawn step ends the update.
    bool frameSpawn();
    void frameMoves();
    void frameSpawnRequests();
    void frameEffects();
    void frameAttackPass();
    void frameDeaths();
    void frameAttackEnds();
    void frameLifeCounts();
    void frameRemovals();
    void frameChallenges();
    void changeResultScene();
    // Registration by the scene: added to the tree first, then shown, given its view order, then
    // its AI is started and it is counted (unless the bean counted it already) and listed.
    std::shared_ptr<enemy::Enemy> addEnemy(const std::shared_ptr<enemy::Enemy>& enemy, bool counted = true);
    // A shot of an enemy or the boss, with its marker; none when the sub-enemy list is full.
    void addShot(const std::shared_ptr<enemy::SubEnemy>& shot);
    // The targeting's candidates, kept from post to post so that the frame allocates nothing.
    std::vector<std::shared_ptr<enemy::Enemy>> towerCandidateList;
    // The attack pass's lists, emptied for each attack and sized once for full target lists.
    std::vector<std::shared_ptr<enemy::HitAreaObject>> hitBlockList;
    std::vector<std::shared_ptr<enemy::HitAreaObject>> hitShotList;
    std::vector<std::shared_ptr<enemy::HitAreaObject>> hitBombList;
    std::vector<std::shared_ptr<enemy::HitAreaObject>> hitEnemyList;
    std::vector<std::shared_ptr<enemy::HitAreaObject>> hitBossList;
    std::vector<std::shared_ptr<enemy::HitAreaObject>> hitBodyList;
    // What the attack pass reads of each target list.
    TargetCircles blockCircles, subEnemyCircles, enemyCircles, bossCircles;
    bool inAttackPass = false;
    bool targetCirclesRead = false;

    BattleListPasses lists{*this};
    BattleRifle<BattleScene> rifle{*this};
    BattlePause<BattleScene> pause{*this};
};

}  // namespace sproutfall::scene::battle
