/*
 * Prices, checks and carries out the upgrade purchases paid for in liters. A purchase takes two
 * calls: checkAvailability weighs level, unlock, posts and balance without changing anything, then
 * the matching raise, place or enable method takes the price and changes the record. Prices are
 * computed from the current state on each call, so they climb as levels rise and posts fill. The
 * balance is changed through decrementLiter and addLiter, which work in 64 bits and clamp the
 * result.
 */
#include "sproutfall/scene/powerUp/data/VillageStatusImpl.h"

#include <algorithm>
#include <limits>

#include "lattix/util/Value.h"
#include "lattix/util/serial/SerialText.h"
#include "sproutfall/scene/powerUp/data/PowerUpRaiseCost.h"
#include "sproutfall/scene/powerUp/data/PowerUpRequest.h"

namespace sproutfall::scene::powerUp::data {

using C = PowerUpRaiseCost;

// Gives the post list its four empty entries; the other fields keep the initial values set in the
// header.
VillageStatusImpl::VillageStatusImpl() : villagerPlaced(POST_COUNT, false) {}

// Takes the values as given, with no range check. A post list shorter than POST_COUNT is accepted:
// isPlaced reads the absent slots as empty and placeVillager fills the list up.
VillageStatusImpl::VillageStatusImpl(int32_t playerPenetrationLevel_, int32_t playerTargettingLevel_,
                                     int32_t playerGrenadeLevel_, bool playerGrenadeEnabled_,
                                     int32_t villagerRangeLevel_, int32_t villagerTriggerLevel_,
                                     int32_t villagerPowerLevel_, std::vector<bool> villagerPlaced_,
                                     int32_t currentLiter_)
    : playerPenetrationLevel(playerPenetrationLevel_),
      playerTargettingLevel(playerTargettingLevel_),
      playerGrenadeLevel(playerGrenadeLevel_),
      playerGrenadeEnabled(playerGrenadeEnabled_),
      villagerRangeLevel(villagerRangeLevel_),
      villagerTriggerLevel(villagerTriggerLevel_),
      villagerPowerLevel(villagerPowerLevel_),
      villagerPlaced(std::move(villagerPlaced_)),
      currentLiter(currentLiter_) {}

// A raise costs the base price times the current level, so going from 1 to 2 costs one base price
// and from 2 to 3 costs two. The other raise prices follow the same rule.
int32_t VillageStatusImpl::getVillagerTriggerRaiseCost() const {
    return C::VILLAGER_TRIGGER_COST * villagerTriggerLevel;
}
int32_t VillageStatusImpl::getVillagerRangeRaiseCost() const { return C::VILLAGER_RANGE_COST * villagerRangeLevel; }
int32_t VillageStatusImpl::getVillagerPowerRaiseCost() const { return C::VILLAGER_POWER_COST * villagerPowerLevel; }
// Counts the villager about to be placed: the first costs one VILLAGER_SET_COST, the fourth costs
// four. Which slot is chosen makes no difference.
int32_t VillageStatusImpl::getVillagerPlacingCost() const { return C::VILLAGER_SET_COST * (placedCount() + 1); }
int32_t VillageStatusImpl::getPlayerTargettingRaiseCost() const {
    return C::PLAYER_TARGETTING_COST * playerTargettingLevel;
}
int32_t VillageStatusImpl::getPlayerPenetrationRaiseCost() const {
    return C::PLAYER_PENETRATION_COST * playerPenetrationLevel;
}
int32_t VillageStatusImpl::getPlayerGrenadeRaiseCost() const { return C::PLAYER_GRENADE_COST * playerGrenadeLevel; }
int32_t VillageStatusImpl::getPlayerGrenadeEnableCost() const { return C::PLAYER_GRENADE_SET_COST; }

int32_t VillageStatusImpl::placedCount() const {
    return int32_t(std::count(villagerPlaced.begin(), villagerPlaced.end(), true));
}

// A slot outside the list, negative or past its end, counts as empty instead of being read.
bool VillageStatusImpl::isPlaced(int32_t slot) const {
    return slot >= 0 && size_t(slot) < villagerPlaced.size() && villagerPlaced[size_t(slot)];
}

bool VillageStatusImpl::checkAvailability(const lattix::util::EnumValue& request) const {
    // An index has a meaning only within its own type, so a value of another enum type is turned
    // down before the switch.
    if (&request.type() != &PowerUpRequest::type()) return false;
    const bool anyPlaced = placedCount() > 0;
    // A price equal to the balance is affordable and leaves 0.
    auto affordable = [this](int32_t price) { return price <= currentLiter; };
    switch (request.index()) {
        // Strictly below MAX_LEVEL: the last purchase brings a level up to MAX_LEVEL, and from
        // there it is no longer offered.
        case PowerUpRequest::PlayerPenetration:
            return playerPenetrationLevel < C::MAX_LEVEL && affordable(getPlayerPenetrationRaiseCost());
        case PowerUpRequest::PlayerTargetting:
            return playerTargettingLevel < C::MAX_LEVEL && affordable(getPlayerTargettingRaiseCost());
        // The grenade upgrade and the unlock exclude each other: the first needs the grenade
        // unlocked, the second needs it still locked.
        case PowerUpRequest::PlayerGranade:
            return playerGrenadeLevel < C::MAX_LEVEL && affordable(getPlayerGrenadeRaiseCost()) && playerGrenadeEnabled;
        case PowerUpRequest::EnableGranade: return !playerGrenadeEnabled && affordable(getPlayerGrenadeEnableCost());
        // The three villager upgrades are open only once at least one post is filled.
        case PowerUpRequest::VillagerRange:
            return villagerRangeLevel < C::MAX_LEVEL && affordable(getVillagerRangeRaiseCost()) && anyPlaced;
        case PowerUpRequest::VillagerTrigger:
            return villagerTriggerLevel < C::MAX_LEVEL && affordable(getVillagerTriggerRaiseCost()) && anyPlaced;
        case PowerUpRequest::VillagerPower:
            return villagerPowerLevel < C::MAX_LEVEL && affordable(getVillagerPowerRaiseCost()) && anyPlaced;
        case PowerUpRequest::SetVillager: {
            // The kind is tested before asInt reads the value, so a parameter that is no integer
            // makes the request unavailable.
            const lattix::util::Value& slot = request.param(0);
            // Only the four posts exist.
            if (!slot.isInt() || slot.asInt() < 0 || slot.asInt() >= POST_COUNT) return false;
            return !isPlaced(slot.asInt()) && affordable(getVillagerPlacingCost());
        }
        default: return false;
    }
}

// Each candidate is tested against the full balance, so the purchases counted may not be payable
// together: two upgrades at 100 with a balance of 100 count as 2.
int32_t VillageStatusImpl::checkAndCountNotice() const {
    int32_t count = 0;
    // Walks the enumerators by number, so their order matters: one inserted between
    // PlayerPenetration and VillagerPower joins the count.
    for (int i = PowerUpRequest::PlayerPenetration; i <= PowerUpRequest::VillagerPower; ++i)
        count += checkAvailability(PowerUpRequest::of(PowerUpRequest::Index(i))) ? 1 : 0;
    // The empty posts share one price, so the first available one settles the answer for the rest.
    for (int32_t slot = 0; slot < POST_COUNT; ++slot) {
        if (checkAvailability(PowerUpRequest::setVillager(slot))) {
            ++count;
            break;
        }
    }
    return count;
}

// Shared step of the six raises. The price comes by value, computed before the level moves: from
// level 2 the player pays twice the base price and ends at level 3. Neither level nor balance is
// tested, so the result is true in all cases.
bool VillageStatusImpl::raise(int32_t& level, int32_t price) {
    decrementLiter(price);
    ++level;
    return true;
}

bool VillageStatusImpl::raiseVillagerTrigger() { return raise(villagerTriggerLevel, getVillagerTriggerRaiseCost()); }
bool VillageStatusImpl::raiseVillagerRange() { return raise(villagerRangeLevel, getVillagerRangeRaiseCost()); }
bool VillageStatusImpl::raiseVillagerPower() { return raise(villagerPowerLevel, getVillagerPowerRaiseCost()); }
bool VillageStatusImpl::raisePlayerTargetting() { return raise(playerTargettingLevel, getPlayerTargettingRaiseCost()); }
bool VillageStatusImpl::raisePlayerPenetration() {
    return raise(playerPenetrationLevel, getPlayerPenetrationRaiseCost());
}
bool VillageStatusImpl::raisePlayerGrenade() { return raise(playerGrenadeLevel, getPlayerGrenadeRaiseCost()); }

bool VillageStatusImpl::placeVillager(int32_t slot) {
    if (slot < 0 || slot >= POST_COUNT) return false;
    // The price is taken before the slot is marked, as placedCount would otherwise include the new
    // villager: with one post filled the second costs 2 base prices, not 3.
    decrementLiter(getVillagerPlacingCost());
    // The list can hold fewer than four entries, and writing past the end of the vector would be
    // undefined.
    if (villagerPlaced.size() < size_t(POST_COUNT)) villagerPlaced.resize(POST_COUNT, false);
    villagerPlaced[size_t(slot)] = true;
    return true;
}

bool VillageStatusImpl::enableGrenade() {
    // A second unlock returns false and costs nothing.
    if (playerGrenadeEnabled) return false;
    playerGrenadeEnabled = true;
    decrementLiter(getPlayerGrenadeEnableCost());
    return true;
}

// Balances are computed wide and kept inside the integer range, so no amount can wrap round.
static int32_t narrowed(int64_t v) {
    return int32_t(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Does not stop at zero: taking 50 from 30 leaves -20. checkDecrementLiter tells beforehand
// whether an amount is covered.
void VillageStatusImpl::decrementLiter(int32_t amount) { currentLiter = narrowed(int64_t(currentLiter) - amount); }

bool VillageStatusImpl::checkDecrementLiter(int32_t amount) const { return int64_t(currentLiter) - amount >= 0; }

bool VillageStatusImpl::addLiter(int32_t amount) {
    // The cap comes before the narrowing: 999990 plus 50 becomes 999999 and the excess is dropped.
    // The result is true even then.
    currentLiter = narrowed(std::min<int64_t>(int64_t(currentLiter) + amount, MAX_LITER));
    return true;
}

// Ties each field to its name in the record; a field added to the class needs its entry here to be
// part of it.
LATTIX_RECORD_TABLE(VillageStatusImpl, lattix::util::serial::Record,
                    F::field("playerPenetrationLevel", &VillageStatusImpl::playerPenetrationLevel),
                    F::field("playerTargettingLevel", &VillageStatusImpl::playerTargettingLevel),
                    F::field("playerGrenadeLevel", &VillageStatusImpl::playerGrenadeLevel),
                    F::field("playerGrenadeEnabled", &VillageStatusImpl::playerGrenadeEnabled),
                    F::field("villagerRangeLevel", &VillageStatusImpl::villagerRangeLevel),
                    F::field("villagerTriggerLevel", &VillageStatusImpl::villagerTriggerLevel),
                    F::field("villagerPowerLevel", &VillageStatusImpl::villagerPowerLevel),
                    F::field("villagerPlaced", &VillageStatusImpl::villagerPlaced),
                    F::field("currentLiter", &VillageStatusImpl::currentLiter))

}  // namespace sproutfall::scene::powerUp::data
