#pragma once
// The one interface through which battle logic talks to the battle picture. Logic registers each
// thing to be drawn once, with the thing itself as a read-only peek; the view keeps one record per
// peek and reads it in every draw after the logic update. A remove names its record by the peek
// given to the add, and logic issues each remove once. What comes back is only the eight
// per-entity view orders and the screenshot; the view reaches the logic only through battle
// inputs on Hook (BattleSceneInput).
//
// The view also watches the frame gap: in its input update it compares the runtime's clock with
// its previous input update and raises BattleSceneInput::LowQuality when more than 200 ms have
// passed; it forgets its previous reading while the pause window is shown, so the first frame
// after a pause never counts. The logic decides whether the stage switches and then calls
// switchLowQuality; it reads no clock itself, so a replay takes the same branch.
#include <memory>

#include "platform/geom/Point.h"
#include "sproutfall/context/ViewSceneKind.h"
#include "sproutfall/scene/battle/system/TimeCountViewPattern.h"

namespace platform::image {
class BitmapData;
}

namespace sproutfall::scene::battle {
namespace attack {
class Bullet;
class BulletSetup;
class BulletViewPeek;
class ExplosionSetup;
class ExplosionViewPeek;
class FlickAttack;
class FlickAttackPeek;
class FlickAttackViewOrder;
class LineOfFire;
class LineOfFirePeek;
}  // namespace attack
namespace effect {
class BattleStartAnimePeek;
class ComboEffect;
class CutinAnime;
class CutinAnimePeek;
class EffectObject;
class EffectPeek;
class EnemyBlood;
class EnemyBloodPeek;
class EnemyPart;
class EnemyPartPeek;
class Player;
class PlayerPeek;
class PlayerViewOrder;
class SighterEffect;
class SighterEffectPeek;
}  // namespace effect
namespace enemy {
class Boss;
class BossPeek;
class BossViewOrder;
class Enemy;
class EnemyBlock;
class EnemyBlockPeek;
class EnemyBlockViewOrder;
class EnemyPeek;
class EnemyViewOrder;
class SubEnemy;
class SubEnemyPeek;
class SubEnemyViewOrder;
class TutorialEnemy;
class TutorialEnemyPeek;
}  // namespace enemy
namespace system {
class TimeCountPeek;
class TimeCountViewOrder;
}  // namespace system
namespace tower {
class Tower;
class TowerPeek;
class TowerViewOrder;
}  // namespace tower
namespace ui {
class BossGauge;
class BossGaugePeek;
class ShotButton;
class ShotButtonPeek;
}  // namespace ui

class BattleSceneViewOrder : public virtual context::ViewSceneOrder {
public:
    template <typename T>
    using Ptr = std::shared_ptr<T>;

    // The battle switched to low quality for good (no more flying parts); told on every frame
    // that asks for it.
    virtual void switchLowQuality() = 0;
    // Moves the shaken layer (the whole field under the HUD) to the offset from its resting place.
    virtual void screenShakesView(const platform::geom::Point& offset) = 0;
    // An endless stage began a spawn pause; a notice only.
    virtual void saveGroundView() = 0;
    virtual void removeTutorialEnemy(const Ptr<enemy::TutorialEnemyPeek>& peek) = 0;
    virtual void removeTutorialEffect(const Ptr<effect::EffectPeek>& peek) = 0;
    virtual void removeTapEffect(const Ptr<effect::EffectPeek>& peek) = 0;
    virtual void removeSubEnemy(const Ptr<enemy::SubEnemyPeek>& peek) = 0;
    virtual void removeStartAnime(const Ptr<effect::BattleStartAnimePeek>& peek) = 0;
    virtual void removeSighterEffect(const Ptr<effect::SighterEffectPeek>& peek) = 0;
    virtual void removeRifleEffect(const Ptr<effect::EffectPeek>& peek) = 0;
    virtual void removeExplosion(const Ptr<attack::ExplosionViewPeek>& peek) = 0;
    virtual void removeEventEffect(const Ptr<effect::EffectPeek>& peek) = 0;
    // A landed part stays visible on the ground after its remove.
    virtual void removeEnemyPart(const Ptr<effect::EnemyPartPeek>& peek) = 0;
    // A stain stays on the ground for the rest of the battle; its remove changes nothing on screen.
    virtual void removeEnemyBlood(const Ptr<effect::EnemyBloodPeek>& peek) = 0;
    virtual void removeEnemyBlock(const Ptr<enemy::EnemyBlockPeek>& peek) = 0;
    virtual void removeEnemy(const Ptr<enemy::EnemyPeek>& peek) = 0;
    virtual void removeEffect(const Ptr<effect::EffectPeek>& peek) = 0;
    virtual void removeCutinAnime(const Ptr<effect::CutinAnimePeek>& peek) = 0;
    virtual void removeComboEffect(const Ptr<effect::EffectPeek>& peek) = 0;
    virtual void removeBullet(const Ptr<attack::BulletViewPeek>& peek) = 0;
    virtual void removeBoss(const Ptr<enemy::BossPeek>& peek) = 0;
    // Shows or hides the pause window, whose buttons raise QuitGame, Resume and PauseShare.
    virtual void changePauseWindowVisible(bool visible) = 0;
    // The current battle picture without the pause window, the pause button, the touch layer and
    // the result overlays, 450 pixels wide with the height in proportion.
    virtual std::shared_ptr<platform::image::BitmapData> captureScreenshot() = 0;
    virtual void addTutorialEnemy(const Ptr<enemy::TutorialEnemyPeek>& peek,
                                  const Ptr<enemy::TutorialEnemy>& enemy) = 0;
    virtual void addTutorialEffect(const Ptr<effect::EffectPeek>& peek, const Ptr<effect::EffectObject>& effect) = 0;
    virtual Ptr<tower::TowerViewOrder> addTower(const Ptr<tower::TowerPeek>& peek, const Ptr<tower::Tower>& tower) = 0;
    virtual Ptr<system::TimeCountViewOrder> addTimeCount(const Ptr<system::TimeCountPeek>& peek,
                                                         system::TimeCountViewPattern::Index pattern) = 0;
    virtual void addTapEffect(const Ptr<effect::EffectPeek>& peek, const Ptr<effect::EffectObject>& effect) = 0;
    virtual Ptr<enemy::SubEnemyViewOrder> addSubEnemy(const Ptr<enemy::SubEnemyPeek>& peek,
                                                      const Ptr<enemy::SubEnemy>& subEnemy) = 0;
    virtual void addStartAnime(const Ptr<effect::BattleStartAnimePeek>& peek) = 0;
    virtual void addSighterEffect(const Ptr<effect::SighterEffectPeek>& peek,
                                  const Ptr<effect::SighterEffect>& marker) = 0;
    virtual void addShotButton(const Ptr<ui::ShotButtonPeek>& peek, const Ptr<ui::ShotButton>& button) = 0;
    virtual void addRifleEffect(const Ptr<effect::EffectPeek>& peek, const Ptr<effect::EffectObject>& effect) = 0;
    virtual Ptr<effect::PlayerViewOrder> addPlayer(const Ptr<effect::PlayerPeek>& peek,
                                                   const Ptr<effect::Player>& player) = 0;
    virtual void addLineOfFire(const Ptr<attack::LineOfFirePeek>& peek, const Ptr<attack::LineOfFire>& lineOfFire) = 0;
    virtual Ptr<attack::FlickAttackViewOrder> addFlickAttack(const Ptr<attack::FlickAttackPeek>& peek,
                                                             const Ptr<attack::FlickAttack>& flick) = 0;
    virtual void addExplosion(const Ptr<attack::ExplosionViewPeek>& peek, const Ptr<attack::ExplosionSetup>& setup) = 0;
    virtual void addEventEffect(const Ptr<effect::EffectPeek>& peek, const Ptr<effect::EffectObject>& effect) = 0;
    virtual void addEnemyPart(const Ptr<effect::EnemyPartPeek>& peek, const Ptr<effect::EnemyPart>& part) = 0;
    // The stain lies on the ground from this call on.
    virtual void addEnemyBlood(const Ptr<effect::EnemyBloodPeek>& peek, const Ptr<effect::EnemyBlood>& blood) = 0;
    virtual Ptr<enemy::EnemyBlockViewOrder> addEnemyBlock(const Ptr<enemy::EnemyBlockPeek>& peek,
                                                          const Ptr<enemy::EnemyBlock>& block) = 0;
    virtual Ptr<enemy::EnemyViewOrder> addEnemy(const Ptr<enemy::EnemyPeek>& peek, const Ptr<enemy::Enemy>& enemy) = 0;
    virtual void addEffect(const Ptr<effect::EffectPeek>& peek, const Ptr<effect::EffectObject>& effect) = 0;
    virtual void addCutinAnime(const Ptr<effect::CutinAnimePeek>& peek, const Ptr<effect::CutinAnime>& cutin) = 0;
    virtual void addComboEffect(const Ptr<effect::EffectPeek>& peek, const Ptr<effect::ComboEffect>& caption) = 0;
    virtual void addBullet(const Ptr<attack::BulletViewPeek>& peek, const Ptr<attack::BulletSetup>& setup) = 0;
    virtual void addBossGauge(const Ptr<ui::BossGaugePeek>& peek, const Ptr<ui::BossGauge>& gauge) = 0;
    virtual Ptr<enemy::BossViewOrder> addBoss(const Ptr<enemy::BossPeek>& peek, const Ptr<enemy::Boss>& boss) = 0;
};

}  // namespace sproutfall::scene::battle
