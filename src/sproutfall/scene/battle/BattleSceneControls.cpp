// The battle scene's input, pause and share: the touch state, the rifle shot and the grenade
// throw of a release, the pause window's buttons and the pause share.
#include "sproutfall/scene/battle/BattleScene.h"

#include "sproutfall/Resolver.h"
#include "sproutfall/extensions/ShareManager.h"
#include "sproutfall/mission/SelectStageUtil.h"
#include "sproutfall/scene/battle/BattleSceneViewOrder.h"
#include "sproutfall/scene/battle/attack/Bullet.h"
#include "sproutfall/scene/battle/attack/BulletFactory.h"
#include "sproutfall/scene/battle/attack/FlickAttack.h"
#include "sproutfall/scene/battle/attack/FlickResult.h"
#include "sproutfall/scene/battle/attack/LineOfFire.h"
#include "sproutfall/scene/battle/effect/BattleStartAnime.h"
#include "sproutfall/scene/battle/effect/CutinAnime.h"
#include "sproutfall/scene/battle/effect/Player.h"
#include "sproutfall/scene/challenge/date/ChallengeList2.h"
#include "sproutfall/scene/challenge/date/ChallengeNumberKind2.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"
#include "sproutfall/util/SeKind.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::scene::battle {

using attack::Bullet;
using challenge::date::ChallengeNumberKind2;
using platform::geom::Point;
using stageSelect::SelectStage;
using util::SeKind;

void BattleScene::inputMouseDown(const Point& point) {
    if (!isPlaying || cutinAnimeScene) return;
    rifle.press(point);
    flickAttack->mouseDown_handler(point);
}

void BattleScene::inputMouseDrag(const Point& point) {
    if (!isPlaying || cutinAnimeScene || startAnimeScene) return;
    mousePoint = point;
}

void BattleScene::inputMouseUp() {
    if (!isPlaying || cutinAnimeScene) return;
    rifle.release();
    if (startAnimeScene) return;
    const lattix::util::EnumValue flick = flickAttack->mouseUp_handler(mousePoint);
    if (flick.index() == attack::FlickResult::Active)
        inputMouseUp_flick(attack::FlickResult::angleOf(flick));
    else
        inputMouseUp_shot();
}

void BattleScene::inputMouseUp_shot() {
    rifle.shoot([this](double angle) { return makePlayerBullet(angle); });
}

void BattleScene::inputMouseUp_flick(double angle) {
    createBullet(makeFlickBullet(angle, attack::FlickAttackKind::StunGrenade));
    lineOfFire->flickAttackStart();
    player->callFlickAttack();
    flickAttack->decrementFlickAttack();
    // A flag counter: the value does not matter.
    challengeListPeek->setNumber(ChallengeNumberKind2::of(ChallengeNumberKind2::FirstGrenadeFlag), 0);
}

std::shared_ptr<Bullet> BattleScene::makePlayerBullet(double angle) { return bulletFactory->createPlayerBullet(angle); }

std::shared_ptr<Bullet> BattleScene::makeFlickBullet(double angle, attack::FlickAttackKind::Index kind) {
    return bulletFactory->createFlickBullet(angle, kind);
}

void BattleScene::battlePause() {
    if (startAnimeScene) {
        // Ended as if touched.
        auto anime = startAnime;
        anime->update(true);
    }
    if (cutinAnimeScene) {
        auto cutin = cutinAnime;
        cutin->forceDelete();
    }
    pause.open();
}

void BattleScene::battleResume() { pause.close(); }

void BattleScene::battleQuitGame() {
    // A picture kept for sharing (the boss's death, a last bomb) belongs to this battle only.
    shareManager->clear();
    pause.quit();
}

std::string BattleScene::pauseShareMessage(const lattix::util::EnumValue& stage) {
    std::string head;
    switch (SelectStage::indexOf(stage)) {
        case SelectStage::StageEndless: head = "「エンドレスステージ」"; break;
        case SelectStage::StageEndless2: head = "「エンドレスステージ2」"; break;
        default: {
            const std::string& name = mission::SelectStageUtil::getStageName(stage);
            const int32_t number = mission::SelectStageUtil::getStageNumber(stage);
            // The extra stages are numbered on from the normal ones; they call themselves 1 to 5.
            head = mission::SelectStageUtil::isExStage(stage) ? "EXステージ" + std::to_string(number - 20)
                                                              : "ステージ" + std::to_string(number);
            head += "「" + name + "」";
        }
    }
    return head + "攻略中 " + Resolver::TweetUrl + " #スプラウトフォール #ミレルーン";
}

void BattleScene::pauseShare() {
    shareManager->setMessage(pauseShareMessage(selectStage));
    soundManager->seRequest(SeKind::of(SeKind::Button01));
    // A picture already kept by the boss's death or a last bomb is shared instead.
    if (!shareManager->existImage()) shareManager->setImage(viewSceneOrder->captureScreenshot());
    shareManager->share();
    shareManager->clear();
}

}  // namespace sproutfall::scene::battle
