/*
 * Looks up the fixed title, condition text and reward of a challenge in one static table. Each of
 * the three accessors goes through contentOf, which turns the kind into a row number with
 * ChallengeListKind2::indexOf, so a value of another enumeration throws there before the table is
 * touched. Nothing here changes after the table is built.
 */
#include "sproutfall/scene/challenge/date/ChallengeList2Content.h"

#include <array>

#include "sproutfall/scene/challenge/date/ChallengeListKind2.h"

namespace sproutfall::scene::challenge::date {

namespace {

struct Content {
    std::string title;
    std::string condition;
    int32_t pay;
};

// Returns a reference into the static table, so the strings that backTitle and backCondition pass
// on stay valid after the call and need no copy.
const Content& contentOf(const lattix::util::EnumValue& kind) {
    // Rows are found by position alone, so their order must match ChallengeListKind2:
    // ChallengeNormTime5 has index 4 and gets the fifth row, with pay 1000. A row too many does
    // not compile, but a missing one would leave the last entry with empty texts and pay 0.
    static const std::array<Content, ChallengeListKind2::COUNT> table = {{
        {"再來壹杯！", "第一次強化", 150},                     // FirstPowerUp
        {"必殺技解禁", "第一次使用手榴弾", 200},               // FirstGrenade
        {"認真的農夫", "第一次目標時間達成", 200},             // ChallengeNormTime1
        {"聡明的農夫", "合計2次目標時間達成", 400},            // ChallengeNormTime2
        {"能幹的農夫", "合計5次目標時間達成", 1000},           // ChallengeNormTime5
        {"有名的農夫", "合計10次目標時間達成", 2000},          // ChallengeNormTime10
        {"伝説的農夫", "合計15次目標時間達成", 3000},          // ChallengeNormTime15
        {"史上最強農夫", "所有關卡目標時間達成", 5000},        // ChallengeNormTime20
        {"番茄氪星", "討伐番茄1000只", 750},                   // TomatoKiller
        {"南瓜氪星", "討伐南瓜1000只", 1500},                  // PumpkinKiller
        {"青椒氪星", "討伐青椒500只", 2000},                   // PepperKiller
        {"竹筍氪星", "討伐竹筍1000只", 2000},                  // BambooKiller
        {"洋聡氪星", "討伐洋蔥500只", 2000},                   // OnionKiller
        {"蠶豆氪星", "討伐蠶豆1000只", 2000},                  // BeanKiller
        {"茄子氪星", "討伐茄子10只", 3000},                    // NasuKiller
        {"収穫の鬼", "200COMBO達成", 500},                     // TwoHundredCombo
        {"速射女孩", "瞬殺獎勵獲得100次", 1000},               // OnceBonus
        {"逆転乙女", "逆襲獎勵獲得50次", 1500},                // CounterchargeBonus
        {"農業兵団集結", "配置4位村民", 1000},                 // VillagerCongregate
        {"収穫祭祝福", "全關卡通關", 4000},                    // AllStageClear
        {"農耕神一騎当千", "永無止境關卡討伐1000只", 10000},   // EndlessStageClear
        {"修羅農夫", "全部EX關卡目標時間達成", 5000},          // AllExStageClear
        {"農耕鬼一騎当千", "永無止境2關卡討伐1000只", 10000},  // Endless2StageClear
        {"ミレルーン見学", "登陸遊戲官網", 400},               // MireluneShift
        {"Quillmark見学", "登陸開發商官網", 400},              // QuillmarkShift
    }};
    return table[size_t(ChallengeListKind2::indexOf(kind))];
}

}  // namespace

const std::string& ChallengeList2Content::backTitle(const lattix::util::EnumValue& kind) {
    return contentOf(kind).title;
}

const std::string& ChallengeList2Content::backCondition(const lattix::util::EnumValue& kind) {
    return contentOf(kind).condition;
}

int32_t ChallengeList2Content::backPay(const lattix::util::EnumValue& kind) { return contentOf(kind).pay; }

}  // namespace sproutfall::scene::challenge::date
