/*
 * Turns calls on a battle view into text entries on one list, which tests read back through
 * trace() or traceOf(). Calls about an entity name it by its peek. Adds whose interface returns a
 * view order hand out a new EntityOrder, which appends its own commands to the same list, so
 * registrations and later commands stay in one sequence. The orders point back at this view
 * without owning it, so the view must outlive any use of them. Nothing here locks, so the calls
 * and the reads belong on one thread.
 */
#pragma once
// A battle view for logic tests: records every call of the battle's view contract in order, with
// its arguments, including the calls made on the per-entity view orders it hands out, so that a
// test can read what the logic asked of the picture as one list. Like the battle view, it also
// carries the clear, defeat, endless and tutorial-end overlays (recorded the same way). Registered things are named by
// their text form ("[object EnemyTomato]"); tests may add their own marks with note().
#include <memory>
#include <string>
#include <vector>

#include "lattix/util/Object.h"
#include "lattix/util/Value.h"
#include "platform/geom/Point.h"
#include "platform/image/BitmapData.h"
#include "sproutfall/scene/battle/BattleSceneViewOrder.h"
#include "sproutfall/scene/battle/attack/BulletViewPeek.h"
#include "sproutfall/scene/battle/attack/ExplosionViewPeek.h"
#include "sproutfall/scene/battle/attack/FlickAttackPeek.h"
#include "sproutfall/scene/battle/attack/FlickAttackViewOrder.h"
#include "sproutfall/scene/battle/attack/LineOfFirePeek.h"
#include "sproutfall/scene/battle/effect/BattleStartAnimePeek.h"
#include "sproutfall/scene/battle/effect/CutinAnimePeek.h"
#include "sproutfall/scene/battle/effect/EffectPeek.h"
#include "sproutfall/scene/battle/effect/EnemyBloodPeek.h"
#include "sproutfall/scene/battle/effect/EnemyPartPeek.h"
#include "sproutfall/scene/battle/effect/PlayerPeek.h"
#include "sproutfall/scene/battle/effect/PlayerViewOrder.h"
#include "sproutfall/scene/battle/effect/SighterEffectPeek.h"
#include "sproutfall/scene/battle/enemy/BossPeek.h"
#include "sproutfall/scene/battle/enemy/BossViewOrder.h"
#include "sproutfall/scene/battle/enemy/EnemyBlockPeek.h"
#include "sproutfall/scene/battle/enemy/EnemyBlockViewOrder.h"
#include "sproutfall/scene/battle/enemy/EnemyPeek.h"
#include "sproutfall/scene/battle/enemy/EnemyViewOrder.h"
#include "sproutfall/scene/battle/enemy/SubEnemyPeek.h"
#include "sproutfall/scene/battle/enemy/SubEnemyViewOrder.h"
#include "sproutfall/scene/battle/enemy/TutorialEnemyPeek.h"
#include "sproutfall/scene/battle/system/TimeCountPeek.h"
#include "sproutfall/scene/battle/system/TimeCountViewOrder.h"
#include "sproutfall/scene/battle/tower/TowerPeek.h"
#include "sproutfall/scene/battle/tower/TowerViewOrder.h"
#include "sproutfall/scene/battle/ui/BossGaugePeek.h"
#include "sproutfall/scene/battle/ui/ShotButtonPeek.h"
#include "sproutfall/scene/gameResult/EndlessGameEndViewOrder.h"
#include "sproutfall/scene/gameResult/GameClearViewOrder.h"
#include "sproutfall/scene/gameResult/GameOverViewOrder.h"
#include "sproutfall/scene/gameResult/TutorialEndViewOrder.h"

namespace fakes {

namespace battle = sproutfall::scene::battle;

// One object serves as the battle view and as the four result overlays, so a test can pass it for
// each of them and see, for example, whether an overlay was shown before or after an entity was
// removed.
class RecordingBattleView : public battle::BattleSceneViewOrder,
                            public sproutfall::scene::gameResult::EndlessGameEndViewOrder,
                            public sproutfall::scene::gameResult::GameOverViewOrder,
                            public sproutfall::scene::gameResult::GameClearViewOrder,
                            public sproutfall::scene::gameResult::TutorialEndViewOrder {
public:
    // Filled by position as {name, args, subject} throughout the class, so the order of these
    // fields must not change.
    struct Call {
        std::string name;
        std::string args;
        // The peek or object the call was about, for identity checks; null for whole-battle calls.
        const void* subject = nullptr;
        // A call without arguments reads as the bare name, such as "saveGroundView"; one with
        // arguments reads like "removeEnemy([object EnemyTomato])".
        std::string text() const { return args.empty() ? name : name + "(" + args + ")"; }
    };

    // The calls as "name(args)", in order.
    std::vector<std::string> trace() const {
        std::vector<std::string> out;
        for (const auto& c : calls) out.push_back(c.text());
        return out;
    }
    // The calls whose name is one of the given ones.
    std::vector<std::string> traceOf(const std::vector<std::string>& names) const {
        // The result follows the order of the calls, not the order of the names asked for. Names
        // must match in full, and a name given twice lists its calls twice.
        std::vector<std::string> out;
        for (const auto& c : calls)
            for (const auto& n : names)
                if (c.name == n) out.push_back(c.text());
        return out;
    }
    // A mark has no arguments and no subject, so it appears in trace() as just its own text,
    // between the calls made before and after it.
    void note(const std::string& mark) { calls.push_back({mark, "", nullptr}); }
    // Empties the list of calls only; the orders handed out and lastShake stay as they are.
    void clear() { calls.clear(); }

    // The cast looks at the object's real type, so a peek interface need not derive from Object
    // itself as long as the thing behind it does. A null pointer gives "null" and a thing that is
    // not an Object gives "?", so recording never fails for want of a name.
    template <typename T>
    static std::string nameOf(const std::shared_ptr<T>& thing) {
        if (!thing) return "null";
        auto* object = dynamic_cast<const lattix::util::Object*>(thing.get());
        return object ? object->toString() : "?";
    }
    // Uses the same ", " that separates arguments, so a point reads as two arguments, x first.
    static std::string pointText(const platform::geom::Point& p) {
        return lattix::util::realToText(p.x) + ", " + lattix::util::realToText(p.y);
    }

    // An order object for one registered entity, which records the commands it is given.
    class EntityOrder : public battle::tower::TowerViewOrder,
                        public battle::system::TimeCountViewOrder,
                        public battle::enemy::SubEnemyViewOrder,
                        public battle::effect::PlayerViewOrder,
                        public battle::attack::FlickAttackViewOrder,
                        public battle::enemy::EnemyBlockViewOrder,
                        public battle::enemy::EnemyViewOrder,
                        public battle::enemy::BossViewOrder {
    public:
        // The owner's name is taken as text when the order is made, so commands still carry it
        // after the entity is gone, and a later change of its text form does not show. The view is
        // a plain pointer: the view holds shared pointers to its orders, and an owning pointer
        // back would keep both alive for ever.
        EntityOrder(RecordingBattleView* view, std::string owner) : view_(view), owner_(std::move(owner)) {}
        void callTowerAnime(const std::string& s) override { log("callTowerAnime", s); }
        // An order for an owner named "A" that is given 30 adds "callDisplayUpdate(A, 30)".
        void callDisplayUpdate(int32_t value) override { log("callDisplayUpdate", std::to_string(value)); }
        void callSubEnemyAnime(const std::string& s) override { log("callSubEnemyAnime", s); }
        void callPlayerAnime(const std::string& s) override { log("callPlayerAnime", s); }
        void callGrenadeIconVisible(bool visible) override {
            log("callGrenadeIconVisible", visible ? "true" : "false");
        }
        // The index is turned into the name of its kind, so that a trace shows a readable state
        // and does not depend on the numbering.
        void callEnemyBlockState(battle::enemy::EnemyBlockStateKind::Index s) override {
            log("callEnemyBlockState", battle::enemy::EnemyBlockStateKind::of(s).name());
        }
        void callEnemyBlockAnime(const std::string& s) override { log("callEnemyBlockAnime", s); }
        void callEnemyState(battle::enemy::EnemyStateKind::Index s) override {
            log("callEnemyState", battle::enemy::EnemyStateKind::of(s).name());
        }
        void callEnemyAnime(const std::string& s) override { log("callEnemyAnime", s); }
        void callBossAnime(const std::string& s) override { log("callBossAnime", s); }

    private:
        void log(const char* name, const std::string& arg) {
            // Asked at each command and not when the order is made, so switching recording on the
            // view also affects orders handed out earlier.
            if (!view_->recording) return;
            // The subject is this order, not the peek it was made for. Compare it with a pointer
            // from orders: an order pointer of one of the interface types may hold a different
            // address for the same object, because the class has several bases.
            view_->calls.push_back({name, owner_ + ", " + arg, this});
        }
        RecordingBattleView* view_;
        std::string owner_;
    };

    void updateEndlessGameEnd() override { record("updateEndlessGameEnd"); }
    void removeEndlessGameEnd() override { record("removeEndlessGameEnd"); }
    // Scores 1200, 30 and 5 are listed as "displayEndlessGameEnd(1200, 30, 5)".
    void displayEndlessGameEnd(int32_t score, int32_t kills, int32_t bonus) override {
        calls.push_back({"displayEndlessGameEnd", numbers({score, kills, bonus}), nullptr});
    }
    void updateGameOver() override { record("updateGameOver"); }
    void removeGameOver() override { record("removeGameOver"); }
    // The arguments are listed in the order of the parameters: 2, 100, 50, 10, true and "tip" give
    // "displayGameOver(2, 100, 50, 10, true, tip)". The hint comes last and unquoted, so commas
    // inside it look like further arguments.
    void displayGameOver(int32_t playCount, int32_t stageScore, int32_t playScore, int32_t bonusScore, bool norm,
                         const std::string& hint) override {
        calls.push_back(
            {"displayGameOver",
             numbers({playCount, stageScore, playScore, bonusScore}) + (norm ? ", true, " : ", false, ") + hint,
             nullptr});
    }
    void updateGameClear() override { record("updateGameClear"); }
    void removeGameClear() override { record("removeGameClear"); }
    // Listed like the defeat overlay but without a play score and a hint: 2, 100, 10 and false
    // give "displayGameClear(2, 100, 10, false)".
    void displayGameClear(int32_t playCount, int32_t stageScore, int32_t bonusScore, bool norm) override {
        calls.push_back({"displayGameClear",
                         numbers({playCount, stageScore, bonusScore}) + (norm ? ", true" : ", false"), nullptr});
    }
    void updateTutorialEnd() override { record("updateTutorialEnd"); }
    void removeTutorialEnd() override { record("removeTutorialEnd"); }
    void displayTutorialEnd() override { record("displayTutorialEnd"); }
    // Joins the values with ", ". An empty out marks the first value, since a number's text is
    // never empty; an empty list gives empty text.
    static std::string numbers(std::initializer_list<int32_t> values) {
        std::string out;
        for (int32_t v : values) out += (out.empty() ? "" : ", ") + std::to_string(v);
        return out;
    }

    void switchLowQuality() override { record("switchLowQuality"); }
    void screenShakesView(const platform::geom::Point& offset) override {
        if (recording) calls.push_back({"screenShakesView", pointText(offset), nullptr});
        // Kept whether or not calls are recorded, so a test can read the latest offset without
        // searching the list.
        lastShake = offset;
    }
    void saveGroundView() override { record("saveGroundView"); }
    // Each removal takes the same peek type as its matching add, so the two entries carry the same
    // subject for the same peek and can be paired by address even when several entities share a
    // name.
    void removeTutorialEnemy(const Ptr<battle::enemy::TutorialEnemyPeek>& p) override {
        record("removeTutorialEnemy", p);
    }
    // Tutorial, tap, rifle, event, combo and plain effects all come as an EffectPeek, so only the
    // name of the call tells these kinds apart in the trace.
    void removeTutorialEffect(const Ptr<battle::effect::EffectPeek>& p) override { record("removeTutorialEffect", p); }
    void removeTapEffect(const Ptr<battle::effect::EffectPeek>& p) override { record("removeTapEffect", p); }
    void removeSubEnemy(const Ptr<battle::enemy::SubEnemyPeek>& p) override { record("removeSubEnemy", p); }
    void removeStartAnime(const Ptr<battle::effect::BattleStartAnimePeek>& p) override {
        record("removeStartAnime", p);
    }
    void removeSighterEffect(const Ptr<battle::effect::SighterEffectPeek>& p) override {
        record("removeSighterEffect", p);
    }
    void removeRifleEffect(const Ptr<battle::effect::EffectPeek>& p) override { record("removeRifleEffect", p); }
    void removeExplosion(const Ptr<battle::attack::ExplosionViewPeek>& p) override { record("removeExplosion", p); }
    void removeEventEffect(const Ptr<battle::effect::EffectPeek>& p) override { record("removeEventEffect", p); }
    void removeEnemyPart(const Ptr<battle::effect::EnemyPartPeek>& p) override { record("removeEnemyPart", p); }
    void removeEnemyBlood(const Ptr<battle::effect::EnemyBloodPeek>& p) override { record("removeEnemyBlood", p); }
    void removeEnemyBlock(const Ptr<battle::enemy::EnemyBlockPeek>& p) override { record("removeEnemyBlock", p); }
    void removeEnemy(const Ptr<battle::enemy::EnemyPeek>& p) override { record("removeEnemy", p); }
    void removeEffect(const Ptr<battle::effect::EffectPeek>& p) override { record("removeEffect", p); }
    void removeCutinAnime(const Ptr<battle::effect::CutinAnimePeek>& p) override { record("removeCutinAnime", p); }
    void removeComboEffect(const Ptr<battle::effect::EffectPeek>& p) override { record("removeComboEffect", p); }
    void removeBullet(const Ptr<battle::attack::BulletViewPeek>& p) override { record("removeBullet", p); }
    void removeBoss(const Ptr<battle::enemy::BossPeek>& p) override { record("removeBoss", p); }
    void changePauseWindowVisible(bool visible) override {
        calls.push_back({"changePauseWindowVisible", visible ? "true" : "false", nullptr});
    }
    std::shared_ptr<platform::image::BitmapData> captureScreenshot() override {
        record("captureScreenshot");
        // The same bitmap is handed out at every call, not a copy, so a change made to it by one
        // receiver is seen by the next. Tests may put their own picture in screenshot beforehand.
        return screenshot;
    }
    // Adds that return nothing are only written down: no EntityOrder is made, so the list gets no
    // later commands through an order for these things.
    void addTutorialEnemy(const Ptr<battle::enemy::TutorialEnemyPeek>& p,
                          const Ptr<battle::enemy::TutorialEnemy>& o) override {
        record("addTutorialEnemy", p, o);
    }
    void addTutorialEffect(const Ptr<battle::effect::EffectPeek>& p,
                           const Ptr<battle::effect::EffectObject>& o) override {
        record("addTutorialEffect", p, o);
    }
    // Returns an EntityOrder seen as a tower order. That class implements all the order interfaces
    // handed out here, so each add of this kind can use orderFor and let the return type pick the
    // interface.
    Ptr<battle::tower::TowerViewOrder> addTower(const Ptr<battle::tower::TowerPeek>& p,
                                                const Ptr<battle::tower::Tower>& o) override {
        return orderFor("addTower", p, o);
    }
    // The second argument is a pattern and not an object, so the entry is built here: the peek's
    // name, then the pattern's name. The pattern therefore shows in the trace, unlike the object
    // given to the other adds.
    Ptr<battle::system::TimeCountViewOrder> addTimeCount(const Ptr<battle::system::TimeCountPeek>& p,
                                                         battle::system::TimeCountViewPattern::Index pattern) override {
        auto order = std::make_shared<EntityOrder>(this, nameOf(p));
        calls.push_back(
            {"addTimeCount", nameOf(p) + ", " + battle::system::TimeCountViewPattern::of(pattern).name(), p.get()});
        orders.push_back(order);
        return order;
    }
    void addTapEffect(const Ptr<battle::effect::EffectPeek>& p, const Ptr<battle::effect::EffectObject>& o) override {
        record("addTapEffect", p, o);
    }
    Ptr<battle::enemy::SubEnemyViewOrder> addSubEnemy(const Ptr<battle::enemy::SubEnemyPeek>& p,
                                                      const Ptr<battle::enemy::SubEnemy>& o) override {
        return orderFor("addSubEnemy", p, o);
    }
    // There is no object to go with this peek, so this uses the same overload of record as the
    // removals.
    void addStartAnime(const Ptr<battle::effect::BattleStartAnimePeek>& p) override { record("addStartAnime", p); }
    void addSighterEffect(const Ptr<battle::effect::SighterEffectPeek>& p,
                          const Ptr<battle::effect::SighterEffect>& o) override {
        record("addSighterEffect", p, o);
    }
    void addShotButton(const Ptr<battle::ui::ShotButtonPeek>& p, const Ptr<battle::ui::ShotButton>& o) override {
        record("addShotButton", p, o);
    }
    void addRifleEffect(const Ptr<battle::effect::EffectPeek>& p, const Ptr<battle::effect::EffectObject>& o) override {
        record("addRifleEffect", p, o);
    }
    Ptr<battle::effect::PlayerViewOrder> addPlayer(const Ptr<battle::effect::PlayerPeek>& p,
                                                   const Ptr<battle::effect::Player>& o) override {
        return orderFor("addPlayer", p, o);
    }
    void addLineOfFire(const Ptr<battle::attack::LineOfFirePeek>& p,
                       const Ptr<battle::attack::LineOfFire>& o) override {
        record("addLineOfFire", p, o);
    }
    Ptr<battle::attack::FlickAttackViewOrder> addFlickAttack(const Ptr<battle::attack::FlickAttackPeek>& p,
                                                             const Ptr<battle::attack::FlickAttack>& o) override {
        return orderFor("addFlickAttack", p, o);
    }
    // The setup is not written down, only the peek; a test that cares about the setup's values has
    // to read them elsewhere than in the trace.
    void addExplosion(const Ptr<battle::attack::ExplosionViewPeek>& p,
                      const Ptr<battle::attack::ExplosionSetup>& o) override {
        record("addExplosion", p, o);
    }
    void addEventEffect(const Ptr<battle::effect::EffectPeek>& p, const Ptr<battle::effect::EffectObject>& o) override {
        record("addEventEffect", p, o);
    }
    void addEnemyPart(const Ptr<battle::effect::EnemyPartPeek>& p, const Ptr<battle::effect::EnemyPart>& o) override {
        record("addEnemyPart", p, o);
    }
    void addEnemyBlood(const Ptr<battle::effect::EnemyBloodPeek>& p,
                       const Ptr<battle::effect::EnemyBlood>& o) override {
        record("addEnemyBlood", p, o);
    }
    Ptr<battle::enemy::EnemyBlockViewOrder> addEnemyBlock(const Ptr<battle::enemy::EnemyBlockPeek>& p,
                                                          const Ptr<battle::enemy::EnemyBlock>& o) override {
        return orderFor("addEnemyBlock", p, o);
    }
    Ptr<battle::enemy::EnemyViewOrder> addEnemy(const Ptr<battle::enemy::EnemyPeek>& p,
                                                const Ptr<battle::enemy::Enemy>& o) override {
        return orderFor("addEnemy", p, o);
    }
    void addEffect(const Ptr<battle::effect::EffectPeek>& p, const Ptr<battle::effect::EffectObject>& o) override {
        record("addEffect", p, o);
    }
    void addCutinAnime(const Ptr<battle::effect::CutinAnimePeek>& p,
                       const Ptr<battle::effect::CutinAnime>& o) override {
        record("addCutinAnime", p, o);
    }
    // The object is a ComboEffect but the peek is a plain EffectPeek, and the entry is named by
    // the peek, as in the other adds.
    void addComboEffect(const Ptr<battle::effect::EffectPeek>& p, const Ptr<battle::effect::ComboEffect>& o) override {
        record("addComboEffect", p, o);
    }
    // As with explosions, the entry names the bullet's peek and leaves the setup's values out.
    void addBullet(const Ptr<battle::attack::BulletViewPeek>& p, const Ptr<battle::attack::BulletSetup>& o) override {
        record("addBullet", p, o);
    }
    void addBossGauge(const Ptr<battle::ui::BossGaugePeek>& p, const Ptr<battle::ui::BossGauge>& o) override {
        record("addBossGauge", p, o);
    }
    // The entry for the boss is written before its order is returned, so "addBoss" always stands
    // ahead of the commands given through that order.
    Ptr<battle::enemy::BossViewOrder> addBoss(const Ptr<battle::enemy::BossPeek>& p,
                                              const Ptr<battle::enemy::Boss>& o) override {
        return orderFor("addBoss", p, o);
    }

    // Off, nothing is written down and no order is kept, so that a run counting the game's own
    // allocations meets none of the view's.
    bool recording = true;
    // Tests may read this directly when they need the subject as well as the text. It grows with
    // each entry, so a reference to an element may dangle after the next call. A subject is only
    // an address and keeps nothing alive: compare it while the peek is still held, since a freed
    // address can be used again.
    std::vector<Call> calls;
    // Every order handed out, so that tests can reach the one of an entity.
    std::vector<std::shared_ptr<EntityOrder>> orders;
    // The picture captureScreenshot() returns, made once with the view at 450 by 750.
    std::shared_ptr<platform::image::BitmapData> screenshot = std::make_shared<platform::image::BitmapData>(450, 750);
    // The offset of the latest screenShakesView call, or a default Point before the first one.
    platform::geom::Point lastShake;

private:
    // For calls without arguments: the text is the bare name and the subject is null.
    void record(const char* name) {
        if (recording) calls.push_back({name, "", nullptr});
    }
    // The subject is the address of the peek as the type P it was passed in, so a check should
    // compare it with a pointer of that same type. A null peek is listed as "null" with a null
    // subject.
    template <typename P>
    void record(const char* name, const std::shared_ptr<P>& peek) {
        if (recording) calls.push_back({name, nameOf(peek), peek.get()});
    }
    // An add with its object: named by the peek; the object is the same entity or its recipe.
    template <typename P, typename O>
    void record(const char* name, const std::shared_ptr<P>& peek, const std::shared_ptr<O>& object) {
        (void)object;
        // The object is left out of the entry, so an add has the same form as the removal of the
        // same peek.
        if (recording) calls.push_back({name, nameOf(peek), peek.get()});
    }
    // Shared by the adds that take an object and return an order. The entry goes in first, then
    // the order is made under the peek's name.
    template <typename P, typename O>
    std::shared_ptr<EntityOrder> orderFor(const char* name, const std::shared_ptr<P>& peek,
                                          const std::shared_ptr<O>& object) {
        record(name, peek, object);
        auto order = std::make_shared<EntityOrder>(this, nameOf(peek));
        // The order is made and returned even when recording is off, so the logic always has one
        // to call; only keeping it for tests depends on the switch. Orders kept here live as long
        // as the view unless a test removes them.
        if (recording) orders.push_back(order);
        return order;
    }
};

}  // namespace fakes
