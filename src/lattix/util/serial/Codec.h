/*
 * Selects, at compile time, the static functions that write a C++ field type to a Writer and read
 * it back from a Reader. Wrapper and container codecs call the codec of the type they hold, so a
 * vector of optional enumeration values passes through three specialisations, all given the same
 * FieldHint. The map keyed by enumeration values differs: it spends the hint on its keys and gives
 * its values an empty one. Each write and its read must agree on tags and order, so they have to
 * change together. Separately, collect enters the types a field can mention in a TypeRegistry,
 * without needing a value.
 */
#pragma once
// How each C++ field type is written and read: bool, int32_t, double, std::string, EnumValue,
// Value, std::optional<T> (null), std::shared_ptr<T> (null), std::vector<T> (`a`), std::map<std::string, T> (`b`),
// util::EnumMap<V> (the stored search tree) and std::shared_ptr<R> of a stored record R.
// A type without a Codec cannot be declared as a field.
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "lattix/util/EnumMap.h"
#include "lattix/util/serial/FieldHint.h"
#include "lattix/util/serial/Reader.h"
#include "lattix/util/serial/Record.h"
#include "lattix/util/serial/RecordType.h"
#include "lattix/util/serial/StoredNames.h"
#include "lattix/util/serial/TypeRegistry.h"
#include "lattix/util/serial/Writer.h"

namespace lattix::util::serial {

template <typename T, typename = void>
struct Codec {
    // The condition depends on T, so it fails only when a type without a codec is actually used,
    // not when this header is parsed.
    static_assert(sizeof(T) == 0, "this C++ type has no serialized form");
};

// Codec<T> for a type that cannot be null.
struct NonNullCodec {
    // Tells the list codec not to look for isNull and makeNull, which these codecs lack.
    static constexpr bool kNullable = false;
    static void collect(TypeRegistry&, const FieldHint&) {}
};

template <>
struct Codec<bool> : NonNullCodec {
    static void write(Writer& w, bool v, const FieldHint&) { w.boolean(v); }
    static bool read(Reader& r, const FieldHint&) { return r.readBool(); }
    // Here and in the codecs below, clear sets a type's empty state; readNode starts a map node's
    // value from it.
    static void clear(bool& v) { v = false; }
};

template <>
struct Codec<int32_t> : NonNullCodec {
    static void write(Writer& w, int32_t v, const FieldHint&) { w.integer(v); }
    static int32_t read(Reader& r, const FieldHint&) { return r.readInt(); }
    static void clear(int32_t& v) { v = 0; }
};

template <>
struct Codec<double> : NonNullCodec {
    static void write(Writer& w, double v, const FieldHint&) { w.real(v); }
    static double read(Reader& r, const FieldHint&) { return r.readReal(); }
    static void clear(double& v) { v = 0; }
};

template <>
struct Codec<std::string> : NonNullCodec {
    static void write(Writer& w, const std::string& v, const FieldHint&) { w.text(v); }
    static std::string read(Reader& r, const FieldHint&) { return r.readText(); }
    static void clear(std::string& v) { v.clear(); }
};

// Never null; a field that may be null is std::optional<EnumValue>.
template <>
struct Codec<EnumValue> {
    // There is no clear, since an EnumValue has no default constructor and so no empty state; a
    // map node's value, which needs both, has to be std::optional<EnumValue> instead.
    static constexpr bool kNullable = false;
    static void write(Writer& w, const EnumValue& v, const FieldHint&) { w.enumValue(v); }
    static EnumValue read(Reader& r, const FieldHint& h) { return r.readEnum(h.enumType); }
    static void collect(TypeRegistry& reg, const FieldHint& h) {
        if (h.enumType) reg.addEnum(*h.enumType);
    }
};

template <>
struct Codec<Value> {
    static constexpr bool kNullable = true;
    static bool isNull(const Value& v) { return v.isNull(); }
    static Value makeNull() { return Value(); }
    static void write(Writer& w, const Value& v, const FieldHint&) { w.value(v); }
    static Value read(Reader& r, const FieldHint&) { return r.readValue(); }
    static void clear(Value& v) { v = Value(); }
    // The hint matters only here: write and read ignore it, so naming an enumeration on a Value
    // field just gets that enumeration registered.
    static void collect(TypeRegistry& reg, const FieldHint& h) {
        if (h.enumType) reg.addEnum(*h.enumType);
    }
};

template <typename T>
struct Codec<std::optional<T>> {
    static constexpr bool kNullable = true;
    static bool isNull(const std::optional<T>& v) { return !v; }
    static std::optional<T> makeNull() { return std::nullopt; }
    static void write(Writer& w, const std::optional<T>& v, const FieldHint& h) {
        if (v)
            Codec<T>::write(w, *v, h);
        else
            w.null();
    }
    static std::optional<T> read(Reader& r, const FieldHint& h) {
        // Null has to be recognised before the inner codec runs, because a codec such as the one
        // for int32_t has no null form.
        if (r.peek() == 'n') {
            r.take();
            return std::nullopt;
        }
        return Codec<T>::read(r, h);
    }
    static void clear(std::optional<T>& v) { v.reset(); }
    static void collect(TypeRegistry& reg, const FieldHint& h) { Codec<T>::collect(reg, h); }
};

// The return type must match exactly: a storedType that returns by value counts as absent, and
// then read relies on the cast alone and collect registers nothing.
template <typename R>
concept StoredRecordClass = requires {
    { R::storedType() } -> std::same_as<const RecordType&>;
};

// A nested record: any stored class that is R or derives from it, or null.
template <typename R>
struct Codec<std::shared_ptr<R>, std::enable_if_t<std::is_base_of_v<Record, R>>> {
    // This specialisation and the next exclude each other by whether the pointee derives from
    // Record, so the pointee must be a complete type wherever the codec is used.
    static constexpr bool kNullable = true;
    static bool isNull(const std::shared_ptr<R>& v) { return !v; }
    static std::shared_ptr<R> makeNull() { return nullptr; }
    static void write(Writer& w, const std::shared_ptr<R>& v, const FieldHint&) {
        if (v)
            w.record(*v);
        else
            w.null();
    }
    static std::shared_ptr<R> read(Reader& r, const FieldHint&) {
        const RecordType* expected = nullptr;
        // Stays null for a base class without a storedType of its own; the cast below is then the
        // only check of the class made here.
        if constexpr (StoredRecordClass<R>) expected = &R::storedType();
        // Taken before the record is read, so that the error points at its start and not past its
        // end.
        size_t at = r.offset();
        std::shared_ptr<Record> rec = r.readRecord(expected);
        if (!rec) return nullptr;
        // Allows classes derived from R and turns away a record that was read properly but is of
        // an unrelated class.
        std::shared_ptr<R> typed = std::dynamic_pointer_cast<R>(rec);
        if (!typed) throw SerialError("a record of class " + rec->recordType().name() + " cannot stand here", at);
        return typed;
    }
    static void clear(std::shared_ptr<R>& v) { v.reset(); }
    static void collect(TypeRegistry& reg, const FieldHint&) {
        // Hands over R's own type only; classes derived from R that may stand in the field have to
        // be registered elsewhere.
        if constexpr (StoredRecordClass<R>) reg.addType(R::storedType());
    }
};

// A shared value that is not a record (a list held by two owners): null, or the value.
template <typename T>
struct Codec<std::shared_ptr<T>, std::enable_if_t<!std::is_base_of_v<Record, T>>> {
    static constexpr bool kNullable = true;
    static bool isNull(const std::shared_ptr<T>& v) { return !v; }
    static std::shared_ptr<T> makeNull() { return nullptr; }
    static void write(Writer& w, const std::shared_ptr<T>& v, const FieldHint& h) {
        if (v)
            Codec<T>::write(w, *v, h);
        else
            w.null();
    }
    static std::shared_ptr<T> read(Reader& r, const FieldHint& h) {
        if (r.peek() == 'n') {
            r.take();
            return nullptr;
        }
        // Sharing does not survive storage: two fields that hold the same list are each written
        // out, and each read makes a list of its own.
        return std::make_shared<T>(Codec<T>::read(r, h));
    }
    // Lets go of this owner's reference only; another owner still sees the list unchanged.
    static void clear(std::shared_ptr<T>& v) { v.reset(); }
    static void collect(TypeRegistry& reg, const FieldHint& h) { Codec<T>::collect(reg, h); }
};

template <typename T>
struct Codec<std::vector<T>> : NonNullCodec {
    static void write(Writer& w, const std::vector<T>& v, const FieldHint& h) {
        Writer::Nest nest(w);
        w.tag('a');
        // Counts nulls not yet written. For 1, null, null, 4, null the calls are nullRun(0) before
        // 1, nullRun(2) before 4 and nullRun(1) after the loop.
        size_t run = 0;
        for (const T& item : v) {
            if constexpr (Codec<T>::kNullable) {
                if (Codec<T>::isNull(item)) {
                    ++run;
                    continue;
                }
                w.nullRun(run);
                run = 0;
            }
            Codec<T>::write(w, item, h);
        }
        // Writes out the nulls at the end of the list, which no later item would flush; without it
        // the list would read back shorter.
        w.nullRun(run);
        w.tag('h');
    }
    static std::vector<T> read(Reader& r, const FieldHint& h) {
        if (r.peek() != 'a') r.failExpected("a list");
        r.take();
        Reader::Nest nest(r);
        std::vector<T> out;
        for (;;) {
            char c = r.peek();
            if (c == 'h') {
                r.take();
                return out;
            }
            // A run stands for several items at once: with one item read so far, a count of 2
            // brings the list to three. A null tagged 'n' is not a run and goes to the item's
            // codec.
            if (c == 'u') {
                r.take();
                if constexpr (Codec<T>::kNullable) {
                    size_t n = r.readCount();
                    // Charged before the resize, because a few characters of input can ask for a
                    // very long run.
                    r.charge(n * sizeof(T));
                    out.resize(out.size() + n, Codec<T>::makeNull());
                } else {
                    // Items of such a type have no null to fill the list with, so the run cannot
                    // be honoured.
                    r.fail("a run of nulls in a list whose items cannot be null");
                }
                continue;
            }
            out.push_back(Codec<T>::read(r, h));
        }
    }
    static void clear(std::vector<T>& v) { v.clear(); }
    static void collect(TypeRegistry& reg, const FieldHint& h) { Codec<T>::collect(reg, h); }
};

// A map keyed by texts, written in key order.
template <typename T>
struct Codec<std::map<std::string, T>> : NonNullCodec {
    static void write(Writer& w, const std::map<std::string, T>& m, const FieldHint& h) {
        Writer::Nest nest(w);
        w.tag('b');
        // Unlike in a list, null values are written one by one, since each must follow its key.
        for (const auto& [k, v] : m) {
            w.text(k);
            Codec<T>::write(w, v, h);
        }
        w.tag('h');
    }
    static std::map<std::string, T> read(Reader& r, const FieldHint& h) {
        if (r.peek() != 'b') r.failExpected("a text-keyed map");
        r.take();
        Reader::Nest nest(r);
        std::map<std::string, T> out;
        while (r.peek() != 'h') {
            size_t at = r.offset();
            const std::string& key = r.readText();
            // Without this test, emplace would keep the first value and silently drop the second.
            if (out.count(key)) throw SerialError("the map holds the key \"" + key + "\" twice", at);
            T v = Codec<T>::read(r, h);
            out.emplace(key, std::move(v));
        }
        r.take();
        return out;
    }
    static void clear(std::map<std::string, T>& m) { m.clear(); }
    static void collect(TypeRegistry& reg, const FieldHint& h) { Codec<T>::collect(reg, h); }
};

// The enumeration-keyed map: an instance of the map class with one field `root`, the root of a
// height-balanced search tree by key index; nodes are written value, right, left, key, _height.
template <typename V>
struct Codec<EnumMap<V>> : NonNullCodec {
    using Map = EnumMap<V>;
    using Entry = typename Map::Entry;

    static void write(Writer& w, const Map& m, const FieldHint& h) {
        Writer::Nest nest(w);
        // Pointers into the map, in ascending key index; they stay valid because the map is not
        // changed while it is written. writeNode picks nodes from this array by position.
        std::vector<const Entry*> sorted;
        sorted.reserve(m.size());
        for (const auto& [index, e] : m) sorted.push_back(&e);
        w.tag('c');
        w.text(StoredNames::kEnumMap);
        w.text("root");
        writeNode(w, sorted, 0, sorted.size(), h);
        w.tag('g');
    }
    static Map read(Reader& r, const FieldHint& h) {
        if (r.peek() != 'c') r.failExpected("an enumeration-keyed map");
        r.take();
        size_t at = r.offset();
        if (r.readText() != StoredNames::kEnumMap)
            throw SerialError(std::string("expected a record of class ") + StoredNames::kEnumMap, at);
        Reader::Nest nest(r);
        Map out;
        // The field may be missing or null, and both give an empty map; only a second root is an
        // error.
        bool seenRoot = false;
        while (r.peek() != 'g') {
            at = r.offset();
            const std::string& name = r.readText();
            if (name != "root") throw SerialError(std::string(StoredNames::kEnumMap) + " has no field " + name, at);
            if (seenRoot) throw SerialError("the field root is given twice", at);
            seenRoot = true;
            readNode(r, out, h);
        }
        r.take();
        return out;
    }
    static void clear(Map& m) { m.clear(); }
    static void collect(TypeRegistry& reg, const FieldHint& h) {
        if (h.enumType) reg.addEnum(*h.enumType);
        // The hint describes the keys, so passing it on would attach the key enumeration to the
        // values.
        Codec<V>::collect(reg, FieldHint{});
    }

private:
    // Writes the entries in [lo, hi) as a subtree and returns its height, 0 for an empty range.
    // Four entries put entry 2 at the root, entry 3 to its right and entry 1 to its left with
    // entry 0 below it, which gives height 3.
    static int32_t writeNode(Writer& w, const std::vector<const Entry*>& s, size_t lo, size_t hi, const FieldHint&) {
        if (lo == hi) {
            w.null();
            return 0;
        }
        Writer::Nest nest(w);
        // Taking the middle keeps the two sides within one entry of each other, so the tree comes
        // out balanced without rotations.
        size_t mid = lo + (hi - lo) / 2;
        w.tag('c');
        w.text(StoredNames::kEnumMapNode);
        w.text("value");
        Codec<V>::write(w, s[mid]->value, FieldHint{});
        w.text("right");
        // The right subtree goes out before the left to keep the stored field order, and both come
        // before _height, which is computed from what they return.
        int32_t right = writeNode(w, s, mid + 1, hi, FieldHint{});
        w.text("left");
        int32_t left = writeNode(w, s, lo, mid, FieldHint{});
        w.text("key");
        w.enumValue(s[mid]->key);
        w.text("_height");
        int32_t height = 1 + std::max(left, right);
        w.integer(height);
        w.tag('g');
        return height;
    }

    // Enters every node's entry, whatever the shape or order of the stored tree.
    static void readNode(Reader& r, Map& out, const FieldHint& h) {
        // Null marks an absent child or an empty tree and adds nothing.
        if (r.peek() == 'n') {
            r.take();
            return;
        }
        if (r.peek() != 'c') r.failExpected("a map node or null");
        r.take();
        size_t at = r.offset();
        if (r.readText() != StoredNames::kEnumMapNode)
            throw SerialError(std::string("expected a record of class ") + StoredNames::kEnumMapNode, at);
        Reader::Nest nest(r);
        std::optional<EnumValue> key;
        V value{};
        // The value keeps this empty state if the node has no value field; of the five fields only
        // the key is required.
        Codec<V>::clear(value);
        unsigned seen = 0;
        while (r.peek() != 'g') {
            at = r.offset();
            const std::string& name = r.readText();
            // Gives each field a bit of its own, so fields may come in any order while repeats are
            // caught: a second "key" finds bit 4 already set in seen. Zero means an unknown name.
            unsigned bit = name == "left"      ? 1u
                           : name == "right"   ? 2u
                           : name == "key"     ? 4u
                           : name == "value"   ? 8u
                           : name == "_height" ? 16u
                                               : 0u;
            if (!bit) throw SerialError(std::string(StoredNames::kEnumMapNode) + " has no field " + name, at);
            if (seen & bit) throw SerialError("the field " + name + " is given twice", at);
            seen |= bit;
            switch (bit) {
                case 1:
                // Children enter their entries into the same map before this node does, so a key
                // repeated higher up is reported at the higher node.
                case 2: readNode(r, out, h); break;
                case 4: key = r.readEnum(h.enumType); break;
                case 8: value = Codec<V>::read(r, FieldHint{}); break;
                // The stored height is read only to move past it; the map orders itself by key
                // index.
                default: r.readInt(); break;
            }
        }
        at = r.offset();
        r.take();
        // This check and those below come before set, so that bad input ends in a SerialError with
        // an offset and not in the std::invalid_argument that set throws.
        if (!key) throw SerialError("a map node without a key", at);
        if (!key->params().empty()) throw SerialError("a map key with parameters: " + key->toString(), at);
        // The first entry to go in fixes the enumeration for the whole map; until then keyType is
        // null and any enumeration passes.
        if (out.keyType() && out.keyType() != &key->type())
            throw SerialError("a map keyed by " + out.keyType()->qualifiedName() + " holds a key of " + key->typeName(),
                              at);
        // Needed because set replaces the value of a key already present, which would hide the
        // duplicate.
        if (out.contains(*key)) throw SerialError("the map holds the key " + key->name() + " twice", at);
        out.set(*key, std::move(value));
    }
};

}  // namespace lattix::util::serial
