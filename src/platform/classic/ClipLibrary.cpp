/*
 * Reads clip files into definitions and builds clips from them. addJson checks a whole file
 * through nested Reader objects, each knowing its place in the file, and adds the classes to the
 * library only once all of them have passed. Class and picture names used by children are not
 * looked up then but when create is called, so a clip may name a class that comes later in the
 * file or in another file. build then makes the child clips recursively.
 */
#include "platform/classic/ClipLibrary.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "platform/classic/Bitmap.h"

namespace platform::classic {

namespace {

using nlohmann::json;

// Reads one object of the file, knowing where it is for the messages.
class Reader {
public:
    // Holds the JSON value and the source name by reference, so both must outlive the reader. The
    // place is a path that grows with each level, giving messages such as "ui.json:
    // clips[0].children[2]: alpha must be from 0 to 1".
    Reader(const json& j, std::string where, const std::string& source)
        : j_(j), where_(std::move(where)), source_(source) {
        if (!j_.is_object()) fail("must be an object");
    }

    [[noreturn]] void fail(const std::string& what) const {
        throw std::runtime_error(source_ + ": " + where_ + ": " + what);
    }
    void allow(std::initializer_list<const char*> keys) const {
        for (auto it = j_.begin(); it != j_.end(); ++it) {
            bool known = false;
            for (const char* k : keys) known = known || it.key() == k;
            if (!known) fail("unknown key \"" + it.key() + "\"");
        }
    }
    bool has(const char* k) const { return j_.contains(k); }
    const json& at(const char* k) const { return j_.at(k); }
    std::string sub(const char* k) const { return where_ + "." + k; }

    // "Required" means only that the key is present: an empty text passes, and a caller that needs
    // more must check it.
    std::string text(const char* k, const std::string& def = "", bool required = false) const {
        if (!has(k)) {
            if (required) fail("needs \"" + std::string(k) + "\"");
            return def;
        }
        if (!at(k).is_string()) fail(std::string(k) + " must be a text");
        return at(k).get<std::string>();
    }
    double number(const char* k, double def) const {
        if (!has(k)) return def;
        if (!at(k).is_number()) fail(std::string(k) + " must be a number");
        return at(k).get<double>();
    }
    // Keeps an absent key apart from a given 0, since an unset placement value leaves the earlier
    // one in force.
    std::optional<double> maybeNumber(const char* k) const {
        if (!has(k)) return std::nullopt;
        return number(k, 0);
    }
    int whole(const char* k, int def, int min, int max) const {
        if (!has(k)) return def;
        // A value written as 3.0 is refused too, because the parser stores it as a floating-point
        // number.
        if (!at(k).is_number_integer()) fail(std::string(k) + " must be a whole number");
        const auto v = at(k).get<long long>();
        // The range is checked on the wide value, before narrowing to int could change it.
        if (v < min || v > max)
            fail(std::string(k) + " must be from " + std::to_string(min) + " to " + std::to_string(max) + ", not " +
                 std::to_string(v));
        return int(v);
    }
    bool flag(const char* k, bool def) const {
        if (!has(k)) return def;
        if (!at(k).is_boolean()) fail(std::string(k) + " must be true or false");
        return at(k).get<bool>();
    }
    // An absent key gives the default, but a present one must match an option exactly, case
    // included; the error lists the names that would do.
    template <class E>
    E choice(const char* k, E def, std::initializer_list<std::pair<const char*, E>> options) const {
        if (!has(k)) return def;
        const std::string v = text(k);
        for (const auto& [name, value] : options)
            if (v == name) return value;
        std::string list;
        for (const auto& [name, value] : options) list += std::string(list.empty() ? "" : ", ") + name;
        fail(std::string(k) + " must be one of " + list + ", not \"" + v + "\"");
    }
    uint32_t color(const char* k, uint32_t def) const {
        if (!has(k)) return def;
        const json& v = at(k);
        // JSON has no hex literals, so a numeric color stands in the file as decimal: 16744448 is
        // the same color as "#FF8000". Negative and fractional numbers are not unsigned and end in
        // the error below.
        if (v.is_number_unsigned() && v.get<uint64_t>() <= 0xFFFFFF) return uint32_t(v.get<uint64_t>());
        if (v.is_string()) {
            const std::string s = v.get<std::string>();
            // Length and digits are checked first, so stoul gets exactly six hex digits and cannot
            // throw its own error without the place in the file.
            if (s.size() == 7 && s[0] == '#' && s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos)
                return uint32_t(std::stoul(s.substr(1), nullptr, 16));
        }
        fail(std::string(k) + " must be 0xRRGGBB as a number or \"#RRGGBB\"");
    }

    const json& j_;
    std::string where_;
    const std::string& source_;
};

// Serves both a child's base placement and its keys. Only the keys present are set, so the result
// tells "not given" from a default value.
ChildPlacement readPlacement(const Reader& r) {
    ChildPlacement p;
    p.x = r.maybeNumber("x");
    p.y = r.maybeNumber("y");
    p.scaleX = r.maybeNumber("scaleX");
    p.scaleY = r.maybeNumber("scaleY");
    p.rotationDegrees = r.maybeNumber("rotation");
    p.alpha = r.maybeNumber("alpha");
    if (p.alpha && (*p.alpha < 0 || *p.alpha > 1)) r.fail("alpha must be from 0 to 1");
    if (r.has("visible")) p.visible = r.flag("visible", true);
    // Bounded only by a general limit: the child's class, and so its frame count, may not be known
    // yet.
    if (r.has("childFrame")) p.childFrame = r.whole("childFrame", 1, 1, 1 << 20);
    return p;
}

ChildDefinition readChild(const Reader& r, int frames) {
    ChildDefinition c;
    c.kind = r.choice<ChildKind>("kind", ChildKind::Clip,
                                 {{"clip", ChildKind::Clip},
                                  {"button", ChildKind::Button},
                                  {"text", ChildKind::Text},
                                  {"picture", ChildKind::Picture}});
    // choice returns Clip for an absent kind, so the absence has to be caught separately here.
    if (!r.has("kind")) r.fail("needs \"kind\"");
    c.name = r.text("name");
    c.base = readPlacement(r);
    // Each kind has its own list of allowed keys, so a key that belongs to another kind, such as
    // "font" on a picture, is an error and not silently ignored.
    switch (c.kind) {
        case ChildKind::Clip:
        case ChildKind::Button:
            r.allow({"kind", "name", "class", "keys", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "visible",
                     "childFrame"});
            c.className = r.text("class", "", true);
            break;
        case ChildKind::Picture:
            r.allow({"kind", "name", "picture", "smoothing", "keys", "x", "y", "scaleX", "scaleY", "rotation", "alpha",
                     "visible"});
            c.picture = r.text("picture", "", true);
            c.smoothing = r.flag("smoothing", false);
            break;
        case ChildKind::Text: {
            r.allow({"kind", "name",  "text",     "width",    "height",   "font",     "size",     "color",
                     "bold", "align", "autoSize", "wordWrap", "input",    "password", "maxChars", "keys",
                     "x",    "y",     "scaleX",   "scaleY",   "rotation", "alpha",    "visible"});
            TextSettings& t = c.text;
            t.text = r.text("text");
            t.width = r.number("width", 100);
            t.height = r.number("height", 20);
            if (t.width < 0 || t.height < 0) r.fail("a text box cannot have a negative size");
            t.format.font = r.text("font", text::FontLibrary::GAME_FONT);
            t.format.size = r.number("size", 12);
            if (t.format.size <= 0) r.fail("size must be above 0");
            t.format.color = r.color("color", 0x000000);
            t.format.bold = r.flag("bold", false);
            t.format.align = r.choice<text::TextAlign>("align", text::TextAlign::Left,
                                                       {{"left", text::TextAlign::Left},
                                                        {"center", text::TextAlign::Center},
                                                        {"right", text::TextAlign::Right}});
            t.autoSize = r.choice<gpu::TextAutoSize>("autoSize", gpu::TextAutoSize::None,
                                                     {{"none", gpu::TextAutoSize::None},
                                                      {"horizontal", gpu::TextAutoSize::Horizontal},
                                                      {"vertical", gpu::TextAutoSize::Vertical},
                                                      {"both", gpu::TextAutoSize::Both}});
            t.wordWrap = r.flag("wordWrap", false);
            t.input = r.flag("input", false);
            t.password = r.flag("password", false);
            t.maxChars = r.whole("maxChars", 0, 0, 1 << 20);
            break;
        }
    }
    if (r.has("keys")) {
        const json& keys = r.at("keys");
        if (!keys.is_array()) r.fail("keys must be a list");
        // Frames start at 1, so starting from 0 lets the first key stand on any frame. The
        // comparison is strict: after a key on frame 3, another on frame 3 is refused as well as
        // one on frame 2.
        int last = 0;
        for (size_t i = 0; i < keys.size(); ++i) {
            Reader k(keys[i], r.sub("keys") + "[" + std::to_string(i) + "]", r.source_);
            k.allow({"frame", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "visible", "childFrame"});
            ChildKey key;
            if (!k.has("frame")) k.fail("needs \"frame\"");
            key.frame = k.whole("frame", 1, 1, frames);
            if (key.frame <= last) k.fail("key frames must ascend");
            last = key.frame;
            key.placement = readPlacement(k);
            c.keys.push_back(key);
        }
    }
    return c;
}

std::shared_ptr<ClipDefinition> readClip(const Reader& r) {
    r.allow({"class", "frames", "playback", "labels", "children"});
    auto d = std::make_shared<ClipDefinition>();
    d->className = r.text("class", "", true);
    if (d->className.empty()) r.fail("class must not be empty");
    d->sourceName = r.source_;
    // Read before labels and children, whose frame numbers are checked against it.
    d->frames = r.whole("frames", 1, 1, 1 << 20);
    d->playback = r.choice<Playback>("playback", Playback::Stop,
                                     {{"stop", Playback::Stop}, {"loop", Playback::Loop}, {"once", Playback::Once}});
    if (r.has("labels")) {
        const json& labels = r.at("labels");
        if (!labels.is_array()) r.fail("labels must be a list");
        std::set<std::string> names;
        for (size_t i = 0; i < labels.size(); ++i) {
            Reader l(labels[i], r.sub("labels") + "[" + std::to_string(i) + "]", r.source_);
            l.allow({"name", "frame"});
            FrameLabel label{l.text("name", "", true), 1};
            if (!l.has("frame")) l.fail("needs \"frame\"");
            label.frame = l.whole("frame", 1, 1, d->frames);
            if (!names.insert(label.name).second) l.fail("two labels named \"" + label.name + "\"");
            d->labels.push_back(label);
        }
        // Labels may come in any order in the file, unlike keys, and are sorted here to keep the
        // definition's ascending order. The sort is stable, so labels sharing a frame stay in file
        // order.
        std::stable_sort(d->labels.begin(), d->labels.end(),
                         [](const FrameLabel& a, const FrameLabel& b) { return a.frame < b.frame; });
    }
    if (r.has("children")) {
        const json& children = r.at("children");
        if (!children.is_array()) r.fail("children must be a list");
        std::set<std::string> names;
        for (size_t i = 0; i < children.size(); ++i) {
            Reader c(children[i], r.sub("children") + "[" + std::to_string(i) + "]", r.source_);
            ChildDefinition child = readChild(c, d->frames);
            // Unnamed children are exempt, so a clip may hold several of them.
            if (!child.name.empty() && !names.insert(child.name).second)
                c.fail("two children named \"" + child.name + "\"");
            d->children.push_back(std::move(child));
        }
    }
    return d;
}

}  // namespace

void ClipLibrary::addJson(const std::string& text, const std::string& sourceName) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& e) {
        // Rethrown so that the message names the source, which the parser does not know.
        throw std::runtime_error(sourceName + ": not JSON: " + e.what());
    }
    Reader r(root, "file", sourceName);
    r.allow({"format", "version", "clips"});
    if (r.text("format", "", true) != "sproutfall-clips") r.fail("format must be \"sproutfall-clips\"");
    if (!r.has("version")) r.fail("needs \"version\"");
    // Only the check matters: with both limits at 1, any other version throws.
    r.whole("version", 1, 1, 1);
    if (!r.has("clips") || !r.at("clips").is_array()) r.fail("needs a list \"clips\"");
    // Classes gather here first, so an error in a later clip leaves the library as it was.
    std::map<std::string, std::shared_ptr<const ClipDefinition>> read;
    const json& clips = r.at("clips");
    for (size_t i = 0; i < clips.size(); ++i) {
        Reader c(clips[i], "clips[" + std::to_string(i) + "]", sourceName);
        auto d = readClip(c);
        // Looks both in this file and in the files added before, so a later file cannot replace a
        // class.
        if (read.count(d->className) || definitions_.count(d->className))
            c.fail("the class " + d->className + " is defined twice");
        read[d->className] = std::move(d);
    }
    // Moves the map nodes across. merge would leave a class already in the library behind in the
    // source map, but the check above has ruled that out.
    definitions_.merge(read);
}

void ClipLibrary::addFile(const std::string& path) {
    // Opened as binary so the parser gets the bytes unchanged; the path then serves as the source
    // name in messages.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": cannot read the clip file");
    std::ostringstream s;
    s << in.rdbuf();
    addJson(s.str(), path);
}

// The names come out sorted, as the map is ordered by class name.
std::vector<std::string> ClipLibrary::classNames() const {
    std::vector<std::string> out;
    for (const auto& [name, d] : definitions_) out.push_back(name);
    return out;
}

MovieClipPtr ClipLibrary::create(const std::string& className) const {
    std::set<std::string> making;
    return build(className, making);
}

// "making" holds the classes on the path from the outermost clip down to this one, not all those
// built so far. If A holds B twice, B is erased after the first and can be entered again; if A
// holds B and B holds A, the second entry of A throws instead of recursing without end.
MovieClipPtr ClipLibrary::build(const std::string& className, std::set<std::string>& making) const {
    auto it = definitions_.find(className);
    if (it == definitions_.end()) throw std::runtime_error("no clip class " + className);
    if (!making.insert(className).second) throw std::runtime_error("the clip class " + className + " holds itself");
    const auto& definition = it->second;
    auto clip = MovieClipPtr(new MovieClip(definition));
    for (const ChildDefinition& c : definition->children) {
        gpu::DisplayObjectPtr object;
        switch (c.kind) {
            case ChildKind::Clip:
            case ChildKind::Button: {
                auto sub = build(c.className, making);
                if (c.kind == ChildKind::Button) {
                    // Being a button belongs to this child and not to its class, so the same class
                    // can serve as a plain clip elsewhere. The button mode is also what gives
                    // ClassicStage its hand cursor.
                    sub->setButtonMode(true);
                    sub->setTouchGroup(true);
                }
                object = sub;
                break;
            }
            case ChildKind::Text: {
                const TextSettings& t = c.text;
                auto field = gpu::TextField::create(t.width, t.height, t.text, t.format);
                field->setAutoSize(t.autoSize);
                field->setWordWrap(t.wordWrap);
                field->setInput(t.input);
                field->setDisplayAsPassword(t.password);
                field->setMaxChars(t.maxChars);
                object = field;
                break;
            }
            case ChildKind::Picture: {
                // A library made without a picture source fails here just as for an unknown
                // picture, so only clips that hold pictures need one.
                auto picture = pictures_ ? pictures_->picture(c.picture) : nullptr;
                if (!picture)
                    throw std::runtime_error(definition->sourceName + ": clip " + className + " needs the picture \"" +
                                             c.picture + "\", which is not there");
                object = Bitmap::create(std::move(picture), c.smoothing);
                break;
            }
        }
        object->setName(c.name);
        clip->addChild(object);
        // The slot points into the definition's own list of children, so that list must not change
        // once clips are made from it; the library keeps definitions as const for every later use.
        clip->slots_.push_back({object, &c});
    }
    // Comes after the loop, when all children and their slots are in place for the first frame.
    clip->showFrame(1, true);
    // Not reached when something above throws, which does no harm: the set belongs to a single
    // create call and goes with it.
    making.erase(className);
    return clip;
}

}  // namespace platform::classic
