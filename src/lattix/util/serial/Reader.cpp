/*
 * Parses tagged text by recursive descent: one character at the position picks the kind of value,
 * and the method for that kind moves the position past it. Texts read in full join a list that
 * later references index, and a parallel list of slots keeps what each text was found to name.
 * Callers use the slot of the latest text straight after reading it, since the next text changes
 * which one is latest. Failures throw with the current position, so many callers first move it
 * back to the item at fault. Nesting depth and a byte budget bound what a text can build.
 */
#include "lattix/util/serial/Reader.h"

#include <charconv>
#include <cstring>
#include <unordered_set>

#include "lattix/util/EnumType.h"
#include "lattix/util/serial/AnonymousRecord.h"
#include "lattix/util/serial/RecordType.h"
#include "lattix/util/serial/StoredNames.h"
#include "lattix/util/serial/TextMap.h"
#include "lattix/util/serial/TypeRegistry.h"
#include "lattix/util/serial/Utf8.h"

namespace lattix::util::serial {

namespace {

// Returns null for a character that starts no value, which failExpected reports as an unknown tag.
// The closing marks g and h fall under this too.
const char* tagKind(char c) {
    switch (c) {
        case 'n': return "null";
        case 't':
        case 'f': return "a boolean";
        case 'z':
        case 'i': return "an integer";
        case 'd': return "a real";
        case 'y':
        case 'R': return "a text";
        case 'a': return "a list";
        case 'c': return "a record";
        case 'o': return "an anonymous record";
        case 'w': return "an enumeration value";
        case 'b': return "a text-keyed map";
        default: return nullptr;
    }
}

std::string shown(char c) {
    if (c >= 0x21 && c <= 0x7E) return std::string("'") + c + "'";
    static const char* hex = "0123456789ABCDEF";
    // Without the unsigned cast a byte from 0x80 up could be negative and index before the digits.
    // A line feed comes out as "byte 0x0A".
    unsigned char u = static_cast<unsigned char>(c);
    return std::string("byte 0x") + hex[u >> 4] + hex[u & 15];
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The wording follows checkedParam: kinds that accept null say so, and Real says "a number"
// because an integer is accepted there as well.
const char* kindText(ValueKind k) {
    switch (k) {
        case ValueKind::Bool: return "a boolean";
        case ValueKind::Int: return "an integer";
        case ValueKind::Real: return "a number";
        case ValueKind::Text: return "a text or null";
        case ValueKind::Enum: return "an enumeration value or null";
        case ValueKind::List: return "a list or null";
        case ValueKind::Object: return "a record or null";
        default: return "any value";
    }
}

}  // namespace

// A text of 100 bytes gets 100 * 32 + 1048576 = 1051776 bytes of budget.
Reader::Reader(std::string_view text, const TypeRegistry& registry)
    : text_(text), registry_(&registry), budget_(text.size() * kExpansionFactor + kExpansionAllowance) {}

Reader::Nest::Nest(Reader& r) : r_(r) {
    if (++r_.depth_ > kMaxDepth) {
        // A constructor that throws gets no destructor call, so the level is given back here
        // before failing.
        --r_.depth_;
        r_.fail("values nest deeper than " + std::to_string(kMaxDepth) + " levels");
    }
}

char Reader::take() {
    if (atEnd()) fail("the text ends early");
    return text_[pos_++];
}

void Reader::expect(char c, const char* what) {
    if (atEnd()) fail(std::string("the text ends early, where ") + what + " should stand");
    if (text_[pos_] != c) fail(std::string("expected ") + what + ", found " + shown(text_[pos_]));
    ++pos_;
}

void Reader::finish() {
    if (!atEnd()) fail("characters after the value: " + shown(text_[pos_]) + " follows it");
}

void Reader::fail(const std::string& message) const { throw SerialError(message, pos_); }

void Reader::failExpected(const char* expected) const {
    if (atEnd()) fail(std::string("the text ends early, where ") + expected + " should stand");
    char c = text_[pos_];
    if (c == 'u') fail("a run of nulls (u) outside a list");
    const char* kind = tagKind(c);
    if (!kind) fail("unknown tag " + shown(c));
    fail(std::string("expected ") + expected + ", found " + kind);
}

void Reader::charge(size_t bytes) {
    // Comparing before subtracting keeps the unsigned budget from wrapping round. Nothing is ever
    // given back, so the bound covers the whole text, not one value.
    if (bytes > budget_) fail("the text would make far more data than its own size allows");
    budget_ -= bytes;
}

size_t Reader::readCount() {
    size_t start = pos_;
    uint64_t n = 0;
    while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
        n = n * 10 + uint64_t(text_[pos_] - '0');
        // Testing after each digit keeps n far below the 64-bit limit however many digits follow.
        if (n > 0x7FFFFFFF) fail("a number above 2147483647");
        ++pos_;
    }
    if (pos_ == start) {
        if (atEnd()) fail("the text ends early, where a number should stand");
        fail("expected a decimal number, found " + shown(text_[pos_]));
    }
    return size_t(n);
}

bool Reader::readBool() {
    char c = peek();
    if (c == 't' || c == 'f') {
        ++pos_;
        return c == 't';
    }
    failExpected("a boolean");
}

int32_t Reader::readInt() {
    char c = peek();
    if (c == 'z') {
        ++pos_;
        return 0;
    }
    if (c != 'i') failExpected("an integer");
    ++pos_;
    size_t start = pos_;
    bool negative = pos_ < text_.size() && text_[pos_] == '-';
    if (negative) ++pos_;
    size_t digits = pos_;
    int64_t n = 0;
    while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
        n = n * 10 + (text_[pos_] - '0');
        // The loop lets the magnitude reach 2147483648, one more than the largest positive value,
        // because the sign is applied afterwards. Stopping here also keeps a long run of digits
        // from overflowing n.
        if (n > int64_t(0x80000000)) {
            pos_ = start;
            fail("an integer outside 32 bits");
        }
        ++pos_;
    }
    if (pos_ == digits) {
        if (atEnd()) fail("the text ends early, where an integer's digits should stand");
        fail("an integer without digits");
    }
    if (negative) n = -n;
    // Only a positive 2147483648 is caught here: i-2147483648 has become negative and passes,
    // while i2147483648 fails.
    if (n > 0x7FFFFFFF) {
        pos_ = start;
        fail("an integer outside 32 bits");
    }
    return int32_t(n);
}

double Reader::readReal() {
    char c = peek();
    if (c == 'z' || c == 'i') return double(readInt());
    if (c != 'd') failExpected("a number");
    ++pos_;
    size_t start = pos_;
    // Gathers every character that could belong to a real without checking their order; from_chars
    // judges that below. Letters other than e and E end the run, so spelled-out infinities and NaN
    // are not read.
    while (pos_ < text_.size()) {
        char d = text_[pos_];
        if ((d >= '0' && d <= '9') || d == '+' || d == '-' || d == '.' || d == 'e' || d == 'E')
            ++pos_;
        else
            break;
    }
    const char* first = text_.data() + start;
    const char* last = text_.data() + pos_;
    if (first == last) {
        if (atEnd()) fail("the text ends early, where a real's digits should stand");
        fail("a real without digits");
    }
    // std::from_chars accepts a leading minus but no leading plus.
    if (*first == '+') ++first;
    double out = 0;
    auto [ptr, ec] = std::from_chars(first, last, out, std::chars_format::general);
    // Stopping early counts as failure: for d1.5.2 the run is "1.5.2", from_chars stops at the
    // second point, and the real is refused instead of being read as 1.5. A value out of range for
    // a double fails through ec.
    if (ec != std::errc() || ptr != last) {
        size_t end = pos_;
        pos_ = start;
        fail("the real \"" + std::string(text_.substr(start, end - start)) + "\" does not parse whole");
    }
    return out;
}

// After y comes a new text, which joins the list; after R comes the zero-based index of an earlier
// one. With "ab" and "c" read so far, R1 gives "c" and R2 fails. Both ways set lastText_, on which
// the slot lookups of the callers depend.
const std::string& Reader::readText() {
    char c = peek();
    if (c == 'y') {
        ++pos_;
        return readTextBody();
    }
    if (c == 'R') {
        ++pos_;
        size_t at = pos_;
        size_t n = readCount();
        if (n >= texts_.size()) {
            pos_ = at;
            fail("the reference R" + std::to_string(n) + " points past the " + std::to_string(texts_.size()) +
                 " texts read so far");
        }
        const std::string& s = texts_[n];
        // A reference of a few bytes can stand for a long text, so each use is charged at the
        // text's full size.
        charge(s.size());
        lastText_ = n;
        return s;
    }
    failExpected("a text");
}

// The length counts the raw bytes, before % escapes are decoded: y5:a%20b takes the five bytes
// "a%20b" and yields the three-character text "a b".
const std::string& Reader::readTextBody() {
    size_t len = readCount();
    if (atEnd()) fail("the text ends early, where ':' should follow a text's length");
    if (text_[pos_] != ':') fail("expected ':' after a text's length, found " + shown(text_[pos_]));
    ++pos_;
    size_t start = pos_;
    if (len > text_.size() - pos_)
        fail("a text of length " + std::to_string(len) + " runs past the end (" + std::to_string(text_.size() - pos_) +
             " bytes are left)");
    std::string_view raw = text_.substr(pos_, len);
    pos_ += len;
    const void* escape = std::memchr(raw.data(), '%', raw.size());
    if (!escape) {
        texts_.emplace_back(raw);
    } else {
        std::string decoded;
        decoded.reserve(raw.size());
        for (size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != '%') {
                decoded += raw[i];
                continue;
            }
            // An escape needs the % and two more bytes inside the same text. In "ab%4" the % is at
            // 2, 4 - 2 = 2 bytes remain, and it fails without looking beyond the text.
            if (raw.size() - i < 3) {
                pos_ = start + i;
                throw SerialError("a % escape cut off by the end of its text", pos_);
            }
            int hi = hexDigit(raw[i + 1]), lo = hexDigit(raw[i + 2]);
            if (hi < 0 || lo < 0) {
                pos_ = start + i;
                throw SerialError("a % escape without two hexadecimal digits", pos_);
            }
            // Decoded bytes are not scanned again, so %25 yields a plain % and "%2541" becomes
            // "%41", not "A".
            decoded += char(hi * 16 + lo);
            i += 2;
        }
        texts_.push_back(std::move(decoded));
    }
    const std::string& s = texts_.back();
    lastText_ = texts_.size() - 1;
    // Each text has one slot at the same index. Growing this vector may move the slots, so a
    // TextSlot reference must not be held across another read; the texts themselves stay put in
    // their deque.
    slots_.emplace_back();
    for (unsigned char ch : s) {
        if (ch >= 0x80) {
            // The first non-ASCII byte triggers one check of the whole decoded text, and pure
            // ASCII skips it. On failure both lists are shortened together, which keeps their
            // indexes matched.
            if (!Utf8::valid(s)) {
                texts_.pop_back();
                slots_.pop_back();
                pos_ = start;
                fail("a text that is not valid UTF-8");
            }
            break;
        }
    }
    return s;
}

// The name must be the text readText gave last, because the slot is chosen by lastText_ and not by
// the argument.
const EnumType& Reader::findEnum(const std::string& name) {
    TextSlot& slot = slots_[lastText_];
    if (!slot.enumType) {
        slot.enumType = registry_->findEnum(name);
        if (!slot.enumType) fail("unknown enumeration " + name);
    }
    return *slot.enumType;
}

// Passing nullptr to readRecord and readEnum accepts any registered class or enumeration. At the
// end of the text peek gives '\0', which lands in the default case, so the loops that call this
// also stop there.
Value Reader::readValue() {
    switch (peek()) {
        case 'n': ++pos_; return Value();
        case 't':
        case 'f': return Value(readBool());
        case 'z':
        case 'i': return Value(readInt());
        case 'd': return Value(readReal());
        case 'y':
        case 'R': return Value(readText());
        case 'a': return readList();
        case 'c': return Value(readRecord(nullptr));
        case 'o': return readAnonymous();
        case 'w': return Value(readEnum(nullptr));
        case 'b': return readTextMap();
        default: failExpected("a value");
    }
}

Value Reader::readList() {
    ++pos_;
    Nest nest(*this);
    ValueList items;
    for (;;) {
        char c = peek();
        if (c == 'h') {
            ++pos_;
            break;
        }
        // A run of nulls: ai5u2zh gives 5, null, null, 0. The run is charged before the list
        // grows, since a short count can ask for a huge list.
        if (c == 'u') {
            ++pos_;
            size_t n = readCount();
            charge(n * sizeof(Value));
            items.resize(items.size() + n);
            continue;
        }
        items.push_back(readValue());
    }
    return Value::list(std::move(items));
}

std::vector<std::pair<std::string, Value>> Reader::readNamedValues(char end, const char* given) {
    std::vector<std::pair<std::string, Value>> out;
    // The views point into texts_, whose strings do not move as nested values add more. Names are
    // compared by content, so one spelled out with y and repeated with R still counts as given
    // twice.
    std::unordered_set<std::string_view> seen;
    while (peek() != end) {
        size_t at = pos_;
        const std::string& name = readText();
        if (!seen.insert(name).second) {
            pos_ = at;
            fail(std::string(given) + " \"" + name + "\" is given twice");
        }
        Value v = readValue();
        out.emplace_back(name, std::move(v));
    }
    ++pos_;
    return out;
}

Value Reader::readAnonymous() {
    ++pos_;
    Nest nest(*this);
    charge(sizeof(AnonymousRecord));
    auto rec = std::make_shared<AnonymousRecord>();
    rec->fields = readNamedValues('g', "the field");
    return Value(rec);
}

Value Reader::readTextMap() {
    ++pos_;
    Nest nest(*this);
    charge(sizeof(TextMap));
    auto map = std::make_shared<TextMap>();
    map->entries = readNamedValues('h', "the map key");
    return Value(map);
}

// The form is w, type name, value name, a colon, the parameter count, then the parameters. For a
// registered Color with a plain value Red, that is wy5:Colory3:Red:0.
EnumValue Reader::readEnum(const EnumType* expected) {
    if (peek() != 'w') failExpected("an enumeration value");
    ++pos_;
    Nest nest(*this);
    size_t at = pos_;
    const EnumType& type = findEnum(readText());
    if (expected && &type != expected) {
        pos_ = at;
        fail("expected a value of " + expected->qualifiedName() + ", found one of " + type.qualifiedName());
    }
    at = pos_;
    const std::string& valueName = readText();
    TextSlot& valueSlot = slots_[lastText_];
    // One text may name values of several enumerations, so the remembered index holds only for the
    // type it was looked up in. A miss is remembered too, as a negative index.
    if (valueSlot.valueOf != &type) {
        valueSlot.valueOf = &type;
        valueSlot.valueIndex = type.indexOf(valueName);
    }
    int index = valueSlot.valueIndex;
    if (index < 0) {
        pos_ = at;
        fail(type.qualifiedName() + " has no value named " + valueName);
    }
    if (atEnd()) fail("the text ends early, where ':' should follow a value name");
    if (text_[pos_] != ':') fail("expected ':' after a value name, found " + shown(text_[pos_]));
    ++pos_;
    at = pos_;
    size_t count = readCount();
    const EnumEntry& entry = type.entry(index);
    if (count != entry.params.size()) {
        pos_ = at;
        fail(type.qualifiedName() + "." + entry.name + " takes " + std::to_string(entry.params.size()) +
             " parameters, not " + std::to_string(count));
    }
    if (count == 0) return type.value(index);
    std::vector<Value> params;
    params.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        // Kept so that a parameter of the wrong kind is reported where it begins, although it has
        // been read by then.
        at = pos_;
        Value v = readValue();
        params.push_back(checkedParam(type, index, i, std::move(v), at));
    }
    return type.value(index, std::move(params));
}

Value Reader::checkedParam(const EnumType& type, int index, size_t i, Value v, size_t at) {
    const EnumParam& p = type.entry(index).params[i];
    bool ok = true;
    switch (p.kind) {
        case ValueKind::Any: break;
        case ValueKind::Bool: ok = v.isBool(); break;
        case ValueKind::Int: ok = v.isInt(); break;
        case ValueKind::Real:
            ok = v.isNumber();
            // An integer given for a real parameter is converted, so i5 is stored as 5.0 and the
            // parameter holds one kind however it was written.
            if (ok && v.isInt()) v = Value(v.asReal());
            break;
        case ValueKind::Text: ok = v.isNull() || v.isText(); break;
        case ValueKind::Enum:
            ok = v.isNull() || (v.isEnum() && (p.typeName.empty() || v.asEnum().typeName() == p.typeName));
            break;
        case ValueKind::List: ok = v.isNull() || v.isList(); break;
        case ValueKind::Object:
            ok = v.isNull() || v.isObject();
            // A named class also admits classes derived from it. If the registry does not know the
            // name, every non-null object is refused.
            if (ok && v.isObject() && !p.typeName.empty()) {
                auto rec = v.asObjectOf<Record>();
                const RecordType* want = registry_->findClass(p.typeName);
                ok = rec && want && rec->recordType().isA(*want);
            }
            break;
    }
    if (!ok) {
        pos_ = at;
        fail("parameter " + std::to_string(i + 1) + " (" + p.name + ") of " + type.qualifiedName() + "." +
             type.entry(index).name + " must be " + kindText(p.kind) +
             (p.typeName.empty() ? std::string() : " of " + p.typeName));
    }
    return v;
}

std::shared_ptr<Record> Reader::readRecord(const RecordType* expected) {
    char c = peek();
    if (c == 'n') {
        ++pos_;
        return nullptr;
    }
    if (c != 'c') failExpected("a record");
    ++pos_;
    Nest nest(*this);
    size_t at = pos_;
    const std::string& name = readText();
    TextSlot& slot = slots_[lastText_];
    if (!slot.recordType) slot.recordType = registry_->findClass(name);
    const RecordType* type = slot.recordType;
    if (!type) {
        // The checks below point at the class name, and all of them come before the instance is
        // charged and made.
        pos_ = at;
        if (name == StoredNames::kEnumMap || name == StoredNames::kEnumMapNode)
            fail("an enumeration-keyed map can only be read into a field declared as one");
        fail("unknown class " + name);
    }
    if (expected && !type->isA(*expected)) {
        pos_ = at;
        fail("expected a record of class " + expected->name() + ", found one of " + name);
    }
    if (!type->canMake()) {
        pos_ = at;
        fail("the class " + name + " cannot be made empty");
    }
    charge(type->instanceSize());
    std::shared_ptr<Record> rec = type->makeEmpty();
    // makeEmpty has already cleared each field, so a field the text leaves out keeps its empty
    // value.
    readFields(*rec, *type);
    return rec;
}

void Reader::readFields(Record& record, const RecordType& type) {
    const auto& fields = type.fields();
    std::vector<bool> seen(fields.size());
    while (peek() != 'g') {
        size_t at = pos_;
        const std::string& name = readText();
        TextSlot& slot = slots_[lastText_];
        // Classes may share field names, so the remembered field counts only for the class it was
        // looked up in.
        if (slot.fieldOf != &type) {
            slot.fieldOf = &type;
            slot.field = type.findField(name);
        }
        const FieldDesc* f = slot.field;
        if (!f) {
            pos_ = at;
            fail("the class " + type.name() + " has no field " + name);
        }
        // findField returns a pointer into the type's field vector, so its distance from the first
        // element is the field's position. This needs fields() to give that same vector.
        size_t index = size_t(f - fields.data());
        if (seen[index]) {
            pos_ = at;
            fail("the field " + name + " is given twice");
        }
        seen[index] = true;
        try {
            // Called through f, not the slot, because nested texts read here may move the slots.
            f->read(*this, record);
        } catch (const SerialError& e) {
            // Each enclosing record adds its own prefix, so the message shows the path from the
            // outermost field inwards, while the offset stays that of the original failure.
            throw SerialError("in field " + name + " of " + type.name() + ": " + e.detail(), e.offset());
        }
    }
    ++pos_;
}

}  // namespace lattix::util::serial
