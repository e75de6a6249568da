/*
 * Walks the challenge kinds from 0 to COUNT and checks that each has an 18-character achievement
 * identifier; the set drops duplicates, so a shared identifier leaves it smaller than COUNT.
 */
#include <gtest/gtest.h>

#include <set>

#include "sproutfall/gaming/AchievementUtil.h"
#include "sproutfall/scene/challenge/date/ChallengeListKind2.h"

using sproutfall::gaming::AchievementUtil;
using sproutfall::scene::challenge::date::ChallengeListKind2;

TEST(AchievementUtilTest, EveryChallengeHasItsOwnAchievement) {
    std::set<std::string> ids;
    for (int i = 0; i < ChallengeListKind2::COUNT; ++i) {
        const std::string& id = AchievementUtil::getAchievementId(ChallengeListKind2::of(ChallengeListKind2::Index(i)));
        EXPECT_EQ(id.size(), 18u);
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), size_t(ChallengeListKind2::COUNT));
}
