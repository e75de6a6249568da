/*
 * Turns the manifest's text into checked entries, line by line. Unindented lines open a set or an
 * entry, and indented ones fill in the entry that is open. An entry is checked, and its section
 * ranges are worked out, only when the next unindented line or the end of the text closes it, so
 * its detail lines may come in any order. Errors are thrown with the source name and a line
 * number.
 */
#include "Manifest.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace assetgen {

bool ManifestEntry::hasArg(const std::string& a) const {
    for (const auto& x : args)
        if (x == a) return true;
    return false;
}

const ManifestSection& ManifestEntry::sectionAt(int frame) const {
    // Relies on the ranges that finish has set. An entry without sections throws for any frame,
    // and so does frame 0.
    for (const auto& s : sections)
        if (frame >= s.begin && frame <= s.end) return s;
    throw std::runtime_error(key + " has no section at frame " + std::to_string(frame));
}

namespace {

std::vector<std::string> tokens(const std::string& line, const std::string& where) {
    // Splits at spaces and tabs. Quotes count only at the start of a token, where they keep blanks
    // together: a "b c" d gives three tokens, and "" gives an empty one. A quote cannot be escaped
    // inside quoted text.
    std::vector<std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        if (line[i] == '"') {
            size_t j = line.find('"', i + 1);
            if (j == std::string::npos) throw std::runtime_error(where + ": unterminated quoted text");
            out.push_back(line.substr(i + 1, j - i - 1));
            i = j + 1;
            continue;
        }
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
        out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

int number(const std::string& s, const std::string& where) {
    size_t used = 0;
    int v = 0;
    try {
        v = std::stoi(s, &used);
    } catch (...) {
        used = 0;
    }
    // Comparing the length read with the whole text refuses trailing characters: 12x stops after 2
    // of 3. Text that stoi cannot read, or that overflows int, arrives with used at 0; for the
    // empty text that length matches, and v < 1 refuses it.
    if (used != s.size() || v < 1) throw std::runtime_error(where + ": \"" + s + "\" is not a positive count");
    return v;
}

void finish(ManifestEntry& e, const std::string& where) {
    if (e.painter.empty()) throw std::runtime_error(where + ": " + e.key + " has no art line");
    if (e.type == ManifestEntry::Type::Prefix) {
        if (e.count < 1) throw std::runtime_error(where + ": prefix " + e.key + " has no count");
        return;
    }
    if (e.kind != "Container" && e.kind != "Animation" && e.kind != "Image")
        throw std::runtime_error(where + ": " + e.key + " has no kind (Container, Animation or Image)");
    // Sections lie end to end from frame 1: lengths of 10 and 5 give 1 to 10 and 11 to 15, and
    // frame - 1 = 15 becomes the symbol's total.
    int frame = 1;
    std::set<std::string> names;
    for (auto& s : e.sections) {
        s.begin = frame;
        s.end = frame + s.frames - 1;
        frame = s.end + 1;
    }
    // Targets are looked up only now because a section may go to one listed after it.
    for (const auto& s : e.sections) {
        if (!s.gotoTarget.empty()) {
            int found = 0;
            for (const auto& t : e.sections) found += t.name == s.gotoTarget;
            if (found != 1)
                throw std::runtime_error(where + ": " + e.key + " section " + s.name + " goes to " + s.gotoTarget +
                                         ", which is not one section of it");
        }
    }
    if (!e.sections.empty()) {
        // This check must come before frames is overwritten with the total, or a count given by
        // hand would be lost unnoticed.
        if (e.frames) throw std::runtime_error(where + ": " + e.key + " has both sections and a frames line");
        e.frames = frame - 1;
    }
    if (e.kind == "Image") {
        if (!e.sections.empty() || e.frames > 1)
            throw std::runtime_error(where + ": the image " + e.key + " has frames");
        e.frames = 1;
    }
    if (e.frames < 1) throw std::runtime_error(where + ": " + e.key + " has no frames");
    if (!e.markers.empty() && e.sections.empty())
        throw std::runtime_error(where + ": " + e.key + " has marker layers but no timeline");
}

}  // namespace

Manifest Manifest::read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::stringstream ss;
    ss << in.rdbuf();
    return parse(ss.str(), path);
}

Manifest Manifest::parse(const std::string& text, const std::string& source) {
    Manifest m;
    std::string set;
    ManifestEntry* current = nullptr;
    int currentLine = 0;
    std::set<std::string> keys;
    std::istringstream in(text);
    std::string line;
    int n = 0;
    // current points into m.entries, which may move its elements when it grows. Closing before the
    // next emplace_back keeps an old pointer from being used. The error names the line that opened
    // the entry.
    auto close = [&] {
        if (current) finish(*current, source + ":" + std::to_string(currentLine));
        current = nullptr;
    };
    while (std::getline(in, line)) {
        ++n;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string where = source + ":" + std::to_string(n);
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        bool indented = first > 0;
        std::string body = line.substr(first);
        // The word ends at the first space, not at a tab. For set, key and prefix the rest is
        // taken whole, so a key may contain spaces, and trailing blanks belong to it too.
        std::string word = body.substr(0, body.find(' '));
        std::string rest = body.size() > word.size() ? body.substr(word.size() + 1) : std::string();
        if (!indented) {
            close();
            if (word == "set") {
                set = rest;
                if (set.empty()) throw std::runtime_error(where + ": a set needs a name");
                m.sets.push_back(set);
            } else if (word == "key" || word == "prefix") {
                if (set.empty()) throw std::runtime_error(where + ": a key before any set");
                if (rest.empty()) throw std::runtime_error(where + ": a key needs its atlas key");
                // One list of keys serves all sets, so a key may not return in another set, nor
                // once as key and once as prefix.
                if (!keys.insert(rest).second)
                    throw std::runtime_error(where + ": the key " + rest + " is listed twice");
                m.entries.emplace_back();
                current = &m.entries.back();
                current->type = word == "key" ? ManifestEntry::Type::Key : ManifestEntry::Type::Prefix;
                current->key = rest;
                current->set = set;
                current->line = n;
                currentLine = n;
            } else {
                throw std::runtime_error(where + ": unknown line \"" + word + "\"");
            }
            continue;
        }
        if (!current) throw std::runtime_error(where + ": an indented line outside a key");
        std::vector<std::string> t = tokens(rest, where);
        if (word == "kind") {
            if (t.size() != 1) throw std::runtime_error(where + ": kind takes one word");
            current->kind = t[0];
        } else if (word == "art") {
            if (t.empty()) throw std::runtime_error(where + ": art needs a painter");
            current->painter = t[0];
            current->args.assign(t.begin() + 1, t.end());
        } else if (word == "section") {
            if (t.size() < 3) throw std::runtime_error(where + ": section NAME RULE FRAMES [MOTION ARG...]");
            ManifestSection s;
            s.name = t[0];
            s.rule = t[1];
            // Goto:Idle is split into the rule Goto and the target Idle.
            if (s.rule.rfind("Goto:", 0) == 0) {
                s.gotoTarget = s.rule.substr(5);
                s.rule = "Goto";
                if (s.gotoTarget.empty()) throw std::runtime_error(where + ": Goto needs a section name");
            } else if (s.rule != "Loop" && s.rule != "Once" && s.rule != "Pass" && s.rule != "Stop") {
                throw std::runtime_error(where + ": unknown end rule " + s.rule);
            }
            s.frames = number(t[2], where);
            // The fourth word names the motion and the words after it are its arguments; with only
            // three words the section's own name is the motion.
            s.motion = t.size() > 3 ? t[3] : s.name;
            if (t.size() > 4) s.args.assign(t.begin() + 4, t.end());
            for (const auto& o : current->sections)
                if (o.name == s.name) throw std::runtime_error(where + ": section " + s.name + " is listed twice");
            current->sections.push_back(s);
        } else if (word == "frames") {
            if (t.size() != 1) throw std::runtime_error(where + ": frames takes one count");
            current->frames = number(t[0], where);
        } else if (word == "markers") {
            if (t.empty()) throw std::runtime_error(where + ": markers needs layer names");
            current->markers = t;
        } else if (word == "count") {
            if (t.size() != 1) throw std::runtime_error(where + ": count takes one number");
            current->count = number(t[0], where);
        } else {
            throw std::runtime_error(where + ": unknown line \"" + word + "\"");
        }
    }
    // The last entry has no following line to close it, so without this call it would go
    // unchecked.
    close();
    return m;
}

}  // namespace assetgen
