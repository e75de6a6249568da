/*
 * Checks wiring from per-class tables, whose tags name members to absorb and methods to register
 * as handlers. SetUp starts a root that publishes a Service; each test then adds a holder to it,
 * and that addChild call carries out the holder's tags and starts it. The handlers write to one
 * global log, from which the tests read the order. Handlers added in a constructor are already in
 * place when the tags are processed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "lattix/core/ClassMeta.h"
#include "lattix/core/GearDiffuseTool.h"
#include "lattix/core/GearHolderImpl.h"
#include "lattix/core/GearReleasePool.h"
#include "lattix/core/handler/GearDispatcherKind.h"

using namespace lattix::core;
using ::testing::ElementsAre;

namespace wiring_test {

using Log = std::vector<std::string>;
// Shared by the tests of this fixture, so SetUp has to clear it before each one.
Log& log() {
    static Log l;
    return l;
}

class Service : public lattix::util::Object {
public:
    std::string toString() const override { return "Service"; }
};

const lattix::util::EnumType& sceneKind() {
    static const lattix::util::EnumType t("tests.SceneKind", {"ViewInput", "Update"});
    return t;
}
const lattix::util::EnumType& tapInput() {
    static const lattix::util::EnumType t("tests.TapInput", {"Tap"});
    return t;
}
const lattix::util::EnumType& keyInput() {
    static const lattix::util::EnumType t("tests.KeyInput", {"Back"});
    return t;
}

class Base : public GearHolderImpl {
    LATTIX_GEAR_META(Base)
public:
    Base() {
        // The red tape list has to exist under this key before tags are carried out, because
        // Derived's redTapeHandler tags attach to it.
        gear.dispatcherRedTape(sceneKind().value(0), LATTIX_POS);
        gear.runHandlerList().add([] { log().push_back("hand-added run"); }, LATTIX_POS);
    }
    // Base's table stores &Base::run. A call to a virtual method through a member pointer goes to
    // the override, so this tag runs Derived::run on a Derived object.
    virtual void run() { log().push_back("Base::run"); }
    void baseBubble() { log().push_back("Base bubble"); }
    void baseRun2() { log().push_back("Base run2"); }
    void publish(GearDiffuseTool&) {
        // Records whether the member was filled by the time Diffusible handlers run. The expected
        // "yes" shows that absorbing comes first.
        log().push_back("Base diffusible sees service=" + std::string(service ? "yes" : "no"));
    }
    std::shared_ptr<Service> service;
};

// The second argument names the base class whose tags follow those of this class. The string names
// are what the error texts and handler positions show.
LATTIX_GEAR_META_TABLE(Base, GearHolderImpl, M::absorb("service", &Base::service),
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run), &Base::run),
                       M::handler("baseBubble", GearDispatcherKind::of(GearDispatcherKind::Bubble), &Base::baseBubble),
                       M::handler("publish", GearDispatcherKind::of(GearDispatcherKind::Diffusible), &Base::publish))

class Derived : public Base {
    LATTIX_GEAR_META(Derived)
public:
    void run() override { log().push_back("Derived::run"); }
    void derivedRun() { log().push_back("Derived run"); }
    void derivedBubble() { log().push_back("Derived bubble"); }
    void onTap(const lattix::util::EnumValue& v) { log().push_back("tap " + v.toString()); }
    void onKey(const lattix::util::EnumValue& v) { log().push_back("key " + v.toString()); }
};

// The override of run has no tag here, since the one in Base already reaches it.
LATTIX_GEAR_META_TABLE(Derived, Base,
                       M::handler("derivedRun", GearDispatcherKind::of(GearDispatcherKind::Run), &Derived::derivedRun),
                       M::handler("derivedBubble", GearDispatcherKind::of(GearDispatcherKind::Bubble),
                                  &Derived::derivedBubble),
                       M::redTapeHandler("onTap", sceneKind().value(0), tapInput(), &Derived::onTap),
                       M::redTapeHandler("onKey", sceneKind().value(0), keyInput(), &Derived::onKey))

class SwitchedOff : public Derived {
public:
    // Runs after the constructors of Base and Derived but before addChild, where the tags would be
    // carried out. What those constructors added by hand stays.
    SwitchedOff() { gear.disableAutoInitialize(); }
};

class TwoTags : public GearHolderImpl {
    LATTIX_GEAR_META(TwoTags)
public:
    void both() {}
    std::shared_ptr<Service> both_;
    std::string toString() const override { return "TwoTags"; }
};

// Both tags use the name "both", although the C++ members differ: a method and a field of one
// class cannot share a name. The duplicate check goes by this string.
LATTIX_GEAR_META_TABLE(TwoTags, GearHolderImpl,
                       M::handler("both", GearDispatcherKind::of(GearDispatcherKind::Run), &TwoTags::both),
                       M::absorb("both", &TwoTags::both_))

// The root publishes the service for the components under test.
class Root : public GearHolderImpl {
public:
    Root() {
        // Published during the root's own Diffusible phase, so the service is there before a test
        // adds a child that absorbs it.
        gear.diffusibleHandlerList().add(
            ToolHandler([](GearDiffuseTool& t) { t.diffuse<Service>(std::make_shared<Service>()); }), LATTIX_POS);
    }
};

class MetadataWiringTest : public ::testing::Test {
protected:
    void SetUp() override {
        log().clear();
        root->gear.initializeTop(nullptr);
    }
    void TearDown() override { GearReleasePool::drain(); }
    std::shared_ptr<Root> root = std::make_shared<Root>();
};

TEST_F(MetadataWiringTest, SubclassTagsComeFirstAndOverridesRun) {
    auto d = std::make_shared<Derived>();
    root->gear.addChild(d, LATTIX_POS);
    // Run (addTail): hand-added first, then Derived's own tags, then Base's tag bound to the override.
    // Bubble (addHead): Base's tag was added last, so it runs first.
    EXPECT_THAT(log(), ElementsAre("Base diffusible sees service=yes", "hand-added run", "Derived run", "Derived::run",
                                   "Base bubble", "Derived bubble"));
    EXPECT_TRUE(d->service);
}

TEST_F(MetadataWiringTest, RedTapeTagsRouteEachInputTypeToItsMethod) {
    auto d = std::make_shared<Derived>();
    root->gear.addChild(d, LATTIX_POS);
    log().clear();
    // Finds the list created in Base's constructor, to which the tags of Derived have added two
    // routes.
    auto* tape = d->gear.findRedTape(sceneKind().value(0));
    tape->execute(tapInput().value(0), LATTIX_POS);
    tape->execute(keyInput().value(0), LATTIX_POS);
    EXPECT_THAT(log(), ElementsAre("tap Tap", "key Back"));
}

TEST_F(MetadataWiringTest, WiredHandlerPositionNamesTheDeclaringClassAndMember) {
    auto d = std::make_shared<Derived>();
    root->gear.addChild(d, LATTIX_POS);
    try {
        d->gear.findRedTape(sceneKind().value(0))
            ->setFromName(
                "tests.TapInput", [](const lattix::util::EnumValue&) {}, LATTIX_POS);
        FAIL();
    } catch (const std::runtime_error&) {}
    std::string table = d->gear.findRedTape(sceneKind().value(0))->tableText();
    EXPECT_THAT(table, ::testing::HasSubstr(
                           "{ fileName : , lineNumber : 0, className : wiring_test.Derived, methodName : onTap }"));
}

TEST_F(MetadataWiringTest, SwitchOffSkipsEveryTagOfTheHierarchy) {
    auto s = std::make_shared<SwitchedOff>();
    root->gear.addChild(s, LATTIX_POS);
    // The tags of Base are skipped along with those of Derived, so only the handler from Base's
    // constructor is left.
    EXPECT_THAT(log(), ElementsAre("hand-added run"));
    EXPECT_FALSE(s->service);
}

TEST_F(MetadataWiringTest, TwoTagsOnOneMemberFailAfterTheFirstIsCarriedOut) {
    auto t = std::make_shared<TwoTags>();
    try {
        root->gear.addChild(t, LATTIX_POS);
        FAIL();
    } catch (const std::runtime_error& e) {
        // The message puts absorb before handler, the reverse of the order in the table.
        EXPECT_STREQ(e.what(), "TwoTags の both に２重にGearメタデータタグが存在します。 [absorb, handler]");
    }
    // The failure does not undo the absorb that was done first, so a holder whose start threw may
    // be partly wired.
    EXPECT_TRUE(t->both_);
}

}  // namespace wiring_test
