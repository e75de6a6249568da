#pragma once
// The upgrade record with its purchases and currency changes. The purchases do not test
// availability: the caller asks checkAvailability first.
#include <cstdint>

#include "sproutfall/scene/powerUp/data/VillageStateusPeek.h"

namespace sproutfall::scene::powerUp::data {

class VillageStatus : public VillageStateusPeek {
public:
    virtual bool raiseVillagerTrigger() = 0;
    virtual bool raiseVillagerRange() = 0;
    virtual bool raiseVillagerPower() = 0;
    virtual bool raisePlayerTargetting() = 0;
    virtual bool raisePlayerPenetration() = 0;
    virtual bool raisePlayerGrenade() = 0;
    virtual bool placeVillager(int32_t slot) = 0;
    virtual bool enableGrenade() = 0;
    virtual void decrementLiter(int32_t amount) = 0;
    virtual bool checkDecrementLiter(int32_t amount) const = 0;
    virtual bool addLiter(int32_t amount) = 0;
};

}  // namespace sproutfall::scene::powerUp::data
