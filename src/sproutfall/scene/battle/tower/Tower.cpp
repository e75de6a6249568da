#include "sproutfall/scene/battle/tower/Tower.h"

#include <numbers>
#include <stdexcept>
#include <string>

#include "lattix/core/handler/GearDispatcherKind.h"
#include "sproutfall/Resolver.h"
#include "sproutfall/feedback/FeedbackContainer.h"
#include "sproutfall/util/BattleConstant.h"

namespace sproutfall::scene::battle::tower {

using lattix::core::GearDispatcherKind;
using util::BattleConstant;

LATTIX_GEAR_META_TABLE(Tower, Entity, M::absorb("feedbackContainer", &Tower::feedbackContainer),
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run), &Tower::run))

Tower::Tower(TowerKind::Index kind, int32_t slot,
             const std::shared_ptr<powerUp::data::VillageStateusPeek>& villageStatus)
    : towerKind(kind),
      position(slot),
      villagerRangeLevel(villageStatus->getVillagerRangeLevel()),
      villagerTriggerLevel(villageStatus->getVillagerTriggerLevel()) {
    // The view holds this post: the post lets its view go when it is let go itself.
    gear.releaseTask([this] { towerViewOrder = nullptr; });
}

void Tower::run() {
    switch (position) {
        case 0: point.x = BattleConstant::TOWER_A_X; break;
        case 1: point.x = BattleConstant::TOWER_B_X; break;
        case 2: point.x = BattleConstant::TOWER_C_X; break;
        case 3: point.x = BattleConstant::TOWER_D_X; break;
        default: throw std::out_of_range("no villager slot " + std::to_string(position));
    }
    point.y = BattleConstant::PLAYER_POINT.y;
    clipweaveScale = 1;
    angle = -std::numbers::pi / 2;
    towerR = VILLAGER_INCIPIENCE_RANGE + VILLAGER_RANGE * villagerRangeLevel;
    reload = VILLAGER_INCIPIENCE_TRIGGER + VILLAGER_TRIGGER * villagerTriggerLevel;
    shotTime = reload - SHOT_TIME_MARGIN;
    logicClip = feedbackContainer->getLogicClipVo()->getLogicClip(Resolver::Tower);
    towerLogicClip = logicClip;
    for (size_t k = 0; k < angleFiveSplit.size(); ++k) angleFiveSplit[k] = (-std::numbers::pi / 5) * double(k + 1);
    stateKind = TowerStateKind::Neutral;
    animeKind = TowerAnimeKind::Neutral0;
    count = 0;
}

int32_t Tower::sectorOf(double angle_) const {
    // From the boundary nearest 0 on: the first one the angle is strictly above gives the sector,
    // so a boundary value falls into the sector on its left.
    for (size_t k = 0; k < angleFiveSplit.size(); ++k)
        if (angle_ > angleFiveSplit[k]) return int32_t(angleFiveSplit.size() - k);
    return 0;
}

void Tower::update() {
    --count;
    if (count <= 0) stateKind = TowerStateKind::Neutral;
    // An idle post faces straight up, except on the update its reload runs out, when it keeps
    // its shot pose.
    if (stateKind == TowerStateKind::Neutral && count <= -1)
        animeKind = TowerAnimeKind::Neutral0;
    else if (stateKind == TowerStateKind::ShotReady)
        animeKind = TowerAnimeKind::Index(TowerAnimeKind::NeutralM2 + sectorOf(angle));
    else if (stateKind == TowerStateKind::Shot)
        animeKind = TowerAnimeKind::Index(TowerAnimeKind::ShotM2 + sectorOf(angle));

    if (!isAnime || *isAnime != animeKind) {
        isAnime = animeKind;
        const std::string& section = TowerAnimeKind::type().entry(animeKind).name;
        towerViewOrder->callTowerAnime(section);
        logicClip->playhead.gotoSection(section);
    }
    logicClip->playhead.advanceFrame();
}

}  // namespace sproutfall::scene::battle::tower
