#pragma once
// Reads one value from serialized text, checking every form, name and type against a registry.
// A reader is used for one text; SerialText::read is the usual entry point. The codecs of
// stored field types call the primitives below.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lattix/util/Value.h"
#include "lattix/util/serial/SerialError.h"

namespace lattix::util::serial {

class Record;
class RecordType;
struct FieldDesc;
class TypeRegistry;

class Reader {
public:
    // Deeper nesting of arrays, records, maps and enumeration values fails.
    static constexpr int kMaxDepth = 200;
    // What a text may make beyond its own bytes (null runs, repeated references, instances) is
    // bounded by this many times its size, plus a fixed allowance.
    static constexpr size_t kExpansionFactor = 32;
    static constexpr size_t kExpansionAllowance = size_t(1) << 20;

    Reader(std::string_view text, const TypeRegistry& registry);
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    const TypeRegistry& registry() const { return *registry_; }
    size_t offset() const { return pos_; }
    bool atEnd() const { return pos_ >= text_.size(); }
    // The tag at the position, or '\0' at the end.
    char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    // Takes one character; fails at the end of the text.
    char take();
    void expect(char c, const char* what);
    // Fails unless the whole text has been read.
    void finish();
    [[noreturn]] void fail(const std::string& message) const;
    // Fails naming what was expected and what stands at the position.
    [[noreturn]] void failExpected(const char* expected) const;

    // Values of one kind, tag included.
    bool readBool();                               // t f
    int32_t readInt();                             // z i
    double readReal();                             // z i d
    const std::string& readText();                 // y R; the reference stays valid for the reader's life
    Value readValue();                             // any value; records through the registry
    EnumValue readEnum(const EnumType* expected);  // w
    std::shared_ptr<Record> readRecord(const RecordType* expected);  // c, or n for none
    // The fields of a `c` record after its class name, up to and including `g`.
    void readFields(Record& record, const RecordType& type);
    // A decimal count (lengths, references, runs, parameter counts).
    size_t readCount();

    // Counts what a value makes beyond the text's bytes against the expansion bound.
    void charge(size_t bytes);

    // Held while reading one nested container or record.
    class Nest {
    public:
        explicit Nest(Reader& r);
        ~Nest() { --r_.depth_; }
        Nest(const Nest&) = delete;
        Nest& operator=(const Nest&) = delete;

    private:
        Reader& r_;
    };

private:
    const std::string& readTextBody();  // after y
    const EnumType& findEnum(const std::string& name);
    Value readList();
    // Name and value pairs up to `end`; a name given twice fails.
    std::vector<std::pair<std::string, Value>> readNamedValues(char end, const char* given);
    Value readAnonymous();
    Value readTextMap();
    Value checkedParam(const EnumType& type, int index, size_t i, Value v, size_t at);

    std::string_view text_;
    size_t pos_ = 0;
    const TypeRegistry* registry_;
    // What each text of the list names, looked up once: long logs repeat the same few names.
    struct TextSlot {
        const RecordType* recordType = nullptr;
        const EnumType* enumType = nullptr;
        const EnumType* valueOf = nullptr;
        int valueIndex = -1;
        const RecordType* fieldOf = nullptr;
        const FieldDesc* field = nullptr;
    };

    std::deque<std::string> texts_;
    std::vector<TextSlot> slots_;
    size_t lastText_ = 0;  // the list index of the text readText gave last
    int depth_ = 0;
    size_t budget_;
};

}  // namespace lattix::util::serial
