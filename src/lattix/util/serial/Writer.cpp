/*
 * Appends tagged pieces to a single string. value() picks the form for the dynamic type, and
 * lists, objects and enumeration parameters come back to it for their contents, while record()
 * leaves each field to its own write function. Names and texts alike go through text(), which
 * numbers them by first appearance, so the order of calls decides what an R number means. A
 * failure throws and leaves a partial string behind, so a writer that has failed must not be used
 * further.
 */
#include "lattix/util/serial/Writer.h"

#include <charconv>
#include <cmath>
#include <typeinfo>

#include "lattix/util/EnumType.h"
#include "lattix/util/TypeName.h"
#include "lattix/util/serial/AnonymousRecord.h"
#include "lattix/util/serial/RecordType.h"
#include "lattix/util/serial/StoredNames.h"
#include "lattix/util/serial/TextMap.h"
#include "lattix/util/serial/Utf8.h"

namespace lattix::util::serial {

namespace {

// Characters that stand as they are in an encoded text.
struct Unreserved {
    // Bytes from 0x80 up and '%' itself stay false, so a '%' in the output can only start an
    // escape.
    bool table[256] = {};
    constexpr Unreserved() {
        for (int c = '0'; c <= '9'; ++c) table[c] = true;
        for (int c = 'A'; c <= 'Z'; ++c) table[c] = true;
        for (int c = 'a'; c <= 'z'; ++c) table[c] = true;
        for (char c : std::string_view("-_.!~*'()")) table[static_cast<unsigned char>(c)] = true;
    }
};
constexpr Unreserved kUnreserved;

}  // namespace

Writer::Writer(WriteOptions options) : options_(options) { out_.reserve(256); }

// A constructor that throws gets no destructor call, so the depth is taken back by hand before
// failing. Level 200 still passes and level 201 fails.
Writer::Nest::Nest(Writer& w) : w_(w) {
    if (++w_.depth_ > kMaxDepth) {
        --w_.depth_;
        w_.fail("values nest deeper than " + std::to_string(kMaxDepth) + " levels (a record that holds itself?)");
    }
}

void Writer::fail(const std::string& message) const { throw SerialError(message); }

// Zero has a tag of its own; -5 becomes "i-5". The longest form, "i-2147483648", fits the buffer.
void Writer::integer(int32_t i) {
    if (i == 0) {
        out_ += 'z';
        return;
    }
    char buf[16];
    buf[0] = 'i';
    auto [ptr, ec] = std::to_chars(buf + 1, buf + sizeof buf, i);
    (void)ec;
    out_.append(buf, ptr);
}

void Writer::real(double d) {
    if (!std::isfinite(d)) fail("NaN and infinities have no serialized form");
    char buf[40];
    buf[0] = 'd';
    // Without a precision, to_chars gives the shortest digits that read back as the same double,
    // whatever the locale: 0.5 becomes "d0.5".
    auto [ptr, ec] = std::to_chars(buf + 1, buf + sizeof buf, d);
    (void)ec;
    out_.append(buf, ptr);
}

void Writer::count(size_t n) {
    char buf[24];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, n);
    (void)ec;
    out_.append(buf, ptr);
}

void Writer::nullRun(size_t n) {
    if (n == 1) {
        out_ += 'n';
    } else if (n > 1) {
        out_ += 'u';
        count(n);
    }
}

// A first "a b" becomes "y5:a%20b", where 5 counts the encoded characters and not the original
// bytes. If it was the first text of this writer, each later "a b" is "R0".
void Writer::text(std::string_view s) {
    auto it = texts_.find(s);
    if (it != texts_.end()) {
        out_ += 'R';
        count(it->second);
        return;
    }
    size_t encoded = 0;
    bool ascii = true;
    for (unsigned char c : s) {
        encoded += kUnreserved.table[c] ? 1 : 3;
        ascii &= c < 0x80;
    }
    // Pure ASCII is valid UTF-8 already, so the full check runs only when a high byte was seen.
    if (!ascii && !Utf8::valid(s)) fail("a text that is not valid UTF-8");
    out_ += 'y';
    count(encoded);
    out_ += ':';
    // Each escape adds two characters, so equal lengths mean that nothing needs escaping and the
    // text can be copied whole.
    if (encoded == s.size()) {
        out_ += s;
    } else {
        static const char* hex = "0123456789ABCDEF";
        for (unsigned char c : s) {
            if (kUnreserved.table[c]) {
                out_ += char(c);
            } else {
                out_ += '%';
                out_ += hex[c >> 4];
                out_ += hex[c & 15];
            }
        }
    }
    // The number is the count of texts stored before this one. References do not take a number,
    // and a reader has to count in the same way.
    texts_.emplace(std::string(s), uint32_t(texts_.size()));
}

void Writer::value(const Value& v) {
    struct Visitor {
        Writer& w;
        void operator()(Value::Null) const { w.null(); }
        void operator()(bool b) const { w.boolean(b); }
        void operator()(int32_t i) const { w.integer(i); }
        void operator()(double d) const { w.real(d); }
        void operator()(const std::string& s) const { w.text(s); }
        void operator()(const EnumValue& e) const { w.enumValue(e); }
        // Nulls are counted and not written until another item or the end of the list arrives:
        // null, null, 5, null becomes "au2i5nh". The run must be flushed before the item, or the
        // positions would shift.
        void operator()(const Value::List& l) const {
            if (!l) {
                w.null();
                return;
            }
            Nest nest(w);
            w.tag('a');
            size_t run = 0;
            for (const Value& item : *l) {
                if (item.isNull()) {
                    ++run;
                    continue;
                }
                w.nullRun(run);
                run = 0;
                w.value(item);
            }
            w.nullRun(run);
            w.tag('h');
        }
        void operator()(const Value::ObjectPtr& o) const {
            if (!o) {
                w.null();
                return;
            }
            if (auto* r = dynamic_cast<const Record*>(o.get())) {
                w.record(*r);
            } else if (auto* a = dynamic_cast<const AnonymousRecord*>(o.get())) {
                Nest nest(w);
                w.tag('o');
                for (const auto& [name, value] : a->fields) {
                    w.text(name);
                    w.value(value);
                }
                w.tag('g');
            } else if (auto* m = dynamic_cast<const TextMap*>(o.get())) {
                Nest nest(w);
                w.tag('b');
                for (const auto& [key, value] : m->entries) {
                    w.text(key);
                    w.value(value);
                }
                w.tag('h');
            } else {
                // typeid needs a reference to the object here to name its actual class and not the
                // static type Object.
                const Object& obj = *o;
                w.fail("an object of the C++ class " + demangle(typeid(obj)) + " is not a stored record");
            }
        }
    };
    std::visit(Visitor{*this}, v.storage());
}

// Written as w, type name, entry name, a colon, the parameter count and then the parameters; an
// entry without parameters ends in ":0". Masking replaces values one for one, so the count still
// holds.
void Writer::enumValue(const EnumValue& e) {
    Nest nest(*this);
    out_ += 'w';
    text(e.typeName());
    text(e.name());
    out_ += ':';
    const auto& params = e.params();
    count(params.size());
    const EnumEntry& entry = e.type().entry(e.index());
    for (size_t i = 0; i < params.size(); ++i) {
        const Value& p = params[i];
        // A null secret is left to the normal path and stays null. The mask goes through text(),
        // so a second masked text is a reference to the first.
        if (options_.maskSecrets && i < entry.params.size() && entry.params[i].secret && !p.isNull()) {
            if (p.isText())
                text(StoredNames::kMask);
            else
                null();
        } else {
            value(p);
        }
    }
}

void Writer::record(const Record& r) {
    Nest nest(*this);
    const RecordType& type = r.recordType();
    // A derived class without its own table inherits recordType() from its base. Writing it would
    // silently drop the fields it adds and read back as the base, so the exact class must match.
    if (typeid(r) != type.cppType())
        fail("the C++ class " + demangle(typeid(r)) + " is not declared as a stored record (its base " + type.name() +
             " is)");
    out_ += 'c';
    text(type.name());
    // Field names are shared texts too: a second record of the same class writes its class and
    // field names as R references.
    for (const FieldDesc& f : type.fields()) {
        text(f.name);
        f.write(*this, r);
    }
    out_ += 'g';
}

}  // namespace lattix::util::serial
