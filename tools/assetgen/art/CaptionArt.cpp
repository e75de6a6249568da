// The battle's words: the tutorial's guide markers and pages, the combo and bonus captions with
// their digits, and the battle start animation.
#include <cmath>
#include <stdexcept>

#include "../Rig.h"
#include "Art.h"

namespace assetgen {

namespace {

// Draws the words and markers of the battle as named pictures and moves them frame by frame. In
// each painter parts() draws the pictures and hands them to the rig under a name, and pose()
// builds the same name again to place one with a transform, so a name changed on one side has to
// change on the other. Fading works by swapping pictures: a word is stored at several strengths
// and pose() picks one by number. Captions and combo digits share one motion, while the tutorial
// and the battle start keep their own timing.
constexpr double kPi = M_PI;

// Reads a colour as hexadecimal, with or without a leading 0x. Text that does not begin with a hex
// number makes stoul throw.
uint32_t hexArg(const std::string& s) { return uint32_t(std::stoul(s, nullptr, 16)); }

// The canvas is sized from the byte count, not the character count. A Chinese or Japanese
// character takes three bytes in UTF-8, so such words get ample room: "射擊！" is 9 bytes, which at
// size 36 and stroke 7 gives 298 + 14 + 10 = 322 across. The origin is the middle, so scaling
// swells the word about its centre.
Picture word(const std::string& s, double size, const Rgb& fill, const Rgb& outline, double stroke, double alpha = 1) {
    int w = int(size * (s.size() * 0.7 + 2)) + int(stroke * 2) + 10, h = int(size * 1.6) + int(stroke * 2) + 10;
    Picture p(w, h, w / 2.0, h / 2.0);
    {
        // This block ends the drawing context before the picture is faded or returned.
        Draw cr(p);
        Brush::text(cr, s, 0, 0, size, fill, outline, stroke);
    }
    return alpha < 1 ? p.faded(alpha) : p;
}

// Pops in, holds, then rises and fades: the life of every caption.
Affine captionMotion(int i, int n, int& fade) {
    // Scale by frame: 0.4, 0.7, 1.0, then an overshoot of 1.25, 1.17, 1.09, and 1.0 from frame 6
    // on.
    double s = i < 6 ? (i < 3 ? 0.4 + 0.3 * i : 1.25 - 0.08 * (i - 3)) : 1.0;
    // The tail is a third of the section, at most 10 frames. With n below 3 it is 0, and since i
    // stays below n the branch that divides by it is not entered.
    int tail = std::min(10, n / 3);
    double rise = 0;
    fade = 0;
    if (i >= n - tail) {
        // The + 1 lets t reach 1 on the last frame. With n = 30 the tail starts at frame 20 with t
        // = 0.1; frames 20 to 22 use fade step 1, 23 to 26 step 2 and 27 to 29 step 3, while the
        // word climbs from 2 to 20 units.
        double t = double(i - (n - tail) + 1) / tail;
        rise = -20 * t;
        fade = t < 0.4 ? 1 : t < 0.75 ? 2 : 3;
    }
    return Affine::translate(0, rise) * Affine::scale(s);
}

class CaptionPainter : public Painter {
protected:
    void parts(const ManifestEntry& e, Rig& rig) override {
        // Each section is a caption of its own: argument 0 is the text, argument 1 the hex colour.
        // Its name prefixes the four pictures, which is how pose() finds them again.
        for (const auto& s : e.sections) {
            if (s.motion != "caption" || s.args.size() < 2)
                throw std::runtime_error("a caption section needs its text and colour");
            Rgb c = Rgb::hex(hexArg(s.args[1]));
            // Strengths 1, 0.75, 0.5 and 0.25, numbered 0 to 3 to match the fade steps of
            // captionMotion().
            for (int k = 0; k < 4; ++k)
                rig.part(s.name + std::to_string(k), word(s.args[0], 34, c, c.darker(0.75), 6, 1 - 0.25 * k));
        }
    }
    void pose(const ManifestEntry&, const ManifestSection* s, int i, int n, int, Rig& rig) override {
        int fade = 0;
        // A third argument lowers the word below its origin.
        const double drop = s->args.size() > 2 ? std::stod(s->args[2]) : 0;
        // captionMotion() also sets fade, so it has to run before the part's name is put together.
        Affine m = Affine::translate(0, drop) * captionMotion(i, n, fade);
        rig.place(s->name + std::to_string(fade), m);
    }
};

// One digit of the combo count; the battle draws it at 40 % and spaces the digits by
// 16, 12, 15, 15, 16, 14, 16, 14, 16 and 15 units for 0 to 9.
class ComboDigitPainter : public Painter {
protected:
    // The digit comes from the entry's own argument, not from a section, so one entry holds one
    // digit and pose() can ignore the section.
    void parts(const ManifestEntry& e, Rig& rig) override {
        for (int k = 0; k < 4; ++k)
            rig.part("digit" + std::to_string(k),
                     word(e.arg(0), 62, Rgb::hex(0xFFF0A0), Rgb::hex(0x9A2A08), 12, 1 - 0.25 * k));
    }
    void pose(const ManifestEntry&, const ManifestSection*, int i, int n, int, Rig& rig) override {
        int fade = 0;
        Affine m = captionMotion(i, n, fade);
        rig.place("digit" + std::to_string(fade), m);
    }
};

// The tutorial's markers: rings, the defence line, the explanation pages A to E and the
// count-down while the player holds the aim.
class TutorialPainter : public Painter {
    static Picture page(const std::string& title, const std::string& line1, const std::string& line2) {
        // 364 across, so that the page at (240, 150) stays clear of the pause button at (424, 92).
        Picture p(372, 160, 186, 80);
        Draw cr(p);
        Brush::roundRectPath(cr, -182, -74, 364, 148, 18);
        cairo_set_source_rgba(cr, 0.05, 0.08, 0.15, 0.82);
        // The path is kept after the fill so that the border can follow the same outline.
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 4);
        Brush::color(cr, Rgb::hex(0xFFD040));
        cairo_stroke(cr);
        Brush::text(cr, title, 0, -38, 30, Rgb::hex(0xFFE060), {0, 0, 0}, 4);
        Brush::text(cr, line1, 0, 8, 20, {1, 1, 1}, {0, 0, 0}, 0);
        Brush::text(cr, line2, 0, 42, 20, {1, 1, 1}, {0, 0, 0}, 0);
        return p;
    }

protected:
    void parts(const ManifestEntry&, Rig& rig) override {
        // Both rings have the same shape and differ in colour alone, so swapping them blinks
        // without a jump.
        for (int k = 0; k < 2; ++k) {
            Picture ring(110, 110, 55, 55);
            Draw cr(ring);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 0, 46, 0, 2 * kPi);
            cairo_set_line_width(cr, 7);
            Brush::color(cr, k ? Rgb::hex(0xFFFFFF) : Rgb::hex(0xFFD020), 0.95);
            cairo_stroke(cr);
            // Set after the inner ring is stroked, which leaves that one solid and dashes the
            // outer one. The colour carries over from the inner ring.
            double dash[] = {8, 6};
            cairo_set_dash(cr, dash, 2, 0);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 0, 54, 0, 2 * kPi);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
            rig.part(k ? "ringBright" : "ring", ring);
        }
        {
            Picture line(600, 70, 300, 35);
            Draw cr(line);
            double dash[] = {18, 10};
            cairo_set_dash(cr, dash, 2, 0);
            Brush::line(cr, -290, 0, 290, 0, 6, Rgb::hex(0xFF3020));
            // Dashing stays on in a cairo context until it is cleared; left on, it could break up
            // the outline of the text below.
            cairo_set_dash(cr, nullptr, 0, 0);
            Brush::text(cr, "敵人越過這條線就輸了！", 0, -22, 20, {1, 1, 1}, Rgb::hex(0xA01010), 4);
            rig.part("line", line);
        }
        rig.part("pageA", page("瞄準目標", "在射擊鈕附近按住不放，", "等瞄準範圍慢慢收窄"));
        rig.part("pageB", page("放開手指射擊", "範圍收到最窄時放開，", "子彈就會筆直飛向前方"));
        rig.part("pageC", page("射擊炸彈！", "瞄準稻草人身上的炸彈，", "一槍就能把它打倒"));
        rig.part("pageD", page("打倒兩個稻草人", "這次有兩個稻草人，", "把它們全部打倒吧！"));
        rig.part("pageE", page("守住防線！", "敵人越過紅色防線，", "村子就會被炸彈攻擊"));
        for (const char* d : {"3", "2", "1"})
            rig.part(std::string("count") + d, word(d, 44, {1, 1, 1}, Rgb::hex(0x2050C0), 7));
        rig.part("countGo", word("射擊！", 36, Rgb::hex(0xFFE040), Rgb::hex(0xC02010), 7));
    }
    void pose(const ManifestEntry&, const ManifestSection* s, int i, int n, int, Rig& rig) override {
        // One full sine turn over the section, so the pulse joins up when the section repeats.
        double ph = 2 * kPi * i / n;
        if (s->name == "circle") {
            rig.place(i % 10 < 5 ? "ringBright" : "ring", Affine::scale(1 + 0.08 * std::sin(ph)));
        } else if (s->name == "line") {
            // Flattened to 0.9 of its height for three frames in every ten.
            rig.place("line", Affine::translate(0, 0) * Affine::scale(1, i % 10 < 7 ? 1 : 0.9));
        } else if (s->motion == "account") {
            // Argument 0 is the page's letter: "A" gives "pageA". A missing argument makes at()
            // throw.
            rig.place("page" + s->args.at(0), Affine());
        } else if (s->name == "count") {
            // Each step lasts 16 frames whatever n is: 0 to 15 show 3, 16 to 31 show 2, 32 to 47
            // show 1, and from 48 on the call to shoot stays. The test k < 3 keeps the computed
            // character within the digits that parts() drew.
            int k = i / 16;
            int j = i % 16;
            double pop = j < 3 ? 1.5 - 0.17 * j : 1.0;
            rig.place(k < 3 ? std::string("count") + char('3' - k) : "countGo", Affine::scale(pop));
        } else {
            throw std::runtime_error("the tutorial marker has no section " + s->name);
        }
    }
};

// 125 frames over the field: a band, the four characters of 村を守れ landing one by one on the
// start sounds, "START!" on the blast, and the sweep away.
class BattleStartPainter : public Painter {
protected:
    void parts(const ManifestEntry&, Rig& rig) override {
        // The origin is on the left edge at mid height, so the band opens vertically about its
        // centre line.
        Picture band(620, 200, 0, 100);
        {
            Draw cr(band);
            cairo_rectangle(cr, 0, -90, 620, 180);
            cairo_pattern_t* g = cairo_pattern_create_linear(0, -90, 0, 90);
            cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0);
            cairo_pattern_add_color_stop_rgba(g, 0.2, 0.05, 0.02, 0.02, 0.75);
            cairo_pattern_add_color_stop_rgba(g, 0.8, 0.05, 0.02, 0.02, 0.75);
            cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            // The context holds its own reference to the gradient, so this releases ours.
            cairo_pattern_destroy(g);
            Brush::line(cr, 0, -70, 620, -70, 3, Rgb::hex(0xFFC030));
            Brush::line(cr, 0, 70, 620, 70, 3, Rgb::hex(0xFFC030));
        }
        rig.part("band", band);
        const char* chars[] = {"村", "を", "守", "れ"};
        for (int k = 0; k < 4; ++k)
            rig.part(std::string("char") + std::to_string(k), word(chars[k], 76, {1, 1, 1}, Rgb::hex(0xC01818), 10));
        rig.part("start", word("START!", 60, Rgb::hex(0xFFE030), Rgb::hex(0x802000), 10));
        Picture burst(260, 260, 130, 130);
        {
            Draw cr(burst);
            Brush::starPath(cr, 0, 0, 125, 50, 16);
            cairo_set_source_rgba(cr, 1, 0.6, 0.1, 0.8);
            cairo_fill(cr);
        }
        rig.part("burst", burst);
    }
    // Timed by f; the landing, blast and sweep frames below are absolute values of it.
    void pose(const ManifestEntry&, const ManifestSection*, int i, int, int f, Rig& rig) override {
        (void)i;
        // Nothing moves until frame 116, then 70 units a frame: 630 at frame 124. The band takes
        // half of this and "START!" 1.3 times, so the layers drift apart.
        double out = f > 115 ? (f - 115) * 70.0 : 0;  // the sweep to the right
        double bandGrow = std::min(1.0, f / 8.0);
        rig.place("band", Affine::translate(-70 + out * 0.5, 400) * Affine::scale(1, bandGrow));
        // A character appears two frames before its entry here and shrinks onto its place. The
        // first shows at frame 7 at 2.6 times its size, then 2.05, 1.5 on frame 9, and rests at
        // 1.0 from frame 10.
        const int land[] = {9, 24, 36, 49};
        for (int k = 0; k < 4; ++k) {
            if (f < land[k] - 2) continue;
            int since = f - (land[k] - 2);
            double s = since < 3 ? 2.6 - 0.55 * since : 1.0;
            // For six frames after the blast the characters jump 3 units left on even frames and
            // right on odd ones.
            double shake = (f >= 72 && f < 78) ? ((f % 2) ? 3 : -3) : 0;
            rig.place(std::string("char") + std::to_string(k),
                      Affine::translate(105 + 90 * k + out + shake, 375) * Affine::scale(s));
        }
        if (f >= 70) {
            int since = f - 70;
            // The burst turns and grows for ten frames, 70 to 79, and is placed before the word so
            // that the word lies over it.
            if (since < 10)
                rig.place("burst", Affine::translate(240 + out, 462) * Affine::rotate(since * 0.1) *
                                       Affine::scale(0.5 + 0.12 * since));
            double s = since < 3 ? 2.2 - 0.4 * since : 1.0;
            rig.place("start", Affine::translate(240 + out * 1.3, 462) * Affine::scale(s));
        }
    }
};

}  // namespace

// Assigning to a key already in the table would replace its painter, so these keys must differ
// from those the other art classes add.
void CaptionArt::add(PainterTable& t) {
    t["caption"] = painterOf<CaptionPainter>();
    t["comboDigit"] = painterOf<ComboDigitPainter>();
    t["tutorial"] = painterOf<TutorialPainter>();
    t["battleStart"] = painterOf<BattleStartPainter>();
}

}  // namespace assetgen
