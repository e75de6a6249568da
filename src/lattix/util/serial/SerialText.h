#pragma once
// Serialized text: the one textual form of stored and sent values (save file, record log, asset
// maps). The format is described field by field in FORMAT.md beside this file.
//
// Declaring a stored record class:
//
//     // StageStatus.h
//     class StageStatus : public lattix::util::serial::Record {
//         LATTIX_RECORD(StageStatus)
//     public:
//         static constexpr const char* kQualifiedName = "sproutfall.mission.StageStatus";
//         std::optional<lattix::util::EnumValue> stage;   // may be null
//         int32_t clearTime = 0;
//         std::vector<bool> flags;
//         std::shared_ptr<Other> detail;                   // a nested record, may be null
//         lattix::util::EnumMap<std::shared_ptr<Other>> byStage;
//     };
//     // StageStatus.cpp
//     LATTIX_RECORD_TABLE(StageStatus, lattix::util::serial::Record,
//         F::field("stage", &StageStatus::stage, SelectStage::type()),
//         F::field("clearTime", &StageStatus::clearTime),
//         F::field("flags", &StageStatus::flags),
//         F::field("detail", &StageStatus::detail),
//         F::field("byStage", &StageStatus::byStage, SelectStage::type()))
//
// The table lists the fields in their written order (a derived class names its stored base as
// the second argument and lists only its own fields). Without kQualifiedName the name comes from
// the C++ namespaces (lattix::x::Y is jp.tolva.lattix.x.Y). A record class needs a default
// constructor; reading runs it and then empties every declared field, so constructor defaults
// never leak into a read record.
//
// Writing and reading:
//
//     std::string text = SerialText::write(status);                // any Record, or a Value
//     TypeRegistry registry;
//     registry.add<StageStatus>();           // and every class and enumeration its fields name
//     registry.addEnum(SomeInput::type());   // types held only in dynamic Values
//     std::shared_ptr<StageStatus> back = SerialText::readRecord<StageStatus>(text, registry);
//
// Every failure throws SerialError; a failed read returns nothing and changes nothing.
#include <memory>
#include <string>
#include <string_view>

#include "lattix/util/serial/AnonymousRecord.h"
#include "lattix/util/serial/Codec.h"
#include "lattix/util/serial/Fields.h"
#include "lattix/util/serial/TextMap.h"

namespace lattix::util::serial {

class SerialText {
public:
    static std::string write(const Value& value, const WriteOptions& options = {});
    static std::string write(const Record& record, const WriteOptions& options = {});
    // Any type with a codec (a list of records, a map) as the top value.
    template <typename T>
    static std::string writeAs(const T& value, FieldHint hint = {}, const WriteOptions& options = {}) {
        Writer w(options);
        Codec<T>::write(w, value, hint);
        return w.take();
    }

    // The value the whole text holds: records as Value objects, `o` as AnonymousRecord, `b` as
    // TextMap.
    static Value read(std::string_view text, const TypeRegistry& registry);
    // The record of class C (or one derived from it) that the whole text holds; null fails.
    template <typename C>
    static std::shared_ptr<C> readRecord(std::string_view text, const TypeRegistry& registry) {
        Reader r(text, registry);
        if (r.peek() == 'n') r.failExpected("a record");
        std::shared_ptr<C> out = Codec<std::shared_ptr<C>>::read(r, FieldHint{});
        r.finish();
        return out;
    }
    template <typename T>
    static T readAs(std::string_view text, const TypeRegistry& registry, FieldHint hint = {}) {
        Reader r(text, registry);
        T out = Codec<T>::read(r, hint);
        r.finish();
        return out;
    }
};

}  // namespace lattix::util::serial
