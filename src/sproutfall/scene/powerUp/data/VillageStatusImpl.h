/*
 * Keeps the purchase state in plain fields behind two interfaces: one const, for reading prices,
 * levels and availability, and one that adds the calls which spend or add liters. The getters
 * return the fields directly, while prices and purchases are worked out in the source file from
 * those same fields. Through the Record base the live object is also the one described for
 * serialising, so there is no second copy to keep in step.
 */
#pragma once
// What the player has bought with the currency (liters): the player's and the villagers'
// upgrade levels, the grenade unlock, the four villager posts, and the balance itself.
#include <cstdint>
#include <vector>

#include "lattix/util/serial/Record.h"
#include "sproutfall/scene/powerUp/data/VillageStatus.h"

namespace sproutfall::scene::powerUp::data {

class VillageStatusImpl : public VillageStatus, public lattix::util::serial::Record {
    LATTIX_RECORD(VillageStatusImpl)
public:
    static constexpr const char* kQualifiedName = "sproutfall.scene.powerUp.data.VillageStatusImpl";
    // Upper limit that addLiter holds the balance to; the constructors and decrementLiter do not
    // apply it.
    static constexpr int32_t MAX_LITER = 999999;
    // Valid slots run from 0 to POST_COUNT - 1, so 0 to 3.
    static constexpr int POST_COUNT = 4;

    // The record of a new save: every level 1, grenade locked, no villager, no currency.
    VillageStatusImpl();
    VillageStatusImpl(int32_t playerPenetrationLevel, int32_t playerTargettingLevel, int32_t playerGrenadeLevel,
                      bool playerGrenadeEnabled, int32_t villagerRangeLevel, int32_t villagerTriggerLevel,
                      int32_t villagerPowerLevel, std::vector<bool> villagerPlaced, int32_t currentLiter);

    // Levels start at 1, not 0, because a raise costs the base price times the level: at level 0
    // the next raise would be free.
    int32_t playerPenetrationLevel = 1;
    int32_t playerTargettingLevel = 1;
    int32_t playerGrenadeLevel = 1;
    bool playerGrenadeEnabled = false;
    // The villager levels are held once for all posts, not per villager.
    int32_t villagerRangeLevel = 1;
    int32_t villagerTriggerLevel = 1;
    int32_t villagerPowerLevel = 1;
    // Indexed by slot, true where a villager stands. The second constructor can leave it at
    // another length than POST_COUNT.
    std::vector<bool> villagerPlaced;
    // Signed, since decrementLiter can take it below zero.
    int32_t currentLiter = 0;

    // VillageStateusPeek
    int32_t getVillagerTriggerRaiseCost() const override;
    int32_t getVillagerRangeRaiseCost() const override;
    int32_t getVillagerPowerRaiseCost() const override;
    int32_t getVillagerPlacingCost() const override;
    int32_t getPlayerTargettingRaiseCost() const override;
    int32_t getPlayerPenetrationRaiseCost() const override;
    int32_t getPlayerGrenadeRaiseCost() const override;
    int32_t getPlayerGrenadeEnableCost() const override;
    bool checkAvailability(const lattix::util::EnumValue& request) const override;
    int32_t checkAndCountNotice() const override;
    int32_t getPlayerPenetrationLevel() const override { return playerPenetrationLevel; }
    int32_t getPlayerTargettingLevel() const override { return playerTargettingLevel; }
    int32_t getPlayerGrenadeLevel() const override { return playerGrenadeLevel; }
    bool getPlayerGrenadeEnabled() const override { return playerGrenadeEnabled; }
    int32_t getVillagerRangeLevel() const override { return villagerRangeLevel; }
    int32_t getVillagerTriggerLevel() const override { return villagerTriggerLevel; }
    int32_t getVillagerPowerLevel() const override { return villagerPowerLevel; }
    // Refers to the live list: later placements show through it, and it is valid only as long as
    // this object.
    const std::vector<bool>& getVillagerPlaced() const override { return villagerPlaced; }
    int32_t getCurrentLiter() const override { return currentLiter; }

    // VillageStatus
    bool raiseVillagerTrigger() override;
    bool raiseVillagerRange() override;
    bool raiseVillagerPower() override;
    bool raisePlayerTargetting() override;
    bool raisePlayerPenetration() override;
    bool raisePlayerGrenade() override;
    bool placeVillager(int32_t slot) override;
    bool enableGrenade() override;
    void decrementLiter(int32_t amount) override;
    bool checkDecrementLiter(int32_t amount) const override;
    bool addLiter(int32_t amount) override;

private:
    int32_t placedCount() const;
    bool isPlaced(int32_t slot) const;
    // The level must be one of the fields above, as it is changed in place.
    bool raise(int32_t& level, int32_t price);
};

}  // namespace sproutfall::scene::powerUp::data
