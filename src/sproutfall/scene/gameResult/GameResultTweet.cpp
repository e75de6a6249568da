/*
 * Builds the share texts from a stage and, for endless runs, its kills. Each public method joins a
 * stage name, an outcome and the common tail(), while endlessName() and numberOf() settle how the
 * stage is called.
 */
#include "sproutfall/scene/gameResult/GameResultTweet.h"

#include "sproutfall/Resolver.h"
#include "sproutfall/mission/SelectStageUtil.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"

namespace sproutfall::scene::gameResult {

using mission::SelectStageUtil;
using stageSelect::SelectStage;

std::string GameResultTweet::gameClear(const lattix::util::EnumValue& stage, int32_t endlessStageNowHunt) {
    if (SelectStageUtil::isEndless(stage))
        return endlessName(stage) + "撃滅勝利！野菜を" + std::to_string(endlessStageNowHunt) + "体爆破した" + tail();
    // An extra stage with the stage number 21 starts as "EXステージ1", followed by its name in
    // brackets.
    const std::string head = SelectStageUtil::isExStage(stage) ? "EXステージ" : "ステージ";
    return head + numberOf(stage) + "「" + SelectStageUtil::getStageName(stage) + "」撃滅勝利！" + tail();
}

std::string GameResultTweet::gameOver(const lattix::util::EnumValue& stage) {
    const std::string head = SelectStageUtil::isExStage(stage) ? "EX關卡" : "關卡";
    return head + numberOf(stage) + "「" + SelectStageUtil::getStageName(stage) + "」敗北…" + tail();
}

std::string GameResultTweet::endlessGameEnd(const lattix::util::EnumValue& stage, int32_t endlessStageNowHunt) {
    return endlessName(stage) + "野菜を" + std::to_string(endlessStageNowHunt) + "体爆破した" + tail();
}

std::string GameResultTweet::endlessName(const lattix::util::EnumValue& stage) {
    return SelectStage::indexOf(stage) == SelectStage::StageEndless ? "「エンドレスステージ」"
                                                                    : "「エンドレスステージ2」";
}

std::string GameResultTweet::numberOf(const lattix::util::EnumValue& stage) {
    const int32_t number = SelectStageUtil::getStageNumber(stage);
    // Extra stages are numbered on from the 20 normal ones, so 20 is taken off: 23 becomes "3",
    // while a normal 7 stays "7".
    return std::to_string(SelectStageUtil::isExStage(stage) ? number - 20 : number);
}

// The space before the address and the one that TAGS begins with keep the address apart from its
// neighbours.
std::string GameResultTweet::tail() { return std::string(" ") + Resolver::TweetUrl + TAGS; }

}  // namespace sproutfall::scene::gameResult
