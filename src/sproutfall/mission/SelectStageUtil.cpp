/*
 * Answers questions about a stage from its position in SelectStage. The titles, the displayed
 * numbers and the range tests all rest on the order of that enum: tutorial, twenty normal stages,
 * the first endless stage, five extra stages, the second endless stage. Inserting or moving a
 * value there therefore means adjusting the code here as well.
 */
#include "sproutfall/mission/SelectStageUtil.h"

#include <array>
#include <stdexcept>

#include "sproutfall/scene/stageSelect/SelectStage.h"

namespace sproutfall::mission {

using scene::stageSelect::SelectStage;

const std::string& SelectStageUtil::getStageName(const lattix::util::EnumValue& stage) {
    // Titles stand in enum order, one for each index. A title too many fails to compile, but one
    // too few leaves an empty string at the end.
    static const std::array<std::string, SelectStage::COUNT> names = {
        "戦闘指南",
        "農家VS野菜",
        "定時爆炸的青椒",
        "夏季時蔬亂燉",
        "番茄之山·竹筍之壁",
        "竹の城",
        "炸洋葱",
        "田野上降下了火雨",
        "三角",
        "地獄大雜燴",
        "異狀的怪物",
        "番茄祭",
        "猛襲！南瓜重鎧兵",
        "超辣青椒肉絲",
        "難攻不落の野菜要塞",
        "煎鍋上的戰爭",
        "那壹天，大地被豆子支配了",
        "野菜演舞",
        "緑黄色の彗星",
        "絕望的收獲期",
        "農業兵団VS野菜大怪獣",
        "永無止境",
        "又美味又恐怖",
        "野菜要塞再臨",
        "脅迫的辣椒",
        "菜園災變",
        "大收獲的季節到了！",
        "永無止境2",
    };
    return names[size_t(SelectStage::indexOf(stage))];
}

int32_t SelectStageUtil::getStageNumber(const lattix::util::EnumValue& stage) {
    const SelectStage::Index i = SelectStage::indexOf(stage);
    // Stages without a number leave by exception, so callers need to sort them out beforehand, for
    // example with isEndless.
    switch (i) {
        case SelectStage::StageTutorial: throw std::runtime_error("TUTORIAL");
        case SelectStage::StageEndless: throw std::runtime_error("Endless");
        case SelectStage::StageEndless2: throw std::runtime_error("Endless2");
        default: break;
    }
    // Stage1Scene is 1; the extra stages stand after StageEndless and go on with 21.
    return i < SelectStage::StageEndless ? int32_t(i) : int32_t(i) - 1;
}

bool SelectStageUtil::isEndless(const lattix::util::EnumValue& stage) {
    const SelectStage::Index i = SelectStage::indexOf(stage);
    return i == SelectStage::StageEndless || i == SelectStage::StageEndless2;
}

bool SelectStageUtil::isExStage(const lattix::util::EnumValue& stage) {
    const SelectStage::Index i = SelectStage::indexOf(stage);
    // Holds only while the five extra stages stay next to each other in the enum.
    return i >= SelectStage::ExStage1Scene && i <= SelectStage::ExStage5Scene;
}

bool SelectStageUtil::isNeedToLiterStage(const lattix::util::EnumValue& stage) {
    return isExStage(stage) || SelectStage::indexOf(stage) == SelectStage::StageEndless2;
}

}  // namespace sproutfall::mission
