/*
 * Declares records whose field tables tell the serializer what to write and read, with
 * enumerations for the fields that need one. Sample is the widest: it extends a stored base class
 * and holds scalars, an optional text, lists, maps, nested stage records and a free value. The
 * qualified names, not the C++ class names, carry the game's naming. A test calls registerAll on
 * its registry, then builds records by hand or with stageRecord.
 */
#pragma once
// Small stored records and enumerations for the serialized-text tests, under the names the game
// gives its own.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "lattix/util/serial/SerialText.h"

namespace serialtest {

using lattix::util::EnumMap;
using lattix::util::EnumType;
using lattix::util::EnumValue;
using lattix::util::Value;
using lattix::util::ValueKind;
using lattix::util::ValueList;
using lattix::util::serial::Record;

class ChallengeListDate : public Record {
    LATTIX_RECORD(ChallengeListDate)
public:
    static constexpr const char* kQualifiedName = "sproutfall.scene.challenge.date.ChallengeListDate";
    bool conditionFlag = true;  // constructor defaults must not survive a read
    bool payFlag = false;
    bool googlePlayResult = false;
};
LATTIX_RECORD_TABLE_INLINE(ChallengeListDate, Record, F::field("conditionFlag", &ChallengeListDate::conditionFlag),
                           F::field("payFlag", &ChallengeListDate::payFlag),
                           F::field("googlePlayResult", &ChallengeListDate::googlePlayResult))

inline const EnumType& stageClearStatus() {
    // Only Cleared carries a parameter, the time as an integer; None and Unlocked are plain
    // values.
    static const EnumType t("sproutfall.mission.StageClearStatus",
                            {"None", "Unlocked", {"Cleared", {{"time", ValueKind::Int}}}});
    return t;
}
inline const EnumType& selectStage() {
    static const EnumType t("sproutfall.scene.stageSelect.SelectStage",
                            {"TutorialScene", "Stage1Scene", "Stage2Scene", "Stage3Scene", "Stage4Scene", "Stage5Scene",
                             "Stage6Scene", "Stage7Scene"});
    return t;
}
// The index follows the list above, with the tutorial at 0, so stage(2) is Stage2Scene and the
// last valid index is 7.
inline EnumValue stage(int i) { return selectStage().value(i); }

// A stage's progress: a nested record with an enumeration and a clear status.
class StageRecord : public Record {
    LATTIX_RECORD(StageRecord)
public:
    static constexpr const char* kQualifiedName = "sproutfall.mission.StageRecord";
    // Both enumerations start empty, which lets a test tell a field that was never set from one
    // holding the first constructor.
    std::optional<EnumValue> stageType;
    std::optional<EnumValue> status;
    int32_t bestTime = 99;
};
// An enumeration field names its type in the table, because EnumValue alone does not say which
// enumeration it belongs to.
LATTIX_RECORD_TABLE_INLINE(StageRecord, Record, F::field("stageType", &StageRecord::stageType, selectStage()),
                           F::field("status", &StageRecord::status, stageClearStatus()),
                           F::field("bestTime", &StageRecord::bestTime))

// Every kind of field, and a stored base class.
class SampleBase : public Record {
    LATTIX_RECORD(SampleBase)
public:
    static constexpr const char* kQualifiedName = "sproutfall.test.SampleBase";
    int32_t version = 3;
};
// The table lists only this class's own field; Sample's table names SampleBase as its parent in
// the same way this one names Record.
LATTIX_RECORD_TABLE_INLINE(SampleBase, Record, F::field("version", &SampleBase::version))

class Sample : public SampleBase {
    LATTIX_RECORD(Sample)
public:
    static constexpr const char* kQualifiedName = "sproutfall.test.Sample";
    // The nonzero defaults here and below make a field left untouched by a read stand out from one
    // that was read as false, zero or empty.
    bool flag = true;
    double rate = 1.5;
    std::string name = "x";
    std::optional<std::string> userId;
    std::vector<int32_t> counts;
    std::vector<std::shared_ptr<StageRecord>> slots;
    // A std::map iterates in key order, so entries added as "b" then "a" are visited as "a" then
    // "b".
    std::map<std::string, int32_t> byName;
    // Keyed by stage, which is why its table entry passes selectStage() while the text-keyed map
    // above needs no type.
    EnumMap<std::shared_ptr<StageRecord>> stages;
    Value extra;
    std::shared_ptr<StageRecord> current;
};
LATTIX_RECORD_TABLE_INLINE(Sample, SampleBase, F::field("flag", &Sample::flag), F::field("rate", &Sample::rate),
                           F::field("name", &Sample::name), F::field("userId", &Sample::userId),
                           F::field("counts", &Sample::counts), F::field("slots", &Sample::slots),
                           F::field("byName", &Sample::byName), F::field("stages", &Sample::stages, selectStage()),
                           F::field("extra", &Sample::extra), F::field("current", &Sample::current))

inline std::shared_ptr<StageRecord> stageRecord(int stageIndex, int32_t time) {
    // The time goes into both the Cleared parameter and bestTime: stageRecord(1, 45) gives
    // Stage1Scene, Cleared with 45, and a bestTime of 45 in place of the default 99.
    auto r = std::make_shared<StageRecord>();
    r->stageType = stage(stageIndex);
    r->status = stageClearStatus().valueOf("Cleared", {Value(time)});
    r->bestTime = time;
    return r;
}

// Adds to the registry it is given rather than to a global one, so each test's registry needs its
// own call.
inline void registerAll(lattix::util::serial::TypeRegistry& reg) { reg.add<Sample>().add<ChallengeListDate>(); }

}  // namespace serialtest
