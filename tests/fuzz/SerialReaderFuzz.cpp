// Feeds arbitrary bytes to the serialized-text reader: it must fail cleanly or give a value whose
// text reads back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fakes/ReproduceHost.h"
#include "fakes/SerialTestTypes.h"
#include "lattix/reproduce/RecordLog.h"
#include "lattix/util/serial/SerialText.h"

using lattix::util::serial::SerialError;
using lattix::util::serial::SerialText;
using lattix::util::serial::TypeRegistry;

namespace {

// Filled once, on the first call, by the initialiser of the static `ready`; later inputs reuse the
// same registry and register nothing twice.
TypeRegistry& registry() {
    static TypeRegistry reg;
    static bool ready = [] {
        serialtest::registerAll(reg);
        reg.addEnum(serialtest::stageClearStatus()).addEnum(serialtest::selectStage());
        reg.addEnum(fakes::testInput()).addEnum(fakes::updateKind()).add<fakes::FakeSnapshot>();
        lattix::reproduce::RecordLog::registerTypes(reg);
        return true;
    }();
    (void)ready;
    return reg;
}

// Takes text the writer produced, not the raw input, because an input may spell the same value in
// another way. A difference aborts the process, which the fuzzer reports as a crash.
void roundTrip(const std::string& written) {
    std::string again = SerialText::write(SerialText::read(written, registry()));
    if (again != written) std::abort();
}

}  // namespace

// The same bytes go to three readers, each in its own try block, so a SerialError from one does
// not keep the next from running. Another kind of exception is not caught and ends the run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        roundTrip(SerialText::write(SerialText::read(text, registry())));
    } catch (const SerialError&) {}
    try {
        auto log = lattix::reproduce::RecordLog::read(text, registry());
        log->convertReplay()->createDisplaySnapshotList();
        log->write(true);
    } catch (const SerialError&) {}
    try {
        SerialText::readRecord<serialtest::Sample>(text, registry());
    } catch (const SerialError&) {}
    return 0;
}
