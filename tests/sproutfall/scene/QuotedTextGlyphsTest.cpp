// Every text a screen quotes draws in the game's font with no missing glyph: the texts mix Japanese,
// Traditional and Simplified Chinese, and one glyph the font lacks shows as a box to the player.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/text/FontLibrary.h"
#include "sproutfall/mission/SelectStageUtil.h"
#include "sproutfall/scene/challenge/date/ChallengeList2Content.h"
#include "sproutfall/scene/challenge/date/ChallengeListKind2.h"
#include "sproutfall/scene/option/GameOptionScene.h"
#include "sproutfall/scene/option/GameOptionSceneClipweaveView.h"
#include "sproutfall/scene/powerUp/PowerUpSceneClipweaveView.h"
#include "sproutfall/scene/powerUp/data/PowerUpRequest.h"
#include "sproutfall/scene/stageSelect/SelectStage.h"

namespace {

using namespace sproutfall;
using platform::text::FontLibrary;
using Texts = std::vector<std::string>;

// Collects the strings of six screens and runs each through the font's glyph lookup, one
// parameterized case per screen. A Screen pairs a case name with a function, so the strings are
// gathered when the test body runs and not while the suite is being set up. Some of these
// functions quote literals, others ask the game's own classes for their texts, and several do
// both. A separate test at the end checks the lookup itself with a character it has to report.
struct Screen {
    const char* name;
    std::function<Texts()> texts;
};

// GoogleTest finds this overload through the argument's namespace and prints the name for a
// parameter; without it a Screen would show up as a dump of its bytes.
void PrintTo(const Screen& screen, std::ostream* os) { *os << screen.name; }

// Literals are checked as they stand here, so a wording changed elsewhere is covered only once it
// is copied into the list.
Texts dialogTexts() {
    return {"遊戲數據繼承完成。", "貨币", "エラー", "通信に失敗しました", "キャンセル", "パスワード"};
}

Texts startRoadTexts() {
    return {"エラー",       "通信に失敗しました", "OK",       "GOTO TITLE",    "Version.0.1.0",
            "Debug Mode!!", "Beta Mode!!",        "RESET",    "5 STAGE CLEAR", "19 STAGE CLEAR",
            "ALL CLEAR",    "+30 : ON",           "+30 : OFF"};
}

Texts stageSelectTexts() {
    using scene::stageSelect::SelectStage;
    Texts texts = {"需要消費貨幣",
                   "要挑戰這個關卡\n700就會消耗貨幣。\n現在0貨幣已持有。",
                   "やめる",
                   "恭喜通關",
                   "如果感興趣的話\n請評論",
                   "現在不行",
                   "操作變更提醒",
                   "手榴弾的使用方法已變更。\n按住角色向上方滑動\n即可投擲",
                   "OK"};
    // Walks the indices from 0 to COUNT - 1, so a stage added below COUNT brings its name into the
    // check without a change here.
    for (int i = 0; i < SelectStage::COUNT; ++i)
        texts.push_back(mission::SelectStageUtil::getStageName(SelectStage::of(SelectStage::Index(i))));
    return texts;
}

Texts powerUpTexts() {
    using scene::powerUp::PowerUpSceneClipweaveView;
    using scene::powerUp::data::PowerUpRequest;
    Texts texts = {"やめる", "OK", "貨幣強化", "貨幣換取", "貨币強化", "貨币以配置"};
    for (int i = 0; i < PowerUpRequest::COUNT; ++i) {
        // SetVillager is built by its own factory, which takes an argument; the other kinds come
        // from of(). Only the text for the argument 0 is checked.
        const auto request = i == PowerUpRequest::SetVillager ? PowerUpRequest::setVillager(0)
                                                              : PowerUpRequest::of(PowerUpRequest::Index(i));
        texts.push_back(PowerUpSceneClipweaveView::textOf(request).title);
        texts.push_back(PowerUpSceneClipweaveView::textOf(request).message);
    }
    return texts;
}

Texts optionTexts() {
    using scene::option::GameOptionScene;
    using scene::option::GameOptionSceneClipweaveView;
    // The qualified names follow a change in their classes by themselves; the literals after them
    // do not.
    return {GameOptionScene::RECORD_RESULT_CODE,
            GameOptionScene::RECORD_RESULT_PASSWORD,
            GameOptionScene::RECORD_RESULT_GUIDE,
            GameOptionScene::RECORD_FAILED,
            GameOptionScene::READ_SUCCEEDED,
            GameOptionScene::READ_FAILED,
            GameOptionSceneClipweaveView::WAIT_TITLE,
            GameOptionSceneClipweaveView::RESULT_TITLE,
            GameOptionSceneClipweaveView::RECORD_TITLE,
            GameOptionSceneClipweaveView::RECORD_MESSAGE,
            GameOptionSceneClipweaveView::CONTACT_TITLE,
            GameOptionSceneClipweaveView::CONTACT_MESSAGE,
            "戻る",
            "キャンセル",
            "ID",
            "パスワード",
            "BGM（音楽）",
            "SE（効果音）",
            "データ引継ぎ"};
}

Texts challengeListTexts() {
    using scene::challenge::date::ChallengeList2Content;
    using scene::challenge::date::ChallengeListKind2;
    Texts texts;
    // Each kind adds two texts, its title and its condition, so the list ends with 2 x COUNT
    // entries.
    for (int k = 0; k < ChallengeListKind2::COUNT; ++k) {
        const auto kind = ChallengeListKind2::of(ChallengeListKind2::Index(k));
        texts.push_back(ChallengeList2Content::backTitle(kind));
        texts.push_back(ChallengeList2Content::backCondition(kind));
    }
    return texts;
}

class QuotedTextGlyphsTest : public ::testing::TestWithParam<Screen> {};

TEST_P(QuotedTextGlyphsTest, EveryTextHasItsGlyphsInTheGameFont) {
    auto& fonts = FontLibrary::shared();
    const auto texts = GetParam().texts();
    // With an empty list the loop below would pass without having checked anything.
    ASSERT_FALSE(texts.empty());
    for (const auto& s : texts) {
        const auto missing = fonts.firstMissingGlyph(FontLibrary::GAME_FONT, s);
        // The lookup reports one code point per text, so a text with two gaps shows the second
        // only after the first is mended. EXPECT lets the loop go on to the remaining texts. The
        // hex switch makes 57344 print as e000, the form used after U+.
        EXPECT_FALSE(missing.has_value()) << s << " lacks U+" << std::hex << (missing ? *missing : 0);
    }
}

// The lambda's result becomes the last part of the test's name, so the names have to be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Screens, QuotedTextGlyphsTest,
                         ::testing::Values(Screen{"Dialogs", dialogTexts}, Screen{"StartRoad", startRoadTexts},
                                           Screen{"StageSelect", stageSelectTexts}, Screen{"PowerUp", powerUpTexts},
                                           Screen{"Options", optionTexts}, Screen{"ChallengeList", challengeListTexts}),
                         [](const ::testing::TestParamInfo<Screen>& row) { return std::string(row.param.name); });

// The bytes EE 80 80 are the UTF-8 form of U+E000. The letter in front means that the lookup has
// to go past the first character to find it.
TEST(QuotedTextGlyphs, TheCheckFindsAGlyphNoFontDraws) {
    // A private-use code point: the table above would pass on a check that never finds anything.
    EXPECT_TRUE(FontLibrary::shared().firstMissingGlyph(FontLibrary::GAME_FONT, "a\xEE\x80\x80").has_value());
}

}  // namespace
