/*
 * Gives each text its own Writer or Reader, so the numbers of R references start again at 0 and
 * refer only to texts within the same result.
 */
#include "lattix/util/serial/SerialText.h"

namespace lattix::util::serial {

std::string SerialText::write(const Value& value, const WriteOptions& options) {
    Writer w(options);
    w.value(value);
    return w.take();
}

std::string SerialText::write(const Record& record, const WriteOptions& options) {
    Writer w(options);
    w.record(record);
    return w.take();
}

Value SerialText::read(std::string_view text, const TypeRegistry& registry) {
    Reader r(text, registry);
    Value v = r.readValue();
    r.finish();
    return v;
}

}  // namespace lattix::util::serial
