#pragma once
// One stored field of a record class: its name and how to write, read, empty and register it.
#include <functional>
#include <string>

namespace lattix::util::serial {

class Reader;
class Writer;
class Record;
class TypeRegistry;

struct FieldDesc {
    std::string name;
    std::function<void(Writer&, const Record&)> write;
    // Reads one value at the reader's position into the field.
    std::function<void(Reader&, Record&)> read;
    // Sets the field to the empty value of its type (null, false, 0, empty).
    std::function<void(Record&)> clear;
    // Registers the record classes and enumerations the field's type names.
    std::function<void(TypeRegistry&)> collect;
};

}  // namespace lattix::util::serial
