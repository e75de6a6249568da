#pragma once
// Class metadata for the wiring at a gear's start: each class declares, in a static table next to
// it, which fields receive published instances and which methods handle which keyed list or input
// type. Tables chain to the base class's table.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "lattix/core/Gear.h"
#include "lattix/util/EnumType.h"

namespace lattix::core {

class GearDiffuseTool;

struct AutoAbsorbTag {
    static constexpr const char* ABSORB_TAG = "absorb";
    static constexpr const char* ABSORB_WITH_KEY_TAG = "absorbWithKey";
};
struct AutoHandlerTag {
    static constexpr const char* HANDLER_TAG = "handler";
    static constexpr const char* RED_TAPE_HANDLER_TAG = "redTapeHandler";
};

// One tag on one member: its name, its arguments as texts, and what carrying it out does.
struct MetaTag {
    std::string name;
    std::vector<std::string> args;
    // holder, its gear, the position of the handler record (class and member named)
    std::function<void(GearHolderLow&, Gear&, const logging::SourcePos&)> apply;
    // For fetch tags: empties the field again once the holder's gear has been removed.
    std::function<void(GearHolderLow&)> release;
};

struct MetaMember {
    std::string member;
    std::vector<MetaTag> tags;
};

struct ClassMeta {
    std::string className;  // qualified name of the class that declares the table
    const ClassMeta* base;  // the nearest base class with a table, or none
    std::vector<MetaMember> members;

    // Tags given for the same member are gathered under it, so that two tags on one member
    // are seen as such by the wiring.
    ClassMeta(std::string className, const ClassMeta* base, std::initializer_list<MetaMember> entries);
};

// Builds table entries for class C with the member's type checked by the compiler.
template <typename C>
struct Meta {
    template <typename T>
    static MetaMember absorb(const char* member, std::shared_ptr<T> C::*field) {
        return {member,
                {{AutoAbsorbTag::ABSORB_TAG,
                  {util::typeName<T>()},
                  [field](GearHolderLow& h, Gear& g, const logging::SourcePos&) {
                      dynamic_cast<C&>(h).*field = g.absorb<T>(LATTIX_POS);
                  },
                  [field](GearHolderLow& h) { dynamic_cast<C&>(h).*field = nullptr; }}}};
    }
    template <typename T>
    static MetaMember absorbWithKey(const char* member, const util::EnumValue& key, std::shared_ptr<T> C::*field) {
        return {member,
                {{AutoAbsorbTag::ABSORB_WITH_KEY_TAG,
                  {key.typeName(), key.name()},
                  [field, key](GearHolderLow& h, Gear& g, const logging::SourcePos&) {
                      dynamic_cast<C&>(h).*field = g.absorbWithKey<T>(key, LATTIX_POS);
                  },
                  [field](GearHolderLow& h) { dynamic_cast<C&>(h).*field = nullptr; }}}};
    }
    // A method without arguments, or one that takes the diffuse tool (Diffusible lists only).
    template <typename M>
    static MetaMember handler(const char* member, const util::EnumValue& key, M method) {
        return {member,
                {{AutoHandlerTag::HANDLER_TAG,
                  {key.typeName(), key.name()},
                  [method, key, member](GearHolderLow& h, Gear& g, const logging::SourcePos& pos) {
                      C* self = &dynamic_cast<C&>(h);
                      AnyHandler bound;
                      if constexpr (std::is_invocable_v<M, C*, GearDiffuseTool&>)
                          bound = ToolHandler([self, method](GearDiffuseTool& t) { (self->*method)(t); });
                      else
                          bound = PlainHandler([self, method] { (self->*method)(); });
                      AutoHandlerDispatcher* list = g.findDispatcher(key);
                      if (!list) missingList(h, key, member);
                      list->autoAdd(bound, pos);
                  },
                  nullptr}}};
    }
    static MetaMember redTapeHandler(const char* member, const util::EnumValue& key, const util::EnumType& inputType,
                                     void (C::*method)(const util::EnumValue&)) {
        return {member,
                {{AutoHandlerTag::RED_TAPE_HANDLER_TAG,
                  {key.typeName(), key.name(), inputType.qualifiedName()},
                  [method, key, member, &inputType](GearHolderLow& h, Gear& g, const logging::SourcePos& pos) {
                      C* self = &dynamic_cast<C&>(h);
                      GearDispatcherRedTape* tape = g.findRedTape(key);
                      if (!tape) missingList(h, key, member);
                      tape->setFromName(
                          inputType.qualifiedName(), [self, method](const util::EnumValue& in) { (self->*method)(in); },
                          pos);
                  },
                  nullptr}}};
    }

private:
    [[noreturn]] static void missingList(GearHolderLow& h, const util::EnumValue& key, const char* member) {
        throw logging::TolvaError(h.toString() + " の " + member + " が指定したキー" + key.toString() +
                                      "のハンドラリストは登録されていません",
                                  LATTIX_POS);
    }
};

}  // namespace lattix::core

// In the class body: declares the class's metadata table.
#define LATTIX_GEAR_META(Class)                                                             \
public:                                                                                     \
    static const ::lattix::core::ClassMeta& gearMeta();                                     \
    const ::lattix::core::ClassMeta* gearClassMeta() const override { return &gearMeta(); } \
                                                                                            \
private:

// In the source file: defines the table of Class, chained to Base's.
#define LATTIX_GEAR_META_TABLE(Class, Base, ...)                                                          \
    const ::lattix::core::ClassMeta& Class::gearMeta() {                                                  \
        using M = ::lattix::core::Meta<Class>;                                                            \
        (void)sizeof(M);                                                                                  \
        static const ::lattix::core::ClassMeta meta(::lattix::util::typeName<Class>(), &Base::gearMeta(), \
                                                    {__VA_ARGS__});                                       \
        return meta;                                                                                      \
    }
