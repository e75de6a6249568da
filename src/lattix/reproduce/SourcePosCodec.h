/*
 * Defines how a source position is written to and read from serialized text. Both directions use
 * the same frame, an 'o' tag, name and value pairs, then a 'g' tag, so a change to one must be
 * matched in the other.
 */
#pragma once
// Source positions in stored logs: an anonymous record with fileName, lineNumber, className and
// methodName.
#include "lattix/util/serial/Codec.h"
#include "logging/SourcePos.h"

namespace lattix::util::serial {

// The specialization has to be visible wherever a record with such a field is serialized, which is
// why LogPart.cpp includes this header.
template <>
struct Codec<logging::SourcePos> : NonNullCodec {
    static void write(Writer& w, const logging::SourcePos& p, const FieldHint&) {
        Writer::Nest nest(w);
        w.tag('o');
        w.text("fileName");
        w.text(p.fileName);
        w.text("lineNumber");
        w.integer(p.lineNumber);
        w.text("className");
        w.text(p.className);
        w.text("methodName");
        w.text(p.methodName);
        w.tag('g');
    }
    static logging::SourcePos read(Reader& r, const FieldHint&) {
        if (r.peek() != 'o') r.failExpected("a source position (an anonymous record)");
        r.take();
        Reader::Nest nest(r);
        logging::SourcePos p;
        // One bit per field already read. After fileName and className it is 1 | 4 = 5, so a
        // second fileName finds its bit set and fails.
        unsigned seen = 0;
        // Fields may come in any order, and a missing one keeps its default value; unknown or
        // repeated names are errors.
        while (r.peek() != 'g') {
            // Taken before the name is read, so that an error points at the name itself.
            size_t at = r.offset();
            const std::string& name = r.readText();
            unsigned bit = name == "fileName"     ? 1u
                           : name == "lineNumber" ? 2u
                           : name == "className"  ? 4u
                           : name == "methodName" ? 8u
                                                  : 0u;
            if (!bit) throw SerialError("a source position has no field " + name, at);
            if (seen & bit) throw SerialError("the field " + name + " is given twice", at);
            seen |= bit;
            if (bit == 2)
                p.lineNumber = r.readInt();
            else
                (bit == 1 ? p.fileName : bit == 4 ? p.className : p.methodName) = r.readText();
        }
        r.take();
        return p;
    }
    static void clear(logging::SourcePos& p) { p = logging::SourcePos{}; }
};

}  // namespace lattix::util::serial
