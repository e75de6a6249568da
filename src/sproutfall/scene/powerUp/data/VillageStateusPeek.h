#pragma once
// The upgrade record as the screens' views read it: prices, availability and the fields.
#include <cstdint>
#include <vector>

#include "lattix/util/EnumValue.h"

namespace sproutfall::scene::powerUp::data {

class VillageStateusPeek {
public:
    virtual ~VillageStateusPeek() = default;
    virtual int32_t getVillagerTriggerRaiseCost() const = 0;
    virtual int32_t getVillagerRangeRaiseCost() const = 0;
    virtual int32_t getVillagerPowerRaiseCost() const = 0;
    virtual int32_t getVillagerPlacingCost() const = 0;
    virtual int32_t getPlayerTargettingRaiseCost() const = 0;
    virtual int32_t getPlayerPenetrationRaiseCost() const = 0;
    virtual int32_t getPlayerGrenadeRaiseCost() const = 0;
    virtual int32_t getPlayerGrenadeEnableCost() const = 0;
    // Whether a purchase (a PowerUpRequest) is possible now.
    virtual bool checkAvailability(const lattix::util::EnumValue& request) const = 0;
    // How many purchases are possible now; the four posts count once together.
    virtual int32_t checkAndCountNotice() const = 0;

    virtual int32_t getPlayerPenetrationLevel() const = 0;
    virtual int32_t getPlayerTargettingLevel() const = 0;
    virtual int32_t getPlayerGrenadeLevel() const = 0;
    virtual bool getPlayerGrenadeEnabled() const = 0;
    virtual int32_t getVillagerRangeLevel() const = 0;
    virtual int32_t getVillagerTriggerLevel() const = 0;
    virtual int32_t getVillagerPowerLevel() const = 0;
    virtual const std::vector<bool>& getVillagerPlaced() const = 0;
    virtual int32_t getCurrentLiter() const = 0;
};

}  // namespace sproutfall::scene::powerUp::data
