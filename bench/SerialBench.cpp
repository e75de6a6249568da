// Throughput of the serialized-text reader and writer on a 10 MB record log, against
// nlohmann-json parsing the same log as JSON.
#include <benchmark/benchmark.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "lattix/reproduce/LogwayKind.h"
#include "lattix/reproduce/RecordLog.h"
#include "lattix/reproduce/ReproducePhase.h"
#include "lattix/util/serial/SerialText.h"

using namespace lattix::reproduce;
using lattix::util::EnumType;
using lattix::util::Value;
using lattix::util::ValueKind;

namespace {

// The order of the constructors matters: bigLog picks them by index, 0 and 1 for touches, 2 for
// the pause and 3 for the save text.
const EnumType& benchInput() {
    static const EnumType t("sproutfall.scene.battle.BattleSceneInput",
                            {{"TouchBegin", {{"x", ValueKind::Real}, {"y", ValueKind::Real}}},
                             {"TouchEnd", {{"x", ValueKind::Real}, {"y", ValueKind::Real}}},
                             "Pause",
                             {"SaveDataLoadComplete", {{"saveText", ValueKind::Text}}}});
    return t;
}
const EnumType& updateKind() {
    static const EnumType t("sproutfall.context.reproduce.UpdateKind", {"ViewInput"});
    return t;
}

// A log the size of a long play session: touches at every frame, now and then a save text.
const RecordLog& bigLog() {
    // Built by the lambda on the first call and kept, so all benchmarks here work on one and the
    // same log.
    static const RecordLog log = [] {
        RecordLog l;
        const logging::SourcePos pos{"BattleSceneClipweaveView.cpp", 214,
                                     "sproutfall.scene.battle.BattleSceneClipweaveView", "onTouch"};
        std::string save;
        // The 300 pieces come to 7,090 characters, which makes the save entries far longer than
        // the rest.
        for (int i = 0; i < 300; ++i) save += "cR12R13i" + std::to_string(i) + "R14y7:Cleared";
        size_t bytes = 0;
        // The size is an estimate of 93 bytes an entry, which ends the loop after 107,527 entries.
        // The 21 save texts are not weighed in it, and the benchmarks take their sizes from the
        // finished texts.
        for (int32_t i = 0; bytes < 10'000'000; ++i) {
            Value command;
            // Tested before the pause, so an index that fits both, such as 34,999, becomes a save
            // entry.
            if (i % 5000 == 4999)
                command = Value(benchInput().value(3, {Value(save)}));
            else if (i % 7 == 6)
                command = Value(benchInput().value(2));
            else
                command = Value(benchInput().value(i % 2, {Value(240.5 + i % 97), Value(600.25 - i % 53)}));
            // Every third entry is in-frame and the others out-of-frame. The frame number is i /
            // 4, so four entries in a row share a frame.
            l.add(i % 3 ? ReproducePhase::outFrame() : ReproducePhase::inFrame(updateKind().value(0)), i / 4,
                  LogwayKind::instant(command), pos);
            bytes += 93;
        }
        return l;
    }();
    return log;
}

// Written with the same flag as in the write benchmark, so reading and writing deal with the same
// text.
const std::string& bigText() {
    static const std::string text = bigLog().write(false);
    return text;
}

// Declared ahead because the two converters call each other: an enum's parameters may be enums
// themselves.
nlohmann::json enumJson(const lattix::util::EnumValue& e);

// A kind not tested here comes out as JSON null, the same as a null value.
nlohmann::json valueJson(const Value& v) {
    if (v.isNull()) return nullptr;
    if (v.isInt()) return v.asInt();
    if (v.isReal()) return v.asReal();
    if (v.isText()) return v.asText();
    if (v.isEnum()) return enumJson(v.asEnum());
    return nullptr;
}

nlohmann::json enumJson(const lattix::util::EnumValue& e) {
    // Made an array explicitly, as a default json value is null; a Pause without parameters then
    // gives [] and not null.
    nlohmann::json params = nlohmann::json::array();
    for (const auto& p : e.params()) params.push_back(valueJson(p));
    // nlohmann-json makes an object of a braced list when each element is a pair that starts with
    // a string. The nested lists in bigJson rely on the same rule.
    return {{"enum", e.typeName()}, {"name", e.name()}, {"params", params}};
}

// The same log as a JSON document, with the same fields and names spelled out in full.
const std::string& bigJson() {
    static const std::string text = [] {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& part : *bigLog().list) {
            // The phase and logway are dereferenced unchecked, so each entry must have both, as
            // those from bigLog do.
            list.push_back({{"class", "jp.tolva.lattix.reproduce.LogPart"},
                            {"phase", enumJson(*part->phase)},
                            {"frame", part->frame},
                            {"logway", enumJson(*part->logway)},
                            {"id", part->id},
                            {"factorPos",
                             {{"fileName", part->factorPos.fileName},
                              {"lineNumber", part->factorPos.lineNumber},
                              {"className", part->factorPos.className},
                              {"methodName", part->factorPos.methodName}}}});
        }
        nlohmann::json doc = {
            {"class", "jp.tolva.lattix.reproduce.RecordLog"}, {"list", list}, {"nextId", bigLog().nextId}};
        // Without an indent argument dump writes no line breaks or padding, so the parser is not
        // charged for white space.
        return doc.dump();
    }();
    return text;
}

lattix::util::serial::TypeRegistry& registry() {
    static lattix::util::serial::TypeRegistry reg;
    // The comma expression runs the registrations once, before the registry is first handed out,
    // and its value is only there to initialize the static.
    static bool ready = (reg.addEnum(benchInput()).addEnum(updateKind()), RecordLog::registerTypes(reg), true);
    (void)ready;
    return reg;
}

void BM_SerialWriteRecordLog(benchmark::State& state) {
    const RecordLog& log = bigLog();
    size_t size = 0;
    for (auto _ : state) {
        std::string text = log.write(false);
        // Each pass writes the same log, so the last size stands for all of them.
        size = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(size));
}

void BM_SerialReadRecordLog(benchmark::State& state) {
    // Fetched before the loop, so building the log and its text is not timed.
    const std::string& text = bigText();
    for (auto _ : state) {
        auto log = RecordLog::read(text, registry());
        benchmark::DoNotOptimize(log.get());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

void BM_NlohmannParseSameLog(benchmark::State& state) {
    // Building and dumping the document happens here, ahead of the timed loop.
    const std::string& json = bigJson();
    for (auto _ : state) {
        auto doc = nlohmann::json::parse(json);
        benchmark::DoNotOptimize(doc.size());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(json.size()));
}

// Reads both forms of the log in turn and reports how many times faster the reader takes the
// whole log than nlohmann-json does (time for time, whatever the two sizes).
void BM_ReadSpeedupOverNlohmann(benchmark::State& state) {
    const std::string& text = bigText();
    const std::string& json = bigJson();
    double serialSeconds = 0, jsonSeconds = 0;
    for (auto _ : state) {
        // The middle reading ends the read and starts the parse. Both results live to the end of
        // the loop body, so freeing them falls outside the two times, whereas the separate read
        // and parse benchmarks include it.
        auto t0 = std::chrono::steady_clock::now();
        auto log = RecordLog::read(text, registry());
        auto t1 = std::chrono::steady_clock::now();
        auto doc = nlohmann::json::parse(json);
        auto t2 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(log.get());
        benchmark::DoNotOptimize(doc.size());
        serialSeconds += std::chrono::duration<double>(t1 - t0).count();
        jsonSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    double n = double(state.iterations());
    // Each rate uses the size of its own text, so the two MB/s figures do not compare the time
    // taken for the log.
    state.counters["serial_MBps"] = double(text.size()) * n / serialSeconds / 1e6;
    state.counters["json_MBps"] = double(json.size()) * n / jsonSeconds / 1e6;
    state.counters["serial_MB"] = double(text.size()) / 1e6;
    state.counters["json_MB"] = double(json.size()) / 1e6;
    // Sizes play no part: 0.05 s for the reader against 0.15 s for JSON gives 3.
    state.counters["speedup"] = jsonSeconds / serialSeconds;
}

}  // namespace

BENCHMARK(BM_SerialWriteRecordLog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SerialReadRecordLog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NlohmannParseSameLog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSpeedupOverNlohmann)->Unit(benchmark::kMillisecond);
