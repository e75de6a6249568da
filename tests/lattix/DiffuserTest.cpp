/*
 * Checks which published instance a gear gets when it asks by type or by key. The probes'
 * onDiffusible callbacks publish through the tool while their gear starts, and absorb then looks
 * from the asking gear up through its ancestors. Publishing into another gear from outside has its
 * own entry point, otherDiffuse, which depends on whether that gear has been added yet. Exact
 * error texts are part of what is tested.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fakes/ProbeHolder.h"
#include "lattix/core/GearReleasePool.h"

using namespace lattix::core;
using fakes::probe;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace diffuser_test {

// The name tells two instances apart in the error messages, which print toString().
class Status : public lattix::util::Object {
public:
    explicit Status(std::string n) : name(std::move(n)) {}
    std::string toString() const override { return "Status(" + name + ")"; }
    std::string name;
};

class IPort {
public:
    virtual ~IPort() = default;
};
// Takes toString() from Object and not from IPort, so it can be published under the interface and
// still be printed as "Port".
class Port : public IPort, public lattix::util::Object {
public:
    std::string toString() const override { return "Port"; }
};

// The static keeps one enum type, so publishing and looking up use the same key values.
const lattix::util::EnumType& layerKey() {
    static const lattix::util::EnumType t("tests.LayerKey", {"GameLayer", "FlashLayer"});
    return t;
}

class DiffuserTest : public ::testing::Test {
protected:
    void TearDown() override { GearReleasePool::drain(); }
    fakes::Trace trace = fakes::makeTrace();
};

// Three levels: the root publishes "root", the child "child", the grandchild nothing. The
// grandchild gets "child", the nearer one, while the root still gets its own.
TEST_F(DiffuserTest, PublishedInstancesReachDescendantsAndNearerOnesShadow) {
    auto root = probe("Root", trace), child = probe("Child", trace), grandchild = probe("Grand", trace);
    auto rootStatus = std::make_shared<Status>("root");
    auto childStatus = std::make_shared<Status>("child");
    std::shared_ptr<Status> seenByChildDiffusible, seenByGrand, seenByRoot;
    root->onDiffusible = [&](GearDiffuseTool& t) {
        t.diffuse<Status>(rootStatus);
        // Booking the child here makes it start within the root's initializeTop, so its callback
        // has run before the grandchild is added.
        t.bookChild(child, LATTIX_POS);
    };
    child->onDiffusible = [&](GearDiffuseTool& t) {
        // Asked before the child publishes its own Status, so the answer is still the root's.
        seenByChildDiffusible = child->gear.absorb<Status>(LATTIX_POS);
        t.diffuse<Status>(childStatus);  // same key one level down: allowed
    };
    root->gear.initializeTop(nullptr);
    child->gear.addChild(grandchild, LATTIX_POS);
    seenByGrand = grandchild->gear.absorb<Status>(LATTIX_POS);
    seenByRoot = root->gear.absorb<Status>(LATTIX_POS);

    EXPECT_EQ(seenByChildDiffusible, rootStatus);
    EXPECT_EQ(seenByGrand, childStatus);
    EXPECT_EQ(seenByRoot, rootStatus);
}

TEST_F(DiffuserTest, DuplicateInOneRegistryFails) {
    auto root = probe("Root", trace);
    std::string message;
    root->onDiffusible = [&](GearDiffuseTool& t) {
        t.diffuse<Status>(std::make_shared<Status>("a"));
        // Caught inside the callback, so that the root's start runs on to its end. The message
        // names the instance already registered, "a", not the refused "b".
        try {
            t.diffuse<Status>(std::make_shared<Status>("b"));
        } catch (const logging::TolvaError& e) {
            message = e.message();
        }
    };
    root->gear.initializeTop(nullptr);
    EXPECT_EQ(message, "既に登録されているクラスを登録しようとしましたStatus(a)");
}

TEST_F(DiffuserTest, InterfaceKeysAreExactAndMissesListOnlyTheRootEntries) {
    auto root = probe("Root", trace), child = probe("Child", trace);
    root->onDiffusible = [&](GearDiffuseTool& t) {
        t.diffuse<IPort>(std::make_shared<Port>());
        t.diffuseWithKey(std::make_shared<Status>("layer"), layerKey().value(0));
    };
    // Published under the type Status, so it must neither answer the keyed lookups below nor
    // appear in the list of the error message.
    child->onDiffusible = [&](GearDiffuseTool& t) { t.diffuse<Status>(std::make_shared<Status>("child only")); };
    root->gear.initializeTop(nullptr);
    root->gear.addChild(child, LATTIX_POS);

    EXPECT_TRUE(child->gear.absorb<IPort>(LATTIX_POS));
    EXPECT_TRUE(child->gear.absorbWithKey<Status>(layerKey().value(0), LATTIX_POS));
    try {
        (void)child->gear.absorb<Port>(LATTIX_POS);  // published as the interface, not the class
        FAIL();
    } catch (const logging::TolvaError& e) {
        // The tail from "{ fileName" is copied from the message itself, since it holds a line
        // number that shifts with edits; its beginning is checked separately below.
        EXPECT_EQ(e.message(),
                  "指定されたクラスdiffuser_test.PortはChildのDiffuserに登録されていません。;取得可能なリスト="
                  "key:diffuser_test.IPort =>value:Port, key:GameLayer =>value:Status(layer),  ;pos=" +
                      e.message().substr(e.message().find("{ fileName")));
        EXPECT_THAT(e.message(), HasSubstr(" ;pos={ fileName : DiffuserTest.cpp, lineNumber : "));
    }
    // FlashLayer was never published; only GameLayer was, so the same type under another key is a
    // miss.
    try {
        (void)child->gear.absorbWithKey<Status>(layerKey().value(1), LATTIX_POS);
        FAIL();
    } catch (const logging::TolvaError& e) {
        EXPECT_THAT(e.message(), StartsWith("指定されたキーFlashLayerはChildのDiffuserに登録されていません。"));
        EXPECT_THAT(e.message(), ::testing::Not(HasSubstr("child only")));
    }
}

TEST_F(DiffuserTest, PointPublishingOnlyBeforeTheChildStartsAndOnlyIntoIt) {
    auto root = probe("Root", trace), child = probe("Child", trace), late = probe("Late", trace);
    root->gear.initializeTop(nullptr);
    auto port = std::make_shared<Port>();
    // The child has no parent yet, so this is accepted and the entry is there once it is added. It
    // lands in the child alone: the root's lookup throws.
    child->gear.otherDiffuse<IPort>(port);
    root->gear.addChild(child, LATTIX_POS);
    EXPECT_EQ(child->gear.absorb<IPort>(LATTIX_POS), port);
    EXPECT_THROW(root->gear.absorb<IPort>(LATTIX_POS), logging::TolvaError);

    root->gear.addChild(late, LATTIX_POS);
    try {
        // The same call as for the child, but after addChild, and therefore refused.
        late->gear.otherDiffuse<IPort>(port);
        FAIL();
    } catch (const logging::TolvaError& e) {
        EXPECT_EQ(e.message(), "別Gearにdiffuseする場合はそれがaddChildされる前に行わなければなりません");
    }
}

TEST_F(DiffuserTest, PublishingErrorsAndFetchPhases) {
    // Related to Status only through Object, which makes it a wrong instance for that key.
    struct Unrelated : lattix::util::Object {
        std::string toString() const override { return "Unrelated"; }
    };
    auto fresh = probe("Fresh", trace);
    try {
        // The pointer has the right type but is null; that is refused before the gear has a
        // parent.
        fresh->gear.otherDiffuse<Status>(std::shared_ptr<Status>());
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "diffuseされるインスタンスがありません null");
    }
    try {
        // Passed as a pointer to Object, so the compiler accepts it and the mismatch is found only
        // at run time.
        fresh->gear.otherDiffuse<Status>(std::shared_ptr<lattix::util::Object>(std::make_shared<Unrelated>()));
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "型の違うインスタンスがdiffuseされています Unrelated [class Status]");
    }
    // This gear was never added to a parent, so the lookup fails for its phase and not for a
    // missing entry.
    try {
        (void)fresh->gear.absorb<Status>(LATTIX_POS);
        FAIL();
    } catch (const logging::TolvaError& e) {
        EXPECT_EQ(e.message(),
                  "absorbは、親のGearHolderにaddChildされた後でなければ使用できません。" + fresh->gear.toString());
    }
}

}  // namespace diffuser_test
