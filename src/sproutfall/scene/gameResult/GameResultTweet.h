#pragma once
// The share texts of the battle results: one line naming the stage and what happened there,
// then the game's page and its hashtags.
#include <cstdint>
#include <string>

#include "lattix/util/EnumValue.h"

namespace sproutfall::scene::gameResult {

class GameResultTweet {
public:
    static constexpr const char* TAGS = " #スプラウトフォール #ミレルーン";

    // A clear of a normal or extra stage. An endless stage has no number, so its clear names the
    // endless stage and the run's kills instead: "「エンドレスステージ」撃滅勝利！野菜をN体爆破した".
    static std::string gameClear(const lattix::util::EnumValue& stage, int32_t endlessStageNowHunt);
    // A defeat on a normal or extra stage.
    static std::string gameOver(const lattix::util::EnumValue& stage);
    // The end of an endless run with its kills.
    static std::string endlessGameEnd(const lattix::util::EnumValue& stage, int32_t endlessStageNowHunt);

private:
    // "「エンドレスステージ」" for the first endless stage, "「エンドレスステージ2」" for any other.
    static std::string endlessName(const lattix::util::EnumValue& stage);
    // The extra stages call themselves 1 to 5, the normal ones 1 to 20.
    static std::string numberOf(const lattix::util::EnumValue& stage);
    static std::string tail();
};

}  // namespace sproutfall::scene::gameResult
