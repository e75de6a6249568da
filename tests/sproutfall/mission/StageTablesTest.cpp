/*
 * Compares one hand-written table of all stages with the answers of SelectStageUtil, StageType and
 * StageNormCount. Each stage is found by its name string and must then sit at the index of its
 * row, so a changed order in the enumeration fails as well as a changed title or time. A second
 * test passes in a value that is not a stage.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "sproutfall/mission/SelectStageUtil.h"
#include "sproutfall/mission/StageNormCount.h"
#include "sproutfall/mission/StageType.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"

using sproutfall::mission::SelectStageUtil;
using sproutfall::mission::StageNormCount;
using sproutfall::mission::StageType;
using sproutfall::scene::stageSelect::SelectStage;

namespace {

// The position of a row in kStages is the expected index of its stage, so rows cannot be sorted or
// grouped freely.
struct StageRow {
    const char* value;
    const char* kind;
    const char* title;
    int number;  // 0: getStageNumber fails with `noNumber`
    // Also selects the check: a null pointer means the stage has a number, otherwise this is the
    // exact text of the expected exception.
    const char* noNumber;
    int target;
};

// Every stage in index order, as the stage select, the results and the save file know them.
const StageRow kStages[] = {
    {"StageTutorial", "Tutorial", "戦闘指南", 0, "TUTORIAL", 0},
    {"Stage1Scene", "NormalStage", "農家VS野菜", 1, nullptr, 62},
    {"Stage2Scene", "NormalStage", "定時爆炸的青椒", 2, nullptr, 62},
    {"Stage3Scene", "NormalStage", "夏季時蔬亂燉", 3, nullptr, 78},
    {"Stage4Scene", "NormalStage", "番茄之山·竹筍之壁", 4, nullptr, 78},
    {"Stage5Scene", "NormalStage", "竹の城", 5, nullptr, 82},
    {"Stage6Scene", "NormalStage", "炸洋葱", 6, nullptr, 100},
    {"Stage7Scene", "NormalStage", "田野上降下了火雨", 7, nullptr, 106},
    {"Stage8Scene", "NormalStage", "三角", 8, nullptr, 114},
    {"Stage9Scene", "NormalStage", "地獄大雜燴", 9, nullptr, 116},
    {"Stage10Scene", "NormalStage", "異狀的怪物", 10, nullptr, 52},
    {"Stage11Scene", "NormalStage", "番茄祭", 11, nullptr, 48},
    {"Stage12Scene", "NormalStage", "猛襲！南瓜重鎧兵", 12, nullptr, 54},
    {"Stage13Scene", "NormalStage", "超辣青椒肉絲", 13, nullptr, 64},
    {"Stage14Scene", "NormalStage", "難攻不落の野菜要塞", 14, nullptr, 108},
    {"Stage15Scene", "NormalStage", "煎鍋上的戰爭", 15, nullptr, 68},
    {"Stage16Scene", "NormalStage", "那壹天，大地被豆子支配了", 16, nullptr, 70},
    {"Stage17Scene", "NormalStage", "野菜演舞", 17, nullptr, 55},
    {"Stage18Scene", "NormalStage", "緑黄色の彗星", 18, nullptr, 113},
    {"Stage19Scene", "NormalStage", "絕望的收獲期", 19, nullptr, 98},
    {"Stage20Scene", "NormalStage", "農業兵団VS野菜大怪獣", 20, nullptr, 70},
    {"StageEndless", "Endless", "永無止境", 0, "Endless", 0},
    {"ExStage1Scene", "ExStage", "又美味又恐怖", 21, nullptr, 75},
    {"ExStage2Scene", "ExStage", "野菜要塞再臨", 22, nullptr, 98},
    {"ExStage3Scene", "ExStage", "脅迫的辣椒", 23, nullptr, 85},
    {"ExStage4Scene", "ExStage", "菜園災變", 24, nullptr, 70},
    {"ExStage5Scene", "ExStage", "大收獲的季節到了！", 25, nullptr, 80},
    {"StageEndless2", "Endless2", "永無止境2", 0, "Endless2", 0},
};

TEST(StageTablesTest, EveryStageHasItsIndexTitleNumberKindAndTargetTime) {
    // Stops the test on a mismatch, because the loop below reads kStages by stage index and must
    // not run past its end.
    ASSERT_EQ(SelectStage::type().size(), std::size(kStages));
    for (int i = 0; i < SelectStage::COUNT; ++i) {
        const StageRow& row = kStages[i];
        SCOPED_TRACE(row.value);
        const auto stage = SelectStage::type().valueOf(row.value);
        EXPECT_EQ(stage.index(), i);
        EXPECT_EQ(SelectStageUtil::getStageName(stage), row.title);
        EXPECT_EQ(StageType::forStage(stage).name(), row.kind);
        EXPECT_EQ(StageNormCount().getStageNormCount(stage), row.target);
        if (row.noNumber) {
            // Written as try and catch because the message matters as well as the type. If the
            // call returns normally, ADD_FAILURE reports it.
            try {
                SelectStageUtil::getStageNumber(stage);
                ADD_FAILURE() << "no number expected";
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), row.noNumber);
            }
        } else {
            // The number is not the index: StageEndless takes index 21, so ExStage1Scene has index
            // 22 but number 21.
            EXPECT_EQ(SelectStageUtil::getStageNumber(stage), row.number);
        }
        // Made a std::string so that == compares the text; on the raw pointer it would compare
        // addresses.
        const std::string kind = row.kind;
        EXPECT_EQ(SelectStageUtil::isEndless(stage), kind == "Endless" || kind == "Endless2");
        EXPECT_EQ(SelectStageUtil::isExStage(stage), kind == "ExStage");
        // The two endless stages differ here: the second is grouped with the extra stages, the
        // first is not.
        EXPECT_EQ(SelectStageUtil::isNeedToLiterStage(stage), kind == "ExStage" || kind == "Endless2");
    }
}

TEST(StageTablesTest, AValueOfAnotherEnumerationIsNoStage) {
    // getStageName throws for a foreign value, where StageInfoImpl::getStageStatus answers with a
    // placeholder.
    EXPECT_THROW(SelectStageUtil::getStageName(StageType::of(StageType::Endless)), std::invalid_argument);
}

}  // namespace
