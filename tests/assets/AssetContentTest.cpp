// The contract between the embedded assets and the code that plays them: every atlas key in
// exactly one set, as the kind its users take it; every section and marker layer that the code
// asks for; marker layers on every frame; the sounds and the stand-in pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/gpu/AtlasXmlReader.h"
#include "platform/image/BitmapData.h"
#include "sproutfall/Assets.h"
#include "sproutfall/clipweave/EmbedAsset.h"
#include "sproutfall/clipweave/EmbeddedItems.h"

namespace {

using lattix::util::EnumValue;
using sproutfall::Assets;
using sproutfall::clipweave::EmbedAsset;
using sproutfall::clipweave::EmbeddedItems;
using sproutfall::clipweave::Structure;
using sproutfall::clipweave::Timeline;

// How a key's users take it.
enum class Use { Container, Animation, Display, Texture, PartsPrefix, DigitPrefix };

// One row of the contract. The first test looks the key up by its use and checks the frame count;
// the second looks for the sections and marker layers in the key's timeline. A list left empty
// asks for nothing.
struct Need {
    std::string key;
    Use use;
    std::vector<std::string> sections = {};
    std::vector<std::string> markers = {};
    // Least number of frames, compared for containers and animations alone; 0 lets any length
    // pass.
    int minFrames = 0;
};

std::string k(const std::string& folder, const std::string& name) { return folder + "\\texture\\" + name; }

// Puts the names together from pose and suffix. Neutral and Reload take five suffixes, Ready,
// ReadyEnd and Shot take nine, and Throw has none: 5 + 3 * 9 + 5 + 1 = 38 sections. A suffix added
// to one pose is not asked of the others.
std::vector<std::string> playerSections() {
    std::vector<std::string> out;
    for (const char* s : {"M2", "M1", "0", "P1", "P2"}) out.push_back(std::string("Neutral") + s);
    for (const char* pose : {"Ready", "ReadyEnd", "Shot"})
        for (const char* s : {"M4", "M3", "M2", "M1", "0", "P1", "P2", "P3", "P4"})
            out.push_back(std::string(pose) + s);
    for (const char* s : {"M2", "M1", "0", "P1", "P2"}) out.push_back(std::string("Reload") + s);
    out.push_back("Throw");
    return out;
}

// Two poses with five suffixes: ten sections, from NeutralM2 to ShotP2.
std::vector<std::string> towerSections() {
    std::vector<std::string> out;
    for (const char* pose : {"Neutral", "Shot"})
        for (const char* s : {"M2", "M1", "0", "P1", "P2"}) out.push_back(std::string(pose) + s);
    return out;
}

// Asked of four keys, EnemyPepper and EnemyPaprika and the Last form of both, so a name added here
// must exist in all four timelines.
const std::vector<std::string> kGuarded = {
    "appearance",    "pop",    "wait",       "walk",      "attain",      "shoot",      "damage",      "bulletDead",
    "explosionDead", "corpse", "waitGuard",  "walkGuard", "attainGuard", "shootGuard", "damageGuard", "bulletDeadGuard",
    "walkLoop",      "walk2",  "walkGuard2", "wait2",     "waitGuard2"};
// The layers for enemies that need both markers. EnemyBamboo, BossRomanesca and EnemyKakashi list
// a single layer in their own rows instead.
const std::vector<std::string> kBodyBomb = {"marker_body", "marker_bomb"};

// The 104 atlas keys, each as its users take it, with what the code asks of its timeline.
std::vector<Need> needs() {
    // The lists differ on purpose from enemy to enemy: this one has no corpse, while the next has
    // corpse but neither wait nor damage. They serve the plain key and its Last form alike.
    const std::vector<std::string> tomato = {"appearance", "pop",    "walk",       "wait",         "attain",
                                             "shoot",      "damage", "bulletDead", "explosionDead"};
    const std::vector<std::string> pumpkin = {"appearance", "pop",        "walk",          "attain",
                                              "shoot",      "bulletDead", "explosionDead", "corpse"};
    const std::vector<std::string> onion = {"appearance", "pop",   "walk",   "wait",       "attackWait",    "attack",
                                            "attain",     "shoot", "damage", "bulletDead", "explosionDead", "corpse"};
    // The rows written out here number 65; the loops below add those whose keys differ by a digit
    // or an enemy's name. A new row also changes the total that the first test expects.
    std::vector<Need> n = {
        {k("Background", "StageNormalField01Mc"), Use::Display},
        {k("Wall", "StageNormalAgger01Mc"), Use::Display},
        {k("Wall", "StageNormalTree01Mc"), Use::Display},
        {k("Wall", "StageNormalTree02Mc"), Use::Display},
        {k("Player", "Player"), Use::Animation, playerSections()},
        {k("Tower", "TowerMc"), Use::Animation, towerSections()},
        {k("LineOfFire", "LineOfFire"), Use::Animation, {}, {}, 29},
        {k("ShotButton", "ShotButton"), Use::Container, {"normal", "drag", "getOff"}},
        {k("ShotButton", "ShotButtonRail"), Use::Display},
        {k("SighterEffect", "SighterEffect"), Use::Container, {"no", "start", "loop"}},
        {k("Grenede", "Grenede"), Use::Animation, {}, {}, 19},
        {k("GrenedeIcon", "GrenadeIconMc"), Use::Display},
        {k("FlyingBow", "FlyingBow"), Use::Animation, {}, {}, 2},
        {k("EnemyTomato", "EnemyTomato"), Use::Container, tomato, kBodyBomb},
        {k("EnemyTomato", "EnemyTomatoLast"), Use::Container, tomato, kBodyBomb},
        {k("EnemyPumpkin", "EnemyPumpkin"), Use::Container, pumpkin, kBodyBomb},
        {k("EnemyPumpkin", "EnemyPumpkinLast"), Use::Container, pumpkin, kBodyBomb},
        {k("EnemyPepper", "EnemyPepper"), Use::Container, kGuarded, kBodyBomb},
        {k("EnemyPepper", "EnemyPepperLast"), Use::Container, kGuarded, kBodyBomb},
        {k("EnemyPaprika", "EnemyPaprika"), Use::Container, kGuarded, kBodyBomb},
        {k("EnemyPaprika", "EnemyPaprikaLast"), Use::Container, kGuarded, kBodyBomb},
        {k("EnemyOnion", "EnemyOnion"), Use::Container, onion, kBodyBomb},
        {k("EnemyOnion", "EnemyOnionLast"), Use::Container, onion, kBodyBomb},
        {k("EnemyBean", "EnemyBean"),
         Use::Container,
         {"appearance", "pop", "walk", "attain", "shoot", "damage", "corpse"},
         kBodyBomb},
        {k("EnemyMiniBean", "EnemyMiniBean"),
         Use::Container,
         {"wait", "walk", "attain", "shoot", "damage", "bulletDead", "explosionDead"},
         kBodyBomb},
        {k("EnemyNasu", "EnemyNasu"),
         Use::Container,
         {"appearance", "walk", "damage", "bulletDead", "explosionDead", "corpse"},
         kBodyBomb},
        {k("EnemyBamboo", "EnemyBamboo"),
         Use::Container,
         {"appearance", "damage", "retire", "corpse"},
         {"marker_body"}},
        {k("BossRomanesca", "BossRomanesca"),
         Use::Container,
         {"appearance", "pop", "wait", "walk", "ready", "action", "damage", "corpse"},
         {"marker_body"}},
        {k("EnemyKakashi", "EnemyKakashi"), Use::Container, {"corpse"}, {"marker_bomb"}},
        {k("SubEnemy", "EnemyBomb"), Use::Animation, {"normal", "rotation", "rotationMiniBean"}},
        {k("EnemyShot", "EnemyShotMc"), Use::Animation, {"normal", "corpse"}},
        {k("Shadow", "Shadow"), Use::Animation, {}, {}, 11},
        {k("Effect", "AllBomb"), Use::Container, {"allBomb"}},
        {k("Effect", "EffectEtc"), Use::Container, {"dilapidated", "bgPart1", "bgPart2"}},
        {k("Effect", "Explosion"), Use::Container, {"explosion", "non"}},
        {k("Effect", "FlashLight"), Use::Container, {"flashLight"}},
        {k("Effect", "SlowExplosion"), Use::Container, {"slowExplosion"}},
        {k("DirectionEffect", "DirectionEffect"), Use::Container, {"rifleHit", "rifleHitBomb", "rifleGraze"}},
        {k("RifleEffect", "RifleEffect"), Use::Container, {"rifle", "rifleLine"}},
        {k("Bow", "Bow"), Use::Container, {"bow"}},
        {k("TapEffect", "TapEffect"), Use::Animation, {"tap"}},
        {k("TutorialEffect", "TutorialEffect"),
         Use::Container,
         {"circle", "line", "accountA", "accountB", "accountC", "accountD", "accountE", "count"}},
        {k("ComboEffect", "ComboEffect"),
         Use::Container,
         {"numberCombo", "niceKill", "greatKill", "ultraKill", "countercharge", "once", "bonus"}},
        {k("ComboEffect", "ComboEffectNumber"), Use::DigitPrefix},
        {k("BattleStart", "battleStart"), Use::Container, {}, {}, 125},
        {k("BossGauge", "BossGauge"), Use::Animation},
        {k("BossGauge", "BossGaugeFrame"), Use::Display},
        {k("BattleTime", "BattleTime"), Use::Display},
        {k("BattleTime", "BattleKillCount"), Use::Display},
        {k("GameStop", "assets\\文言"), Use::Texture},
        {k("GameStop", "assets\\ボタン はい"), Use::Texture},
        {k("GameStop", "assets\\ボタン はい ON"), Use::Texture},
        {k("GameStop", "assets\\ボタン いいえ"), Use::Texture},
        {k("GameStop", "assets\\ボタン いいえ ON"), Use::Texture},
        {k("PauseButton", "assets\\ボタン 一時停止"), Use::Texture},
        {k("PauseButton", "assets\\ボタン 一時停止 ON"), Use::Texture},
        {k("GameResult", "GameResultWin"), Use::Container, {}, {}, 70},
        {k("GameResult", "GameResultWinNorm"), Use::Container, {}, {}, 70},
        {k("GameResult", "GameResultLose"), Use::Container, {}, {}, 60},
        {k("GameResult", "GameResultTutorial"), Use::Container, {}, {}, 36},
        {k("GameResult", "GameResultEndless"), Use::Container, {}, {}, 60},
        {k("GameResult", "shareButton1.png"), Use::Texture},
        {k("GameResult", "shareButton2.png"), Use::Texture},
        {k("GameResult", "okButton1.png"), Use::Texture},
        {k("GameResult", "okButton2.png"), Use::Texture},
    };
    // Here each digit is a key of its own with a row of its own, 20 in all. ComboEffectNumber
    // above is different: one row that stands for ten structures.
    for (int d = 0; d < 10; ++d) {
        n.push_back({k("BattleTime", "BattleTimeNumber" + std::to_string(d)), Use::Display});
        n.push_back({k("BattleTime", "BattleKillCountNumber" + std::to_string(d)), Use::Display});
    }
    // The enemy's name goes into the folder and the texture is called Blood in all of them, as in
    // EnemyTomatoBlood\texture\Blood.
    for (const char* kind : {"Tomato", "Pumpkin", "Pepper", "Paprika", "Onion", "Bean", "MiniBean", "Nasu", "Bamboo"})
        n.push_back({k(std::string("Enemy") + kind + "Blood", "Blood"), Use::Texture});
    // Stands outside the loop because its folder begins with Boss, not Enemy.
    n.push_back({k("BossRomanescaBlood", "Blood"), Use::Texture});
    // The same enemies as for the blood but without Bean, for which no parts are asked. The key
    // stops before the last digit, which holders() appends.
    for (const char* kind : {"Tomato", "Pumpkin", "Pepper", "Paprika", "Onion", "MiniBean", "Nasu", "Bamboo"})
        n.push_back({k(std::string("Enemy") + kind + "Parts", "Parts000"), Use::PartsPrefix});
    n.push_back({k("BossRomanescaParts", "Parts000"), Use::PartsPrefix});
    return n;
}

// What one embedded set offers, unpacked for the tests: structures and timelines under their atlas
// keys, and the names of the regions in its atlas XML.
struct LoadedSet {
    std::string name;
    sproutfall::clipweave::StructureMap structures;
    sproutfall::clipweave::TimelineMap timelines;
    std::set<std::string> textures;
};

// Unpacks the embedded sets once and shares them among the tests below, which only read them. The
// helpers answer two questions: which sets hold a key in the form its users need, and how many
// frames a timeline or a structure has.
class AssetContent : public ::testing::Test {
protected:
    // Runs before the first test of this suite, so that the sets are not unpacked again for each
    // test.
    static void SetUpTestSuite() {
        for (const auto& [record, name] : EmbedAsset::resolver()) {
            LoadedSet s{name, EmbedAsset::getStructure(*record), EmbedAsset::getTimeline(*record), {}};
            // Keeps just the region names; the tests of this suite look at no rectangle.
            for (const auto& region : EmbedAsset::getXml(*record)) s.textures.insert(region.name);
            sets_->push_back(std::move(s));
        }
    }
    static std::vector<LoadedSet>* sets_;

    // The sets in which the key stands as its users take it.
    static std::vector<const LoadedSet*> holders(const Need& n) {
        // The pointers lead into sets_, so they hold only as long as nothing is added to it.
        std::vector<const LoadedSet*> out;
        for (const auto& s : *sets_) {
            bool has = false;
            switch (n.use) {
                // A texture is used by its bare region name, so no structure is asked for.
                case Use::Texture: has = s.textures.count(n.key) > 0; break;
                // Seven pictures must stand together in the same set. The key ends in Parts000 and
                // gets one more digit, which gives Parts0001 to Parts0007; a set with six of them
                // does not count as a holder.
                case Use::PartsPrefix: {
                    has = true;
                    for (int i = 1; i <= 7; ++i) has = has && s.textures.count(n.key + std::to_string(i));
                    break;
                }
                // Looks among the structures, not the textures: ComboEffectNumber0 to
                // ComboEffectNumber9 must all be in this one set.
                case Use::DigitPrefix: {
                    has = true;
                    for (int d = 0; d < 10; ++d) has = has && s.structures.count(n.key + std::to_string(d));
                    break;
                }
                // Container, Animation and Display come here. Being a structure is enough at this
                // point; the first test then tells containers from animations.
                default: has = s.structures.count(n.key) > 0;
            }
            if (has) out.push_back(&s);
        }
        return out;
    }

    // The highest end among the sections, whatever their order. Frames count from 1 and end is the
    // last frame itself, so sections 1 to 10 and 11 to 25 give 25. A timeline without sections
    // gives 0.
    static int totalFrames(const Timeline& t) {
        int end = 0;
        for (const auto& s : t.sections) end = std::max(end, s->end);
        return end;
    }
    // The length of a structure by its kind: an animation carries its frame count as first
    // parameter, and anything that is neither animation nor container is a single still frame.
    static int structureFrames(const EnumValue& s, const std::string& key) {
        if (s.index() == Structure::Animation) return s.param(0).asInt();
        if (!Structure::isContainer(s)) return 1;
        // A container lasts as long as its longest child, with one layout per frame: children with
        // 5 and 12 layouts give 12. Without children the result is 0.
        size_t frames = 0;
        for (const auto& c : Structure::children(s, key)) frames = std::max(frames, c->layouts.size());
        return int(frames);
    }
};

// The definition that the static member needs. The list starts empty and is filled by
// SetUpTestSuite.
std::vector<LoadedSet>* AssetContent::sets_ = new std::vector<LoadedSet>();

// Two sets with the same key fail here just as a missing key does, since it would then be unclear
// which set the key means.
TEST_F(AssetContent, EveryAtlasKeyStandsInExactlyOneSetAsItsUsersTakeIt) {
    auto all = needs();
    // Guards the table itself, so that a row lost in an edit does not quietly drop its checks: 65
    // written out, 20 digits, 10 for blood and 9 for parts.
    ASSERT_EQ(all.size(), 104u);
    for (const Need& n : all) {
        auto in = holders(n);
        // Has to stop the test on failure, because in[0] is read next and does not exist when no
        // set holds the key.
        ASSERT_EQ(in.size(), 1u) << n.key << " is in " << in.size() << " sets";
        const LoadedSet& s = *in[0];
        // For the other uses, having been found by holders() is the whole check.
        if (n.use == Use::Container || n.use == Use::Animation) {
            const EnumValue& st = s.structures.at(n.key);
            if (n.use == Use::Container)
                EXPECT_TRUE(Structure::isContainer(st)) << n.key << " must be a container";
            else
                EXPECT_EQ(st.index(), Structure::Animation) << n.key << " must be an animation";
            // More frames than asked for are fine. LineOfFire with 29 frames passes, with 28 it
            // fails.
            EXPECT_GE(structureFrames(st, n.key), n.minFrames) << n.key;
        }
    }
}

TEST_F(AssetContent, EverySectionAndMarkerLayerThatTheCodeAsksForIsThere) {
    for (Need n : needs()) {
        // Usually one key. A digit row becomes ten, because each digit has its own structure and
        // its own timeline.
        std::vector<std::string> keys{n.key};
        if (n.use == Use::DigitPrefix) {
            keys.clear();
            for (int d = 0; d < 10; ++d) keys.push_back(n.key + std::to_string(d));
        }
        for (const std::string& key : keys) {
            std::vector<std::string> sections = n.sections;
            // The section's name repeats the key's last character: ComboEffectNumber7 must have
            // the section number7.
            if (n.use == Use::DigitPrefix) sections = {"number" + key.substr(key.size() - 1)};
            // Some rows can do without a timeline, such as still pictures. battleStart and
            // BossGauge name no section or layer, so without being listed here they would be
            // skipped and a missing timeline would go unseen.
            bool needsTimeline = !sections.empty() || !n.markers.empty() || key == k("BattleStart", "battleStart") ||
                                 key == k("BossGauge", "BossGauge");
            if (!needsTimeline) continue;
            // Borrowed from the set that owns it. If no set has the timeline it stays null, and
            // the assertion below stops the test before it is dereferenced.
            const Timeline* t = nullptr;
            for (const auto& s : *sets_)
                if (s.timelines.count(key)) t = s.timelines.at(key).get();
            ASSERT_NE(t, nullptr) << key << " has no timeline";
            for (const std::string& name : sections) {
                // Sections are a list and not a map, so a name is found by going through them.
                bool found = false;
                for (const auto& s : t->sections) found = found || s->name == name;
                EXPECT_TRUE(found) << key << " has no section " << name;
            }
            for (const std::string& layer : n.markers)
                EXPECT_TRUE(t->markers.count(layer)) << key << " has no layer " << layer;
        }
    }
}

// Goes through the timelines that the sets really hold, so it also covers keys that needs() does
// not list.
TEST_F(AssetContent, TimelinesFitTheirStructuresAndMarkersCoverEveryFrame) {
    for (const auto& s : *sets_) {
        for (const auto& [key, t] : s.timelines) {
            // Must stop the test here, as at() below would throw for a key without a structure.
            ASSERT_TRUE(s.structures.count(key)) << key;
            int frames = totalFrames(*t);
            EXPECT_GT(frames, 0) << key;
            // The structure may be longer than its timeline but not shorter: sections up to frame
            // 30 over a structure of 29 frames would ask for a frame that is not there.
            EXPECT_GE(structureFrames(s.structures.at(key), key), frames) << key << " plays past its last frame";
            // The first frame lies in a section: a clip that plays from frame 1 shows a pose.
            EXPECT_EQ(t->sections.front()->begin, 1) << key;
            // A layer has one entry per frame, list[0] for frame 1. With 20 frames, a list of 19
            // fails on its size and a null entry fails with the number of its frame.
            for (const auto& [layer, list] : t->markers) {
                EXPECT_EQ(int(list.size()), frames) << key << " " << layer;
                for (size_t f = 0; f < list.size(); ++f)
                    EXPECT_NE(list[f], nullptr) << key << " " << layer << " frame " << f + 1;
            }
        }
    }
}

// An animation takes as its frames the textures whose names begin with its key. A texture that
// merely shares the beginning would slip in as an extra frame, so the names of all sets are held
// against each animation.
TEST_F(AssetContent, AnimationsFindOnlyTheirOwnFramesAndImagesTheirTexture) {
    for (const auto& s : *sets_) {
        for (const auto& [key, st] : s.structures) {
            // An image is drawn from the region that has exactly its key as name, in the same set.
            if (st.index() == Structure::Image) {
                EXPECT_TRUE(s.textures.count(key)) << key;
                continue;
            }
            // Containers are left out: what they show comes from their children, not from textures
            // under their own key.
            if (st.index() != Structure::Animation) continue;
            int own = 0;
            for (const auto& other : *sets_)
                for (const std::string& t : other.textures)
                    if (t.compare(0, key.size(), key) == 0) {
                        ++own;
                        // Compares addresses, so it asks for the very same set, not one with equal
                        // content.
                        EXPECT_EQ(&other, &s) << t;
                        // After the key exactly four digits may follow: 0001 passes, while 001,
                        // 00010 or Last0001 would fail.
                        EXPECT_TRUE(std::regex_match(t.substr(key.size()), std::regex("[0-9]{4}")))
                            << t << " would become a frame of the animation " << key;
                    }
            // Catches gaps as well as extras: an animation of 19 frames needs 19 textures that
            // begin with its key.
            EXPECT_EQ(own, st.param(0).asInt()) << key;
        }
    }
}

// Reads the files byte by byte, with 44 bytes of header followed by 16-bit samples. A sound has to
// be there, be audible and differ from the other 41.
TEST(EmbeddedSounds, AllFortyTwoAreWaveFiles) {
    const char* names[] = {"BattleBgm",
                           "BossBgm",
                           "MenuBgm",
                           "Arrow01Se",
                           "Arrow02Se",
                           "Explosion01Se",
                           "Explosion02Se",
                           "Explosion03Se",
                           "Explosion04Se",
                           "Grenade01Se",
                           "Hit01Se",
                           "Hit02Se",
                           "Land01Se",
                           "Land02Se",
                           "LineOfFire01Se",
                           "Rifle01Se",
                           "Rifle02Se",
                           "Rifle03Se",
                           "Splash01Se",
                           "Splash02Se",
                           "Splash03Se",
                           "Button01Se",
                           "Button02Se",
                           "Button03Se",
                           "Equip01Se",
                           "ExplosionLightSweepSe",
                           "ExplosionLooseSe",
                           "ExplosionWinSe",
                           "HitBambooSe",
                           "HitBossVoiceSe",
                           "LooseLogoSe",
                           "SetSightSe",
                           "ShootFireballSe",
                           "WinLogoSe",
                           "LancerHitNormalSe",
                           "LancerHitSkillEchoSe",
                           "FirebreathHitSe",
                           "FishFishSmallSe",
                           "ShootHitHarpoonSe",
                           "SysCancelSe",
                           "ResultScoreCountupSe",
                           "EndCardSe"};
    ASSERT_EQ(std::size(names), 42u);
    std::set<std::string> bodies;
    for (const char* n : names) {
        auto bytes = EmbeddedItems::find(std::string("sound.") + n);
        ASSERT_TRUE(bytes) << n;
        // Must stop the test: the reads below start at byte 44, and size() - 44 is unsigned and
        // would wrap round for a shorter file.
        ASSERT_GT(bytes->size(), 44u) << n;
        // Bytes 0 to 3 are RIFF, 4 to 7 a length that is not looked at, and 8 to 11 WAVE.
        std::string head(reinterpret_cast<const char*>(bytes->data()), 12);
        EXPECT_EQ(head.substr(0, 4), "RIFF") << n;
        EXPECT_EQ(head.substr(8, 4), "WAVE") << n;
        // Something is heard (the quietest cues peak below a tenth of full scale, to leave the
        // mix room), and no two sounds are the same.
        int peak = 0;
        // Samples are little-endian, low byte first. The cast to int16_t brings back the sign, so
        // 00 80 reads as -32768, and the one to int lets abs return 32768. The bound i + 1 keeps a
        // lone last byte from being read as half a sample.
        for (size_t i = 44; i + 1 < bytes->size(); i += 2)
            peak = std::max(peak, std::abs(int(int16_t(uint16_t((*bytes)[i] | (*bytes)[i + 1] << 8)))));
        // The division is whole, giving 1638, so the loudest sample must reach at least 1639.
        EXPECT_GT(peak, 32767 / 20) << n;
        // Leaves the header out, so two files with the same samples count as one even if their
        // headers differ.
        bodies.insert(std::string(reinterpret_cast<const char*>(bytes->data()) + 44, bytes->size() - 44));
    }
    EXPECT_EQ(bodies.size(), 42u);
    // The music loops last several seconds.
    for (const char* n : {"sound.BattleBgm", "sound.BossBgm", "sound.MenuBgm"})
        EXPECT_GT(EmbeddedItems::find(n)->size(), size_t(22050 * 2 * 8)) << n;
}

TEST(EmbeddedPictures, StandInsHaveTheirSizes) {
    // Reads the size straight from the PNG header without decoding the picture: the width stands
    // at byte 16 and the height at byte 20, four bytes each.
    auto size = [](const char* item) {
        auto b = EmbeddedItems::find(item);
        EXPECT_TRUE(b) << item;
        // A missing or cut-off item gives 0 x 0, which fails the comparisons below instead of
        // reading past the end.
        if (!b || b->size() < 24) return std::pair<int, int>{0, 0};
        // PNG numbers are big-endian, high byte first: 00 00 01 E2 is 482.
        auto be = [&](size_t at) {
            return int((*b)[at] << 24 | (*b)[at + 1] << 16 | (*b)[at + 2] << 8 | (*b)[at + 3]);
        };
        return std::pair<int, int>{be(16), be(20)};
    };
    EXPECT_EQ(size("picture.SplashLogoImage"), (std::pair<int, int>{482, 421}));
    EXPECT_EQ(size("picture.CreditsImage"), (std::pair<int, int>{600, 800}));
    EXPECT_EQ(size("picture.StoryI"), (std::pair<int, int>{1024, 1024}));
    // Any width will do here; it only has to be a readable picture header.
    EXPECT_GT(size("picture.LoadingImage").first, 0);
    auto x = EmbeddedItems::find("picture.StoryX");
    ASSERT_TRUE(x);
    // The bytes carry no terminating zero, so the length is passed along. The names are then
    // sought as plain text, quotes included, so that text01 is not found inside a longer name.
    std::string xml(reinterpret_cast<const char*>(x->data()), x->size());
    for (const char* n :
         {"story-page01", "story-page02", "text-window", "text01", "text02", "next-button01", "next-button02"})
        EXPECT_NE(xml.find(std::string("name=\"") + n + "\""), std::string::npos) << n;
}

namespace pictures {

// Gives null when the item is missing, so callers assert on the result before they read pixels.
std::shared_ptr<platform::image::BitmapData> embedded(const char* item) {
    auto bytes = EmbeddedItems::find(item);
    return bytes ? platform::image::BitmapData::fromPng(*bytes, item) : nullptr;
}
// Colours are ARGB with alpha in the top byte: 0 is fully transparent, 255 opaque.
int alpha(uint32_t argb) { return int(argb >> 24); }
// Compares blue, green and red one by one, and all three must lie within the tolerance, bounds
// included. For a green of 0x8A, which is 138, and a tolerance of 24, 114 to 162 pass. Alpha plays
// no part, so a transparent pixel can match too.
bool near(uint32_t argb, uint32_t rgb, int tolerance) {
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(int((argb >> shift) & 0xFF) - int((rgb >> shift) & 0xFF)) > tolerance) return false;
    return true;
}

}  // namespace pictures

TEST(EmbeddedPictures, TheLogosWordsAndTheStorysNextButtonStandInsideTheirFrames) {
    // The logo: nothing drawn beyond its ring, and the ring green all the way round, so that no
    // word runs over it or out of the disc.
    auto logo = pictures::embedded("picture.SplashLogoImage");
    ASSERT_TRUE(logo);
    // The ring's middle and radius in the logo's own pixels. It spans x 61 to 421 and y 20 to 380,
    // inside the 482 x 421 picture.
    const double cx = 241, cy = 200, ring = 180;
    // The first counts pixels with any alpha whose middle, hence the 0.5, lies more than 186 from
    // the centre, which leaves 6 pixels for the ring's own width and soft edge. The second counts
    // places where the ring is not green.
    int outside = 0, brokenRing = 0;
    for (int y = 0; y < logo->height(); ++y)
        for (int x = 0; x < logo->width(); ++x)
            if (pictures::alpha(logo->getPixel32(x, y)) > 0 && std::hypot(x + 0.5 - cx, y + 0.5 - cy) > ring + 6)
                ++outside;
    // One sample per degree; at radius 180 they lie about 3 pixels apart. Degree 0 looks at pixel
    // (421, 200), and a letter lying across the ring would change the colour at some of them.
    for (int degree = 0; degree < 360; ++degree) {
        const double a = degree * 3.14159265358979323846 / 180;
        if (!pictures::near(logo->getPixel32(int(cx + ring * std::cos(a)), int(cy + ring * std::sin(a))), 0x3C8A2A, 24))
            ++brokenRing;
    }
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(brokenRing, 0);

    // The story's next button, at (340, 680) over the text window at (0, 480): every pixel of it
    // stands on the window's dark inside, none on its frame or past it.
    auto atlas = pictures::embedded("picture.StoryI");
    auto xml = EmbeddedItems::find("picture.StoryX");
    ASSERT_TRUE(atlas && xml);
    // Where each named picture lies inside the atlas. at() below throws for a missing name, which
    // fails the test.
    std::map<std::string, platform::geom::Rectangle> regions;
    for (const auto& r : platform::gpu::AtlasXmlReader::parse(
             std::string(reinterpret_cast<const char*>(xml->data()), xml->size()), "story"))
        regions[r.name] = r.region;
    const auto window = regions.at("text-window");
    for (const char* face : {"next-button01", "next-button02"}) {
        const auto button = regions.at(face);
        int offFrame = 0;
        for (int y = 0; y < int(button.height); ++y)
            for (int x = 0; x < int(button.width); ++x) {
                // Corners and other empty parts of the button cover nothing, so what lies under
                // them does not matter.
                if (pictures::alpha(atlas->getPixel32(int(button.x) + x, int(button.y) + y)) == 0) continue;
                // From the button's pixel to the window's: the screen positions differ by 340
                // across and 680 - 480 = 200 down, so the button's top left pixel lies over (340,
                // 200) of the window.
                const int wx = 340 + x, wy = 680 - 480 + y;
                // Past the window's edge the atlas holds other pictures, so reading on would judge
                // a stranger's pixel. A 0 is taken instead, whose alpha of 0 counts as off the
                // frame.
                const uint32_t under = wx < window.width && wy < window.height
                                           ? atlas->getPixel32(int(window.x) + wx, int(window.y) + wy)
                                           : 0;
                // Both must hold for a pixel to be accepted: the window is nearly opaque there,
                // and its colour is the dark inside rather than the frame.
                if (pictures::alpha(under) < 200 || !pictures::near(under, 0x0A0C1A, 24)) ++offFrame;
            }
        EXPECT_EQ(offFrame, 0) << face;
    }
}

TEST(EmbeddedPictures, TheTutorialFieldsSignIsWholeOnTheScreen) {
    // The field's point (0, 82) is put at (-70, -10): the screen's 480 x 800 start 70 across and
    // 92 down the picture. The sign's wooden board shows there, none of it on the screen's edges.
    auto field = pictures::embedded("picture.StageTutorialField");
    ASSERT_TRUE(field);
    // Matched with a tolerance of 6, much tighter than the 24 used for the logo, so that other
    // browns of the field are less likely to be counted. Red may run from 162 to 174.
    const uint32_t board = 0xA87842;  // its fill
    // The search covers the top left 240 x 120 pixels of the screen, where the sign stands.
    int shown = 0, onEdge = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 240; ++x) {
            if (!pictures::near(field->getPixel32(70 + x, 92 + y), board, 6)) continue;
            ++shown;
            // The first two columns and rows of the screen. Board colour there would mean that the
            // sign runs on past the left or top edge and is cut.
            if (x < 2 || y < 2) ++onEdge;
        }
    // Without this a picture with no sign at all would pass, as nothing would then be on the edge.
    EXPECT_GT(shown, 2000);
    EXPECT_EQ(onEdge, 0);
    // Above the screen nothing of it is left.
    for (int y = 0; y < 92; ++y)
        for (int x = 70; x < 320; ++x) ASSERT_FALSE(pictures::near(field->getPixel32(x, y), board, 6)) << x << "," << y;
}

}  // namespace
