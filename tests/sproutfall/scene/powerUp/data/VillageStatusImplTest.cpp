/*
 * Checks the rules of the village state on plain values, with no scene, view or save involved. A
 * price follows from the current level, or for a placing from the number of villagers already
 * placed, and a purchase charges that price before it moves the state on. Availability answers for
 * one request at a time, while the notice count sums up what can be bought. Each test builds its
 * own states, so the tests share nothing and can run in any order.
 */
#include <gtest/gtest.h>

#include "sproutfall/scene/powerUp/data/PowerUpRequest.h"
#include "sproutfall/scene/powerUp/data/VillageStatusImpl.h"

using sproutfall::scene::powerUp::data::PowerUpRequest;
using sproutfall::scene::powerUp::data::VillageStatusImpl;
using R = PowerUpRequest;

namespace {

// Everything else keeps its default: levels at 1, the grenade locked and all four posts empty. The
// expected values below build on that.
VillageStatusImpl withLiter(int32_t liter) {
    VillageStatusImpl v;
    v.currentLiter = liter;
    return v;
}

TEST(VillageStatusImplTest, PricesFollowTheCurrentLevels) {
    struct Case {
        const char* what;
        // Pointers to members let one loop pair each price function with the level it depends on.
        int32_t (VillageStatusImpl::*price)() const;
        int32_t VillageStatusImpl::*level;
        int32_t perLevel;
    };
    const Case cases[] = {
        {"penetration", &VillageStatusImpl::getPlayerPenetrationRaiseCost, &VillageStatusImpl::playerPenetrationLevel,
         1000},
        {"targeting", &VillageStatusImpl::getPlayerTargettingRaiseCost, &VillageStatusImpl::playerTargettingLevel, 600},
        {"grenade", &VillageStatusImpl::getPlayerGrenadeRaiseCost, &VillageStatusImpl::playerGrenadeLevel, 200},
        {"range", &VillageStatusImpl::getVillagerRangeRaiseCost, &VillageStatusImpl::villagerRangeLevel, 200},
        {"trigger", &VillageStatusImpl::getVillagerTriggerRaiseCost, &VillageStatusImpl::villagerTriggerLevel, 300},
        {"power", &VillageStatusImpl::getVillagerPowerRaiseCost, &VillageStatusImpl::villagerPowerLevel, 400},
    };
    for (const Case& c : cases) {
        // Level 5 is the top, so 1 to 4 are the levels a raise can start from. Targeting at level
        // 3, for example, costs 600 * 3 = 1800.
        for (int32_t level = 1; level <= 4; ++level) {
            VillageStatusImpl v;
            // A fresh state for each step keeps the other levels at 1. A price that read the wrong
            // level would fail from level 2 on.
            v.*c.level = level;
            EXPECT_EQ((v.*c.price)(), c.perLevel * level) << c.what << " at level " << level;
        }
    }
    EXPECT_EQ(VillageStatusImpl().getPlayerGrenadeEnableCost(), 100);
}

TEST(VillageStatusImplTest, AvailabilityAndNoticeCounts) {
    struct Case {
        const char* what;
        VillageStatusImpl status;
        std::vector<lattix::util::EnumValue> available;
        int32_t notices;
    };
    // 800 is exactly the price of a second villager. It also covers each raise at level 1 except
    // penetration at 1000, which is why that one is missing from the expected list.
    auto placedOnPost2 = [] {
        VillageStatusImpl v = withLiter(800);
        v.villagerPlaced[2] = true;
        return v;
    }();
    // The currency is at its maximum, so that only the levels, the unlocked grenade and the full
    // posts can be what refuses a purchase.
    auto allAtFive = [] {
        VillageStatusImpl v(5, 5, 5, true, 5, 5, 5, {true, true, true, true}, 999999);
        return v;
    }();
    // 200 pays for the grenade raise. It would pay for the range raise too, but that needs a
    // placed villager.
    auto grenadeUnlocked = [] {
        VillageStatusImpl v = withLiter(200);
        v.playerGrenadeEnabled = true;
        return v;
    }();
    // The notice count is not the length of the list: free posts count once together. With 800 and
    // post 2 taken, eight requests are available, but the three posts make one notice, so 5 + 1 =
    // 6.
    const Case cases[] = {
        {"nothing with 0", withLiter(0), {}, 0},
        {"exactly 100 unlocks the grenade only", withLiter(100), {R::of(R::EnableGranade)}, 1},
        {"400 places a villager on any post",
         withLiter(400),
         {R::of(R::EnableGranade), R::setVillager(0), R::setVillager(1), R::setVillager(2), R::setVillager(3)},
         2},
        {"a placed villager opens the villager raises",
         placedOnPost2,
         {R::of(R::PlayerTargetting), R::of(R::EnableGranade), R::of(R::VillagerRange), R::of(R::VillagerTrigger),
          R::of(R::VillagerPower), R::setVillager(0), R::setVillager(1), R::setVillager(3)},
         6},
        {"an unlocked grenade can be raised", grenadeUnlocked, {R::of(R::PlayerGranade)}, 1},
        {"level 5 ends every raise", allAtFive, {}, 0},
    };
    // Every case is asked about all of these, so a request that is wrongly allowed fails as surely
    // as one that is wrongly refused.
    const std::vector<lattix::util::EnumValue> all = {
        R::of(R::PlayerPenetration), R::of(R::PlayerTargetting), R::of(R::PlayerGranade), R::of(R::EnableGranade),
        R::of(R::VillagerRange),     R::of(R::VillagerTrigger),  R::of(R::VillagerPower), R::setVillager(0),
        R::setVillager(1),           R::setVillager(2),          R::setVillager(3)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& request : all) {
            const bool expected = std::find(c.available.begin(), c.available.end(), request) != c.available.end();
            EXPECT_EQ(c.status.checkAvailability(request), expected) << request.toString();
        }
        EXPECT_EQ(c.status.checkAndCountNotice(), c.notices);
    }
    // Posts run from 0 to 3. The large sum rules out the price as the reason.
    EXPECT_FALSE(withLiter(999999).checkAvailability(R::setVillager(4)));
}

TEST(VillageStatusImplTest, PurchasesChargeThePriceAtTheCurrentLevel) {
    VillageStatusImpl v = withLiter(10000);
    // The charge is the price at level 3, 600 * 3 = 1800. Raising the level before charging would
    // take 2400.
    v.playerTargettingLevel = 3;
    EXPECT_TRUE(v.raisePlayerTargetting());
    EXPECT_EQ(v.playerTargettingLevel, 4);
    EXPECT_EQ(v.currentLiter, 10000 - 1800);

    VillageStatusImpl p = withLiter(10000);
    for (int i = 0; i < 4; ++i) p.raisePlayerPenetration();
    EXPECT_EQ(p.playerPenetrationLevel, 5);
    EXPECT_EQ(p.currentLiter, 0);  // 1000 + 2000 + 3000 + 4000

    VillageStatusImpl g = withLiter(150);
    EXPECT_TRUE(g.enableGrenade());
    // A second unlock is refused and takes nothing, so 150 - 100 = 50 remains.
    EXPECT_FALSE(g.enableGrenade());
    EXPECT_EQ(g.currentLiter, 50);
}

TEST(VillageStatusImplTest, PlacingCostsByTheVillagersAlreadyPlaced) {
    // Exactly enough for all four posts. They are filled out of order to show that the price
    // depends on how many are placed, not on which.
    VillageStatusImpl v = withLiter(4000);
    EXPECT_TRUE(v.placeVillager(2));
    EXPECT_EQ(v.getVillagerPlacingCost(), 800);
    EXPECT_TRUE(v.placeVillager(0));
    EXPECT_TRUE(v.placeVillager(3));
    EXPECT_TRUE(v.placeVillager(1));
    EXPECT_EQ(v.currentLiter, 0);  // 400 * (1 + 2 + 3 + 4)
    EXPECT_EQ(v.villagerPlaced, std::vector<bool>(4, true));

    VillageStatusImpl w = withLiter(4000);
    // Posts just outside 0 to 3 are refused before any charge or change of the flags.
    EXPECT_FALSE(w.placeVillager(4));
    EXPECT_FALSE(w.placeVillager(-1));
    EXPECT_EQ(w.currentLiter, 4000);
    EXPECT_EQ(w.villagerPlaced, std::vector<bool>(4, false));
}

TEST(VillageStatusImplTest, CurrencyChanges) {
    // 999000 + 5000 would be 1004000, so the sum is cut to the maximum. The call still returns
    // true.
    VillageStatusImpl v = withLiter(999000);
    EXPECT_TRUE(v.addLiter(5000));
    EXPECT_EQ(v.currentLiter, VillageStatusImpl::MAX_LITER);
    // Added to a full purse, the largest 32-bit value would overflow a plain int32_t sum. The cap
    // has to hold here as well.
    EXPECT_TRUE(v.addLiter(2147483647));
    EXPECT_EQ(v.currentLiter, VillageStatusImpl::MAX_LITER);

    VillageStatusImpl f = withLiter(700);
    // Having exactly the price is enough. The check itself takes nothing: the 300 below still come
    // off the full 700.
    EXPECT_TRUE(f.checkDecrementLiter(700));
    EXPECT_FALSE(withLiter(699).checkDecrementLiter(700));
    f.decrementLiter(300);
    EXPECT_EQ(f.currentLiter, 400);
}

}  // namespace
