#pragma once
// Writes values as serialized text: one writer per text, with its own list of texts already
// written. SerialText::write is the usual entry point; the codecs of stored field types call
// the primitives below.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "lattix/util/Value.h"
#include "lattix/util/serial/SerialError.h"

namespace lattix::util::serial {

class Record;

struct WriteOptions {
    // Replace enumeration parameters declared secret by the mask (texts) or null (others): for
    // copies of the record log that leave the game.
    bool maskSecrets = false;
};

class Writer {
public:
    static constexpr int kMaxDepth = 200;

    explicit Writer(WriteOptions options = {});
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void null() { out_ += 'n'; }
    void boolean(bool b) { out_ += b ? 't' : 'f'; }
    void integer(int32_t i);
    // Fails on NaN and infinities, which no reader could take back.
    void real(double d);
    // `y` form the first time, `R` reference after that; fails on text that is not UTF-8.
    void text(std::string_view s);
    void tag(char c) { out_ += c; }
    void count(size_t n);
    // A run of nulls in a list: nothing, `n`, or `u` and its length.
    void nullRun(size_t n);

    void value(const Value& v);
    void enumValue(const EnumValue& e);
    // `c`, the class name, every stored field, `g`; fails for a class that is not declared.
    void record(const Record& r);

    [[noreturn]] void fail(const std::string& message) const;
    const WriteOptions& options() const { return options_; }
    std::string take() { return std::move(out_); }

    class Nest {
    public:
        explicit Nest(Writer& w);
        ~Nest() { --w_.depth_; }
        Nest(const Nest&) = delete;
        Nest& operator=(const Nest&) = delete;

    private:
        Writer& w_;
    };

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };

    WriteOptions options_;
    std::string out_;
    std::unordered_map<std::string, uint32_t, Hash, std::equal_to<>> texts_;
    int depth_ = 0;
};

}  // namespace lattix::util::serial
