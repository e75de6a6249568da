/*
 * Reads a plan line by line, then checks its labels as a whole. Each line loses its "#" comment,
 * carriage return and outer blanks and goes to statement, which wants the plan line first, the
 * frames line second, and then label and frame lines in any mix. A broken rule is added to the
 * problem list and reading goes on, so one pass can name several; only UTF-16 text or a bad plan
 * or frames line ends it early. The methods share the growing plan, the flags that fix the line
 * order, and the line numbers quoted in messages.
 */
#include "sproutfall/scene/battle/stage/SpawnPlanReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

#include "sproutfall/scene/battle/stage/SpawnPlanName.h"

namespace sproutfall::scene::battle::stage {

namespace {

using enemy::EnemyClassKind;

constexpr std::string_view kSpaces = " \t";
// Far beyond any stage: a plan is a few minutes at 30 frames a second.
constexpr int32_t kMaxFrames = 10'000'000;
constexpr int32_t kFormationsInSeries = SpawnPlanName::FORMATIONS_IN_SERIES;
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigMark = "\xFE\xFF";

// A run of separators counts as one, so no part is ever empty, and text made of separators alone
// gives no parts. The parts are views into text and must not outlive it.
std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> parts;
    size_t at = 0;
    while (true) {
        at = text.find_first_not_of(separators, at);
        if (at == std::string_view::npos) return parts;
        size_t end = text.find_first_of(separators, at);
        if (end == std::string_view::npos) end = text.size();
        parts.push_back(text.substr(at, end - at));
        at = end;
    }
}

std::string_view trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) return {};
    // A character other than a blank exists here, so the search from the back finds one too. For "
    // a b " first is 2 and the last is 4, which gives a length of 3.
    return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

std::optional<int32_t> wholeNumber(std::string_view token) {
    int32_t value = 0;
    auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    // from_chars stops at the first character it can't use, so the end must be compared as well:
    // "12x" would otherwise read as 12. A number too large for int32_t comes back as an error. A
    // minus sign is accepted, which leaves the range to the callers.
    if (error != std::errc() || end != token.data() + token.size()) return std::nullopt;
    return value;
}

std::optional<double> realNumber(std::string_view token) {
    double value = 0;
    auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    // from_chars also reads "inf" and "nan", and the isfinite test turns those away.
    if (error != std::errc() || end != token.data() + token.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Tells frame lines from the rest. "0" passes and is refused later by its range, while "-5" or
// "12x" ends up as an unknown line.
bool isDigits(std::string_view token) {
    return !token.empty() && token.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string quoted(std::string_view text) {
    std::string out(1, '"');
    out.append(text);
    out.push_back('"');
    return out;
}

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Serves both the messages and kindOfWord, so the word a plan file must use and the word shown to
// its writer are the same.
std::string kindWord(SpawnPlanKind::Index kind) {
    switch (kind) {
        case SpawnPlanKind::Normal: return "normal";
        case SpawnPlanKind::Endless: return "endless";
        case SpawnPlanKind::Formation: return "formation";
    }
    return "";
}

std::string withArticle(SpawnPlanKind::Index kind) {
    std::string out(kind == SpawnPlanKind::Endless ? "an " : "a ");
    out += kindWord(kind);
    return out;
}

std::optional<SpawnPlanKind::Index> kindOfWord(std::string_view word) {
    for (int i = 0; i < SpawnPlanKind::COUNT; ++i)
        if (word == kindWord(SpawnPlanKind::Index(i))) return SpawnPlanKind::Index(i);
    return std::nullopt;
}

// The series and place in it of a formation label "boss0S0N", or nothing.
std::optional<std::pair<int32_t, int32_t>> formationOfLabel(std::string_view name) {
    // Compares with every label that formationLabel can build, so only the exact spelling counts:
    // "boss0203" gives series 2, place 3, while "boss203" and "boss0207" give nothing.
    for (int32_t series = 1; series <= BossRomanescaSelectFormation::COUNT; ++series)
        for (int32_t formation = 1; formation <= kFormationsInSeries; ++formation)
            if (name == SpawnPlanName::formationLabel(series, formation)) return std::pair{series, formation};
    return std::nullopt;
}

// One object reads one text: its flags, line numbers and plan are not reset between reads. It
// refers to the caller's problem list and plan name, and both must outlive it.
class Reading {
public:
    Reading(std::vector<SpawnPlanReader::Problem>& problems_, std::string_view shippedName_)
        : problems(problems_), shippedName(shippedName_) {}

    SpawnPlan read(std::string_view text) {
        // An editor may save one unasked; it would otherwise read as a broken "plan" line.
        if (text.starts_with(kUtf8Mark)) {
            problem(1, "the file begins with a UTF-8 byte-order mark; a plan is UTF-8 text without one");
            text.remove_prefix(kUtf8Mark.size());
        } else if (text.starts_with(kUtf16LittleMark) || text.starts_with(kUtf16BigMark)) {
            problem(1, "the file begins with a UTF-16 byte-order mark; a plan is UTF-8 text");
            return plan;
        }
        int32_t lineNumber = 0;
        size_t at = 0;
        // The "<=" gives the piece after the last newline a turn, and an empty text one turn as
        // well. For "a\n" the start goes 0, 2, 3 and the loop ends after two lines, the second one
        // empty.
        while (at <= text.size()) {
            size_t end = text.find('\n', at);
            if (end == std::string_view::npos) end = text.size();
            std::string_view line = text.substr(at, end - at);
            at = end + 1;
            ++lineNumber;
            if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
            // Must come before trim, which knows only blanks and tabs; a carriage return left in
            // place would stick to the last token, and "end" would no longer match.
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            line = trim(line);
            if (line.empty()) continue;
            if (!statement(lineNumber, line)) return plan;
        }
        if (!sawFrames) {
            // A final newline makes the loop count one empty line more, so 1 is taken off; for an
            // empty text that would give 0, hence the lower limit of 1.
            problem(std::max(lineNumber - 1, 1), "the plan ends before its \"plan\" and \"frames\" lines");
            return plan;
        }
        // Absent labels and the last label can be judged only once every line has been read.
        checkLabels();
        return plan;
    }

private:
    void problem(int32_t line, std::string message) { problems.push_back({line, std::move(message)}); }

    // False when the plan cannot be read further.
    bool statement(int32_t line, std::string_view text) {
        // The caller skips blank lines, so there is at least one token and tokens[0] is valid.
        const std::vector<std::string_view> tokens = split(text, kSpaces);
        if (!sawPlan) return planLine(line, tokens);
        if (!sawFrames) return framesLine(line, tokens);
        if (tokens[0] == "label") {
            labelLine(line, tokens);
        } else if (isDigits(tokens[0])) {
            // Takes the text instead of the tokens, because entries are divided by ";", which may
            // touch a word with no blank between them.
            frameLine(line, text);
        } else if (tokens[0] == "plan" || tokens[0] == "frames") {
            problem(line, "the plan has its " + quoted(tokens[0]) + " line already");
        } else {
            problem(line, "unknown line " + quoted(tokens[0]) +
                              ": a line is a label (\"label FRAME NAME\") or a frame's "
                              "entries (\"FRAME WORD X Y ...\")");
        }
        return true;
    }

    bool planLine(int32_t line, const std::vector<std::string_view>& tokens) {
        const auto kind = tokens.size() == 2 && tokens[0] == "plan" ? kindOfWord(tokens[1]) : std::nullopt;
        if (!kind) {
            problem(line, "a plan begins with \"plan normal\", \"plan endless\" or \"plan formation\"");
            return false;
        }
        sawPlan = true;
        planLineNumber = line;
        plan.kind = *kind;
        // Without a name any kind is accepted and expected stays empty, which later lets the first
        // label choose the boss series.
        if (shippedName.empty()) return true;
        expected = SpawnPlanName::expected(shippedName);
        if (!expected) {
            // A wrong name or kind does not stop the reading, as the lines below can still be
            // checked against the kind the plan itself states.
            problem(line, quoted(shippedName) + " is not a plan the game reads (" + SpawnPlanName::allNames() + ")");
        } else if (expected->kind != plan.kind) {
            problem(line, "the game reads " + std::string(shippedName) + " as " + withArticle(expected->kind) +
                              " plan, not " + withArticle(plan.kind) + " one");
        }
        return true;
    }

    bool framesLine(int32_t line, const std::vector<std::string_view>& tokens) {
        const auto total = tokens.size() == 2 && tokens[0] == "frames" ? wholeNumber(tokens[1]) : std::nullopt;
        // The total has to be settled before any label or frame line, since frameWithin uses it as
        // the upper limit.
        if (!total || *total < 1 || *total > kMaxFrames) {
            problem(line, "the \"plan\" line is followed by \"frames N\", the plan's last frame (1 to " +
                              std::to_string(kMaxFrames) + ")");
            return false;
        }
        sawFrames = true;
        plan.totalFrames = *total;
        return true;
    }

    // A frame number of the plan, or a problem.
    std::optional<int32_t> frameWithin(int32_t line, std::string_view token, const std::string& what) {
        const auto frame = wholeNumber(token);
        if (!frame || *frame < 1 || *frame > plan.totalFrames) {
            problem(line, what + " " + std::string(token) + " is not a frame of the plan (1 to " +
                              std::to_string(plan.totalFrames) + ")");
            return std::nullopt;
        }
        return frame;
    }

    void labelLine(int32_t line, const std::vector<std::string_view>& tokens) {
        if (tokens.size() != 3) {
            problem(line, "a label is \"label FRAME NAME\"");
            return;
        }
        const auto frame = frameWithin(line, tokens[1], "the label's frame");
        if (!frame) return;
        const std::string name(tokens[2]);
        // Equal frames are refused too. A label that comes too early is reported but still stored,
        // so checkLabels doesn't also call it absent, and the next label is compared with it: with
        // frames 10, 5, 7 only the 5 is reported.
        if (!plan.labels.empty() && *frame <= plan.labels.back().frame) {
            const SpawnPlanLabel& before = plan.labels.back();
            problem(line, "the label " + quoted(name) + " on frame " + std::to_string(*frame) +
                              " must stand on a later frame than the label before it, " + quoted(before.name) +
                              " on frame " + std::to_string(before.frame));
        }
        if (auto taken = labelLines.find(name); taken != labelLines.end()) {
            problem(line,
                    "the label name " + quoted(name) + " is already used on line " + std::to_string(taken->second));
            // The second use of a name is dropped, so labelLines goes on pointing at the first.
            return;
        }
        // Only labels that fit reach labelLines, and checkLabels relies on that when it looks for
        // the formations of the series.
        if (plan.kind == SpawnPlanKind::Formation && !formationLabelFits(line, name)) return;
        labelLines[name] = line;
        lastLabelLine = line;
        plan.labels.push_back({name, *frame});
    }

    bool formationLabelFits(int32_t line, const std::string& name) {
        const auto formation = formationOfLabel(name);
        if (!formation) {
            problem(line, "a formation plan's labels are the boss's formations, " +
                              quoted(SpawnPlanName::formationLabel(1, 1)) + " to " +
                              quoted(SpawnPlanName::formationLabel(3, kFormationsInSeries)) + ", not " + quoted(name));
            return false;
        }
        // The series is settled once, by the first well-formed label: the one the plan's name
        // stands for wins, else the label's own. Read as Boss02Mc, a plan has its "boss0101"
        // refused; read without a name, that label sets series 1 and a later "boss0203" is
        // refused.
        if (series == 0) series = expected && expected->kind == SpawnPlanKind::Formation ? expected->series : 0;
        if (series == 0) series = formation->first;
        if (formation->first != series) {
            problem(line, "the label " + quoted(name) + " is not of this plan's boss series, " +
                              quoted(SpawnPlanName::formationLabel(series, 1)) + " to " +
                              quoted(SpawnPlanName::formationLabel(series, kFormationsInSeries)));
            return false;
        }
        return true;
    }

    void frameLine(int32_t line, std::string_view text) {
        // A line with nothing but a number has no blank: the token is then the whole text and the
        // rest is empty, which the loop below reports as an empty entry.
        const size_t space = text.find_first_of(kSpaces);
        const std::string_view frameToken = text.substr(0, space);
        const auto frame = frameWithin(line, frameToken, "frame");
        if (!frame) return;
        // SpawnPlan::entriesAt searches the frames by halves, so they must be strictly increasing.
        // A line that breaks this is not stored, and the next one is compared with the last frame
        // that was.
        if (!plan.frames.empty() && *frame <= plan.frames.back().frame) {
            if (*frame == plan.frames.back().frame)
                problem(line, "frame " + std::to_string(*frame) + " is given twice, first on line " +
                                  std::to_string(lastFrameLine));
            else
                problem(line, "frame " + std::to_string(*frame) + " must come after frame " +
                                  std::to_string(plan.frames.back().frame) + " of line " +
                                  std::to_string(lastFrameLine) + ": frames go in increasing order");
            return;
        }
        SpawnPlan::Frame held{*frame, {}};
        const std::string_view rest = space == std::string_view::npos ? std::string_view{} : text.substr(space);
        // One bad entry keeps the whole frame out of the plan, yet the entries after it are still
        // read so that their problems show up in the same pass.
        bool whole = true;
        size_t at = 0;
        // The "<=" makes a closing ";" count: "tomato 10 20;" gives one good entry and then an
        // empty one, which is reported.
        while (at <= rest.size()) {
            size_t end = rest.find(';', at);
            if (end == std::string_view::npos) end = rest.size();
            auto entry = this->entry(line, *frame, trim(rest.substr(at, end - at)));
            if (entry)
                held.entries.push_back(std::move(*entry));
            else
                whole = false;
            at = end + 1;
        }
        if (!whole) return;
        checkCutins(line, held);
        // Set only together with the push below, so it is the line of plan.frames.back() whenever
        // a message quotes both.
        lastFrameLine = line;
        plan.frames.push_back(std::move(held));
    }

    std::optional<SpawnPlanEntry> entry(int32_t line, int32_t frame, std::string_view text) {
        const std::vector<std::string_view> tokens = split(text, kSpaces);
        const std::string where = "frame " + std::to_string(frame) + ": ";
        if (tokens.empty()) {
            problem(line, where +
                              "an empty entry (entries are \"WORD X Y [SCALEX SCALEY [ROTATION]]\", "
                              "separated by \";\")");
            return std::nullopt;
        }
        SpawnPlanEntry entry;
        entry.word = std::string(tokens[0]);
        // The plan's kind matters here, as a word may be known in one kind and not in another. The
        // pointer leads into the fixed word table, so the entry doesn't own it.
        entry.meaning = SpawnWord::find(tokens[0], plan.kind);
        if (!entry.meaning) {
            // A second lookup, as if in a formation plan, tells a marker used in the wrong kind of
            // plan from a word that is not known at all.
            if (SpawnWord::find(tokens[0], SpawnPlanKind::Formation))
                problem(line, where + quoted(tokens[0]) + " is a marker of formation plans only");
            else
                problem(line, where + quoted(tokens[0]) + " is neither a spawn word nor a marker of " +
                                  withArticle(plan.kind) + " plan");
            return std::nullopt;
        }
        // The word plus two, four or five numbers. Four tokens would be a SCALEX without its
        // SCALEY. The test also keeps the index into fields below within its five places.
        if (tokens.size() != 3 && tokens.size() != 5 && tokens.size() != 6) {
            problem(line, where + quoted(tokens[0]) + " takes X Y, then SCALEX SCALEY, then ROTATION if given");
            return std::nullopt;
        }
        // Token i goes to place i - 1, in the order the file gives them; numbers left out keep the
        // entry's defaults, scale 1 and rotation 0.
        double* fields[] = {&entry.x, &entry.y, &entry.scaleX, &entry.scaleY, &entry.rotation};
        for (size_t i = 1; i < tokens.size(); ++i) {
            const auto value = realNumber(tokens[i]);
            if (!value) {
                problem(line, where + quoted(tokens[i]) + " in the entry " + quoted(tokens[0]) + " is not a number");
                return std::nullopt;
            }
            *fields[i - 1] = *value;
        }
        return entry;
    }

    // A paprika's cut-in presentation has no cut-in, so no stage plan may give it one. Formation
    // plans skip their cut-in markers.
    void checkCutins(int32_t line, const SpawnPlan::Frame& held) {
        if (plan.kind == SpawnPlanKind::Formation) return;
        // Each cut-in marker is compared with all entries of the frame, so it doesn't matter which
        // of the two is written first.
        for (const SpawnPlanEntry& cutin : held.entries) {
            if (cutin.meaning->marker != SpawnMarkerKind::Cutin) continue;
            for (const SpawnPlanEntry& spawned : held.entries) {
                if (spawned.meaning->isMarker() || spawned.meaning->kind != EnemyClassKind::Paprika) continue;
                // An exact comparison is enough, since both values come straight from text: "120"
                // and "120.0" read as the same number.
                if (spawned.x != cutin.x || spawned.y != cutin.y) continue;
                problem(line, "frame " + std::to_string(held.frame) + ": the \"cutin\" marker stands on the " +
                                  quoted(spawned.word) + " at (" + number(cutin.x) + ", " + number(cutin.y) +
                                  "), and a paprika has no cut-in");
            }
        }
    }

    void checkLabels() {
        if (plan.kind == SpawnPlanKind::Formation) {
            // Still 0 when no label was well-formed. The series of the plan's name, or else 1, is
            // then used so that the messages can name the labels to add.
            if (series == 0) series = expected && expected->kind == SpawnPlanKind::Formation ? expected->series : 1;
            for (int32_t formation = 1; formation <= kFormationsInSeries; ++formation) {
                const std::string name = SpawnPlanName::formationLabel(series, formation);
                if (!labelLines.count(name))
                    problem(planLineNumber, "the formation plan has no label " + quoted(name) +
                                                ": it holds every formation of its boss series");
            }
            return;
        }
        if (plan.labels.size() < 2) {
            problem(planLineNumber,
                    "a stage plan needs at least two labels; this one has " + std::to_string(plan.labels.size()));
            // Leaving here also means that labels.back() below never meets an empty list.
            return;
        }
        // An endless plan may close with a label of any name.
        if (plan.kind == SpawnPlanKind::Normal && plan.labels.back().name != "end")
            problem(lastLabelLine,
                    "the last label of a normal plan is \"end\", not " + quoted(plan.labels.back().name));
    }

    std::vector<SpawnPlanReader::Problem>& problems;
    std::string_view shippedName;
    // Empty without a plan name, and also for a name the game doesn't read.
    std::optional<SpawnPlanName::Expected> expected;
    SpawnPlan plan;
    bool sawPlan = false;
    bool sawFrames = false;
    int32_t planLineNumber = 1;
    int32_t lastLabelLine = 1;
    int32_t lastFrameLine = 0;
    // 0 until a formation label, or checkLabels at the end, settles it.
    int32_t series = 0;
    // The line of each accepted label by name, used to find repeated names and absent formations.
    std::map<std::string, int32_t> labelLines;
};

}  // namespace

// The plan comes back even when problems were added, so callers must look at the list before using
// it.
SpawnPlan SpawnPlanReader::read(std::string_view text, std::vector<Problem>& problems, std::string_view shippedName) {
    return Reading(problems, shippedName).read(text);
}

}  // namespace sproutfall::scene::battle::stage
