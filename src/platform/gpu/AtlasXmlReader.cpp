/*
 * Turns the XML text of a texture atlas into a list of checked regions. The scanner walks the text
 * once and hands out one start tag at a time, keeping a stack of open elements to check the
 * nesting; parse takes the root first and then reads each SubTexture. Errors from either go
 * through fail, which throws with the source name and the current line, so one bad entry rejects
 * the whole atlas.
 */
#include "platform/gpu/AtlasXmlReader.h"

#include <charconv>
#include <cstdlib>
#include <map>
#include <set>
#include <stdexcept>

#include "platform/text/Utf8.h"

namespace platform::gpu {

namespace {

struct Element {
    std::string name;
    std::map<std::string, std::string> attributes;
    int line = 0;
};

// A small reader for the element structure of the file: tags and attributes, no text content.
class XmlScanner {
public:
    XmlScanner(const std::string& text, const std::string& source) : s_(text), source_(source) {}

    // The next start (or empty-element) tag; closing tags are checked and skipped.
    bool next(Element& out) {
        while (true) {
            while (pos_ < s_.size() && s_[pos_] != '<') advance();
            if (pos_ >= s_.size()) {
                // The text may end only when all elements are closed, so a file cut off in the
                // middle is an error and not a shorter list.
                if (!open_.empty()) fail("the element <" + open_.back() + "> is never closed");
                return false;
            }
            if (starts("<?")) {
                skipPast("?>");
            } else if (starts("<!--")) {
                skipPast("-->");
            } else if (starts("<!")) {
                skipPast(">");
            } else if (starts("</")) {
                pos_ += 2;
                const std::string name = readName();
                skipSpace();
                expect('>');
                if (open_.empty() || open_.back() != name) fail("unexpected closing tag </" + name + ">");
                open_.pop_back();
            } else {
                ++pos_;
                // Clears what the caller's element held, so attributes of the tag before cannot
                // show up in this one.
                out = Element{};
                out.line = line_;
                out.name = readName();
                while (true) {
                    skipSpace();
                    // An empty element has no closing tag to come, so it is not put on the stack.
                    if (starts("/>")) {
                        pos_ += 2;
                        break;
                    }
                    if (starts(">")) {
                        ++pos_;
                        open_.push_back(out.name);
                        break;
                    }
                    const std::string key = readName();
                    skipSpace();
                    expect('=');
                    skipSpace();
                    if (out.attributes.count(key)) fail("attribute " + key + " given twice");
                    out.attributes[key] = readQuoted();
                }
                return true;
            }
        }
    }

    // Marked noreturn because callers count on it: readEntity ends in a call to it without
    // returning a value. The line is where the scanner stands, so for a check in parse it is the
    // line on which the tag ended.
    [[noreturn]] void fail(const std::string& what) const {
        throw std::runtime_error(source_ + ":" + std::to_string(line_) + ": " + what);
    }
    int depth() const { return int(open_.size()); }

private:
    // Steps that may cross a line break go through here to keep the line count right; the plain
    // ++pos_ elsewhere passes characters known not to be one.
    void advance() {
        if (s_[pos_] == '\n') ++line_;
        ++pos_;
    }
    bool starts(const char* t) const { return s_.compare(pos_, std::char_traits<char>::length(t), t) == 0; }
    void skipPast(const char* t) {
        const size_t at = s_.find(t, pos_);
        if (at == std::string::npos) fail(std::string("missing ") + t);
        while (pos_ < at + std::char_traits<char>::length(t)) advance();
    }
    void skipSpace() {
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\r' || s_[pos_] == '\n'))
            advance();
    }
    void expect(char c) {
        if (pos_ >= s_.size() || s_[pos_] != c) fail(std::string("expected '") + c + "'");
        ++pos_;
    }
    // Stops at white space or at a character with a meaning in a tag, without taking it, so the
    // caller can check what follows.
    std::string readName() {
        const size_t start = pos_;
        while (pos_ < s_.size()) {
            const char c = s_[pos_];
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '=' || c == '>' || c == '/' || c == '<' ||
                c == '"' || c == '\'')
                break;
            ++pos_;
        }
        if (pos_ == start) fail("expected a name");
        return s_.substr(start, pos_ - start);
    }
    std::string readQuoted() {
        if (pos_ >= s_.size() || (s_[pos_] != '"' && s_[pos_] != '\'')) fail("expected a quoted value");
        const char q = s_[pos_++];
        std::string out;
        while (pos_ < s_.size() && s_[pos_] != q) {
            if (s_[pos_] == '<') fail("'<' inside an attribute value");
            if (s_[pos_] == '&') {
                out += readEntity();
            } else {
                out += s_[pos_];
                advance();
            }
        }
        if (pos_ >= s_.size()) fail("an attribute value is not closed");
        ++pos_;
        return out;
    }
    std::string readEntity() {
        const size_t end = s_.find(';', pos_);
        // At most 9 characters may stand between '&' and ';', enough for the highest code point,
        // "&#1114111;". The limit keeps a stray '&' from pairing with a ';' far on.
        if (end == std::string::npos || end - pos_ > 10) fail("a '&' that starts no entity");
        const std::string e = s_.substr(pos_ + 1, end - pos_ - 1);
        pos_ = end + 1;
        if (e == "amp") return "&";
        if (e == "lt") return "<";
        if (e == "gt") return ">";
        if (e == "quot") return "\"";
        if (e == "apos") return "'";
        if (e.size() > 1 && e[0] == '#') {
            const bool hex = e[1] == 'x' || e[1] == 'X';
            const std::string digits = e.substr(hex ? 2 : 1);
            unsigned long cp = 0;
            auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), cp, hex ? 16 : 10);
            // The digits must be used up to the last one, and zero, surrogates and values past the
            // end of Unicode are refused. "&#65;" and "&#x41;" both pass and give "A".
            if (ec != std::errc() || p != digits.data() + digits.size() || digits.empty() || cp == 0 || cp > 0x10FFFF ||
                (cp >= 0xD800 && cp <= 0xDFFF))
                fail("a bad character reference &" + e + ";");
            return text::Utf8::encode(uint32_t(cp));
        }
        fail("an unknown entity &" + e + ";");
    }
    // References, not copies: the text and the source name must outlive the scanner.
    const std::string& s_;
    const std::string& source_;
    size_t pos_ = 0;
    int line_ = 1;
    std::vector<std::string> open_;
};

// Reads a required numeric attribute. The whole value has to be the number, so "48px" fails
// because the conversion stops at the 'p'.
double number(const XmlScanner& sc, const Element& e, const std::string& key) {
    auto it = e.attributes.find(key);
    if (it == e.attributes.end()) sc.fail("SubTexture without " + key);
    const std::string& v = it->second;
    char* end = nullptr;
    const double d = std::strtod(v.c_str(), &end);
    if (v.empty() || end != v.c_str() + v.size()) sc.fail("SubTexture " + key + " is not a number: \"" + v + "\"");
    return d;
}

}  // namespace

std::vector<AtlasRegion> AtlasXmlReader::parse(const std::string& xml, const std::string& sourceName) {
    XmlScanner sc(xml, sourceName);
    Element e;
    if (!sc.next(e)) sc.fail("no TextureAtlas element");
    if (e.name != "TextureAtlas") sc.fail("the root element is <" + e.name + ">, not <TextureAtlas>");
    std::vector<AtlasRegion> out;
    std::set<std::string> names;
    // Runs until next returns false, which also makes the scanner check that everything was
    // closed. Elements of other names are passed over.
    while (sc.next(e)) {
        if (e.name != "SubTexture") continue;
        AtlasRegion r;
        auto name = e.attributes.find("name");
        if (name == e.attributes.end() || name->second.empty()) sc.fail("SubTexture without a name");
        r.name = name->second;
        // Regions are told apart by name alone, so a repeated one is refused.
        if (!names.insert(r.name).second) sc.fail("two SubTextures named \"" + r.name + "\"");
        r.region = {number(sc, e, "x"), number(sc, e, "y"), number(sc, e, "width"), number(sc, e, "height")};
        if (r.region.width <= 0 || r.region.height <= 0) sc.fail("SubTexture \"" + r.name + "\" has no area");
        // Counts how many of the four frame attributes are there: 4 sets the frame, 0 leaves it
        // unset, and 1 to 3 is an error, since part of a rectangle cannot be used.
        const int frameKeys = int(e.attributes.count("frameX") + e.attributes.count("frameY") +
                                  e.attributes.count("frameWidth") + e.attributes.count("frameHeight"));
        if (frameKeys == 4) {
            r.frame = geom::Rectangle{number(sc, e, "frameX"), number(sc, e, "frameY"), number(sc, e, "frameWidth"),
                                      number(sc, e, "frameHeight")};
        } else if (frameKeys != 0) {
            sc.fail("SubTexture \"" + r.name + "\" needs all four frame attributes or none");
        }
        auto rotated = e.attributes.find("rotated");
        // Left out or exactly "false" passes; every other value is refused.
        if (rotated != e.attributes.end() && rotated->second != "false")
            sc.fail("SubTexture \"" + r.name + "\" is rotated; rotated regions are not supported");
        out.push_back(std::move(r));
    }
    return out;
}

}  // namespace platform::gpu
