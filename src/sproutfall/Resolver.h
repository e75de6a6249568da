/*
 * Gathers the fixed texts that other code refers to by constant: atlas keys first, then service
 * identifiers, then web addresses. The constants are compile-time pointers to string literals, so
 * they need no set-up and stay valid for the whole run. Code that wants to walk the atlas keys,
 * instead of naming one, gets them as pairs from atlasKeys. That list is declared apart from the
 * constants, so a key added here must be added there too.
 */
#pragma once
// The root table of named text constants: the atlas keys of the two asset sets, the game
// service's identifiers of the leaderboards and achievements, the share link and the sites the
// title links to.
#include <string>
#include <vector>

namespace sproutfall {

// The constants are plain char pointers, so == between two of them compares addresses; compare
// their text through std::string or strcmp.
class Resolver {
public:
    // A key is a path with single backslashes, doubled here only because C++ escapes them. Its
    // parts are a group, the word "texture" and the picture's name, so this one reads
    // Background\texture\StageNormalField01Mc.
    static constexpr const char* Background = "Background\\texture\\StageNormalField01Mc";
    static constexpr const char* Wall = "Wall\\texture\\StageNormalAgger01Mc";
    // The two trees belong to the Wall group, so the group cannot be worked out from the
    // constant's name.
    static constexpr const char* StageNormalTree01 = "Wall\\texture\\StageNormalTree01Mc";
    static constexpr const char* StageNormalTree02 = "Wall\\texture\\StageNormalTree02Mc";
    static constexpr const char* Player = "Player\\texture\\Player";
    static constexpr const char* Tower = "Tower\\texture\\TowerMc";
    static constexpr const char* LineOfFire = "LineOfFire\\texture\\LineOfFire";
    static constexpr const char* ShotButton = "ShotButton\\texture\\ShotButton";
    // The rail shares the group of the button; only the last part tells the two apart.
    static constexpr const char* ShotButtonRail = "ShotButton\\texture\\ShotButtonRail";
    static constexpr const char* SighterEffect = "SighterEffect\\texture\\SighterEffect";
    static constexpr const char* Grenede = "Grenede\\texture\\Grenede";
    // The first part is spelled "Grenede" and the last "Grenade". Both spellings are part of the
    // key, and changing either makes a different key.
    static constexpr const char* GrenedeIcon = "GrenedeIcon\\texture\\GrenadeIconMc";
    static constexpr const char* FlyingBow = "FlyingBow\\texture\\FlyingBow";
    // From here to EnemyOnionLast the keys come in pairs, a plain one and one ending in "Last",
    // both in the enemy's own group. The enemies after that have a single key each.
    static constexpr const char* EnemyTomato = "EnemyTomato\\texture\\EnemyTomato";
    static constexpr const char* EnemyTomatoLast = "EnemyTomato\\texture\\EnemyTomatoLast";
    static constexpr const char* EnemyPumpkin = "EnemyPumpkin\\texture\\EnemyPumpkin";
    static constexpr const char* EnemyPumpkinLast = "EnemyPumpkin\\texture\\EnemyPumpkinLast";
    static constexpr const char* EnemyPepper = "EnemyPepper\\texture\\EnemyPepper";
    static constexpr const char* EnemyPepperLast = "EnemyPepper\\texture\\EnemyPepperLast";
    static constexpr const char* EnemyPaprika = "EnemyPaprika\\texture\\EnemyPaprika";
    static constexpr const char* EnemyPaprikaLast = "EnemyPaprika\\texture\\EnemyPaprikaLast";
    static constexpr const char* EnemyOnion = "EnemyOnion\\texture\\EnemyOnion";
    static constexpr const char* EnemyOnionLast = "EnemyOnion\\texture\\EnemyOnionLast";
    static constexpr const char* EnemyBean = "EnemyBean\\texture\\EnemyBean";
    static constexpr const char* EnemyMiniBean = "EnemyMiniBean\\texture\\EnemyMiniBean";
    static constexpr const char* EnemyNasu = "EnemyNasu\\texture\\EnemyNasu";
    static constexpr const char* EnemyBamboo = "EnemyBamboo\\texture\\EnemyBamboo";
    static constexpr const char* BossRomanesca = "BossRomanesca\\texture\\BossRomanesca";
    static constexpr const char* EnemyKakashi = "EnemyKakashi\\texture\\EnemyKakashi";
    // Here both the group and the picture differ from what the neighbouring names suggest: the
    // group has no "Enemy" in front, and the picture is EnemyBomb.
    static constexpr const char* SubEnemy = "SubEnemy\\texture\\EnemyBomb";
    static constexpr const char* EnemyShot = "EnemyShot\\texture\\EnemyShotMc";
    static constexpr const char* Shadow = "Shadow\\texture\\Shadow";
    // The ten blood keys all end in "Blood", so the group is the only part that tells them apart.
    // Code that keeps just the last part of a key would mix them up.
    static constexpr const char* EnemyTomatoBlood = "EnemyTomatoBlood\\texture\\Blood";
    static constexpr const char* EnemyPumpkinBlood = "EnemyPumpkinBlood\\texture\\Blood";
    static constexpr const char* EnemyPepperBlood = "EnemyPepperBlood\\texture\\Blood";
    static constexpr const char* EnemyPaprikaBlood = "EnemyPaprikaBlood\\texture\\Blood";
    static constexpr const char* EnemyOnionBlood = "EnemyOnionBlood\\texture\\Blood";
    static constexpr const char* EnemyBeanBlood = "EnemyBeanBlood\\texture\\Blood";
    static constexpr const char* EnemyMiniBeanBlood = "EnemyMiniBeanBlood\\texture\\Blood";
    static constexpr const char* EnemyNasuBlood = "EnemyNasuBlood\\texture\\Blood";
    static constexpr const char* EnemyBambooBlood = "EnemyBambooBlood\\texture\\Blood";
    static constexpr const char* BossRomanescaBlood = "BossRomanescaBlood\\texture\\Blood";
    // The parts keys follow the same scheme, all ending in "Parts000" and told apart by group.
    // There are nine of them: EnemyBean has a blood key but no parts key.
    static constexpr const char* EnemyTomatoParts = "EnemyTomatoParts\\texture\\Parts000";
    static constexpr const char* EnemyPumpkinParts = "EnemyPumpkinParts\\texture\\Parts000";
    static constexpr const char* EnemyPepperParts = "EnemyPepperParts\\texture\\Parts000";
    static constexpr const char* EnemyPaprikaParts = "EnemyPaprikaParts\\texture\\Parts000";
    static constexpr const char* EnemyOnionParts = "EnemyOnionParts\\texture\\Parts000";
    static constexpr const char* EnemyMiniBeanParts = "EnemyMiniBeanParts\\texture\\Parts000";
    static constexpr const char* EnemyNasuParts = "EnemyNasuParts\\texture\\Parts000";
    static constexpr const char* EnemyBambooParts = "EnemyBambooParts\\texture\\Parts000";
    static constexpr const char* BossRomanescaParts = "BossRomanescaParts\\texture\\Parts000";
    // The five keys up to EffectSlowExplosion share the group Effect. Their constants put "Effect"
    // before the picture's name, except EffectEtc, whose picture name already starts with it.
    static constexpr const char* EffectAllBomb = "Effect\\texture\\AllBomb";
    static constexpr const char* EffectEtc = "Effect\\texture\\EffectEtc";
    static constexpr const char* EffectExplosion = "Effect\\texture\\Explosion";
    static constexpr const char* EffectFlashLight = "Effect\\texture\\FlashLight";
    static constexpr const char* EffectSlowExplosion = "Effect\\texture\\SlowExplosion";
    // Unlike the five above, this effect has a group of its own.
    static constexpr const char* DirectionEffect = "DirectionEffect\\texture\\DirectionEffect";
    static constexpr const char* RifleEffect = "RifleEffect\\texture\\RifleEffect";
    static constexpr const char* Bow = "Bow\\texture\\Bow";
    static constexpr const char* TapEffect = "TapEffect\\texture\\TapEffect";
    static constexpr const char* TutorialEffect = "TutorialEffect\\texture\\TutorialEffect";
    static constexpr const char* ComboEffect = "ComboEffect\\texture\\ComboEffect";
    static constexpr const char* ComboEffectNumber = "ComboEffect\\texture\\ComboEffectNumber";
    // The picture's name starts with a small b while the group has a capital B, so the two are not
    // interchangeable where case counts.
    static constexpr const char* BattleStart = "BattleStart\\texture\\battleStart";
    // The bar's picture is named just BossGauge, which is also the start of the frame's name. A
    // search by prefix for this key would find both.
    static constexpr const char* BossGaugeBar = "BossGauge\\texture\\BossGauge";
    static constexpr const char* BossGaugeFrame = "BossGauge\\texture\\BossGaugeFrame";
    static constexpr const char* BattleTime = "BattleTime\\texture\\BattleTime";
    // One key for each digit, 0 to 9, with the digit as the last character: 7 is the key ending in
    // BattleTimeNumber7. Keep the digit in the constant and in the key the same.
    static constexpr const char* BattleTimeNumber0 = "BattleTime\\texture\\BattleTimeNumber0";
    static constexpr const char* BattleTimeNumber1 = "BattleTime\\texture\\BattleTimeNumber1";
    static constexpr const char* BattleTimeNumber2 = "BattleTime\\texture\\BattleTimeNumber2";
    static constexpr const char* BattleTimeNumber3 = "BattleTime\\texture\\BattleTimeNumber3";
    static constexpr const char* BattleTimeNumber4 = "BattleTime\\texture\\BattleTimeNumber4";
    static constexpr const char* BattleTimeNumber5 = "BattleTime\\texture\\BattleTimeNumber5";
    static constexpr const char* BattleTimeNumber6 = "BattleTime\\texture\\BattleTimeNumber6";
    static constexpr const char* BattleTimeNumber7 = "BattleTime\\texture\\BattleTimeNumber7";
    static constexpr const char* BattleTimeNumber8 = "BattleTime\\texture\\BattleTimeNumber8";
    static constexpr const char* BattleTimeNumber9 = "BattleTime\\texture\\BattleTimeNumber9";
    // The kill count and its digits sit in the BattleTime group, not in one of their own. Its
    // digits are separate keys from the time's, with the same rule of one key per digit.
    static constexpr const char* BattleKillCount = "BattleTime\\texture\\BattleKillCount";
    static constexpr const char* BattleKillCountNumber0 = "BattleTime\\texture\\BattleKillCountNumber0";
    static constexpr const char* BattleKillCountNumber1 = "BattleTime\\texture\\BattleKillCountNumber1";
    static constexpr const char* BattleKillCountNumber2 = "BattleTime\\texture\\BattleKillCountNumber2";
    static constexpr const char* BattleKillCountNumber3 = "BattleTime\\texture\\BattleKillCountNumber3";
    static constexpr const char* BattleKillCountNumber4 = "BattleTime\\texture\\BattleKillCountNumber4";
    static constexpr const char* BattleKillCountNumber5 = "BattleTime\\texture\\BattleKillCountNumber5";
    static constexpr const char* BattleKillCountNumber6 = "BattleTime\\texture\\BattleKillCountNumber6";
    static constexpr const char* BattleKillCountNumber7 = "BattleTime\\texture\\BattleKillCountNumber7";
    static constexpr const char* BattleKillCountNumber8 = "BattleTime\\texture\\BattleKillCountNumber8";
    static constexpr const char* BattleKillCountNumber9 = "BattleTime\\texture\\BattleKillCountNumber9";
    // These keys have a fourth part, "assets", and Japanese picture names. The names are compared
    // as bytes wherever they are looked up as std::string, so this source must be read and
    // compiled as UTF-8.
    static constexpr const char* GameStopMsgTexture = "GameStop\\texture\\assets\\文言";
    static constexpr const char* GameStopYesTexture1 = "GameStop\\texture\\assets\\ボタン はい";
    // Texture2 is the Texture1 key with " ON" added; the space before it belongs to the key. The
    // no button and the pause button below are paired in the same way.
    static constexpr const char* GameStopYesTexture2 = "GameStop\\texture\\assets\\ボタン はい ON";
    static constexpr const char* GameStopNoTexture1 = "GameStop\\texture\\assets\\ボタン いいえ";
    static constexpr const char* GameStopNoTexture2 = "GameStop\\texture\\assets\\ボタン いいえ ON";
    static constexpr const char* PauseButtonTexture1 = "PauseButton\\texture\\assets\\ボタン 一時停止";
    static constexpr const char* PauseButtonTexture2 = "PauseButton\\texture\\assets\\ボタン 一時停止 ON";
    // This key is the beginning of the GameResultWinNorm key, so the two must be told apart by the
    // full text.
    static constexpr const char* GameResultWin = "GameResult\\texture\\GameResultWin";
    static constexpr const char* GameResultWinNorm = "GameResult\\texture\\GameResultWinNorm";
    static constexpr const char* GameResultLose = "GameResult\\texture\\GameResultLose";
    static constexpr const char* GameResultTutorial = "GameResult\\texture\\GameResultTutorial";
    static constexpr const char* GameResultEndless = "GameResult\\texture\\GameResultEndless";
    // The four button keys end in ".png", unlike the other keys of the table, and the extension is
    // part of the key. Here the pair is marked by 1 and 2 in the picture's name, not by " ON".
    static constexpr const char* ShareButtonTexture1 = "GameResult\\texture\\shareButton1.png";
    static constexpr const char* ShareButtonTexture2 = "GameResult\\texture\\shareButton2.png";
    // The constant says Sure, but the picture is called okButton.
    static constexpr const char* SureButtonTexture1 = "GameResult\\texture\\okButton1.png";
    static constexpr const char* SureButtonTexture2 = "GameResult\\texture\\okButton2.png";

    // The game service's identifiers, each 18 characters, as the service issued them for this game.
    static constexpr const char* LeaderboardId = "sproutfall.lb.0001";
    // Leaderboards use "lb" and four digits, achievements "ach" and three, which keeps both at 18
    // characters: 10 + 4 + 4 and 10 + 5 + 3.
    static constexpr const char* LeaderboardId2 = "sproutfall.lb.0002";
    // The achievement numbers run from 001 to 025 in the order of the constants, without gaps.
    static constexpr const char* FirstPowerUp = "sproutfall.ach.001";
    static constexpr const char* FirstGrenade = "sproutfall.ach.002";
    // The number in these six names is not the number in the identifier: ChallengeNormTime1 is 003
    // and ChallengeNormTime20 is 008. Never build an identifier from the name's number.
    static constexpr const char* ChallengeNormTime1 = "sproutfall.ach.003";
    static constexpr const char* ChallengeNormTime2 = "sproutfall.ach.004";
    static constexpr const char* ChallengeNormTime5 = "sproutfall.ach.005";
    static constexpr const char* ChallengeNormTime10 = "sproutfall.ach.006";
    static constexpr const char* ChallengeNormTime15 = "sproutfall.ach.007";
    static constexpr const char* ChallengeNormTime20 = "sproutfall.ach.008";
    // The seven killer identifiers follow an order of their own, with Bamboo before Onion, so the
    // order of the enemy atlas keys cannot be used to reach them.
    static constexpr const char* TomatoKiller = "sproutfall.ach.009";
    static constexpr const char* PumpkinKiller = "sproutfall.ach.010";
    static constexpr const char* PepperKiller = "sproutfall.ach.011";
    static constexpr const char* BambooKiller = "sproutfall.ach.012";
    static constexpr const char* OnionKiller = "sproutfall.ach.013";
    static constexpr const char* BeanKiller = "sproutfall.ach.014";
    static constexpr const char* NasuKiller = "sproutfall.ach.015";
    static constexpr const char* TwoHundredCombo = "sproutfall.ach.016";
    static constexpr const char* OnceBonus = "sproutfall.ach.017";
    static constexpr const char* CounterchargeBonus = "sproutfall.ach.018";
    static constexpr const char* VillagerCongregate = "sproutfall.ach.019";
    static constexpr const char* AllStageClear = "sproutfall.ach.020";
    // The two endless identifiers are not neighbours: 021 is this one and 023 the second, with
    // AllExStageClear between them.
    static constexpr const char* EndlessStageClear = "sproutfall.ach.021";
    static constexpr const char* AllExStageClear = "sproutfall.ach.022";
    static constexpr const char* Endless2StageClear = "sproutfall.ach.023";
    static constexpr const char* MireluneShift = "sproutfall.ach.024";
    static constexpr const char* QuillmarkShift = "sproutfall.ach.025";

    // The game's page on the portal's site, placed in share messages.
    static constexpr const char* TweetUrl = "https://portal.example.invalid/product/sproutfall/";
    // The top pages of the maker's game portal and of the maker's own site, opened by the title's
    // logo links.
    static constexpr const char* MireluneTopUrl = "https://portal.example.invalid/";
    // This address has its own host, while the two before it share one; a change of the portal's
    // host therefore touches both of those and not this.
    static constexpr const char* QuillmarkTopUrl = "https://www.quillmark.example.invalid/";

    // Every atlas key of the table, as (constant name, key), in the table's order.
    static const std::vector<std::pair<std::string, std::string>>& atlasKeys();
};

}  // namespace sproutfall
