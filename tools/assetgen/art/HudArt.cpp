// The battle's display: boss gauge, clock and kill counter, the pause button and window, the
// buttons, and the result overlays behind the numbers that the result views write.
#include <cmath>
#include <stdexcept>

#include "../Rig.h"
#include "Art.h"
#include "Still.h"

namespace assetgen {

namespace {

// Draws the battle's display and registers a painter for each kind of element. Labels, digits, the
// pause message and the buttons are single pictures built from the entry's arguments, and the
// gauge frame is a still. The gauge bar is drawn anew for each frame. The result screen instead
// draws named parts and places them by frame number; its variant, read while the parts are drawn,
// decides both which parts exist and which are placed, so those two lists must agree.
constexpr double kPi = M_PI;

// The digits may carry a 0x prefix or not; stoul throws when there is no hex number at the start.
uint32_t hexArg(const std::string& s) { return uint32_t(std::stoul(s, nullptr, 16)); }
// Decimal; throws when the text does not start with a number.
int intArg(const std::string& s) { return std::stoi(s); }

// The bar of the boss gauge, 91 by 20 from its top-left corner; the view stretches it 5 times.
class BossGaugeBarPainter : public Painter {
    // The red gradient is the same in each frame; what moves is the highlight.
    Picture frame(const ManifestEntry&, const ManifestSection*, int i, int n, int) override {
        Picture p(91, 20, 0, 0);
        Draw cr(p);
        cairo_rectangle(cr, 0, 0, 91, 20);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 20);
        cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.55, 0.45);
        cairo_pattern_add_color_stop_rgb(g, 0.5, 0.9, 0.1, 0.1);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.55, 0.02, 0.05);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        // The highlight runs from the left edge towards the right, 91 / n a frame: with n = 7,
        // frame 3 puts it at 39. Past 82 its 9 units no longer fit and the canvas edge cuts it
        // off.
        double x = 91.0 * i / n;
        cairo_rectangle(cr, x, 2, 9, 6);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
        cairo_fill(cr);
        return p;
    }
};

// The gauge's frame, centred on the gauge's origin, with the slot the bar fills.
class BossGaugeFramePainter : public StillPainter {
    // The outline reaches 240 to each side and its stroke 1.5 more, within the 245 on either side
    // of the origin.
    Picture still(const ManifestEntry&) override {
        Picture p(490, 64, 245, 30);
        Draw cr(p);
        Brush::roundRectPath(cr, -240, -22, 480, 44, 12);
        cairo_set_source_rgba(cr, 0.08, 0.06, 0.1, 0.85);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 3);
        Brush::color(cr, Rgb::hex(0xE0B040));
        cairo_stroke(cr);
        // The slot is 456 by 22. The bar stretched five times is 91 * 5 = 455 wide and 20 high, so
        // it leaves a thin dark rim.
        cairo_rectangle(cr, -228, -11, 456, 22);
        cairo_set_source_rgba(cr, 0.25, 0.2, 0.2, 1);
        cairo_fill(cr);
        Brush::roundRectPath(cr, -60, -34, 120, 20, 8);
        Brush::blob(cr, Rgb::hex(0x8A1A1A), 2);
        Brush::text(cr, "BOSS", 0, -24, 15, {1, 1, 1}, {0, 0, 0}, 0);
        return p;
    }
};

// Argument 0 is the text and argument 1 its hex colour, white by default. The origin is the
// top-left corner, and the text is centred on (36, 13), the middle of the 72 by 26 plate.
class HudLabelPainter : public Painter {
    Picture image(const ManifestEntry& e) override {
        Picture p(72, 26, 0, 0);
        Draw cr(p);
        Brush::roundRectPath(cr, 1, 1, 70, 24, 6);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
        cairo_fill(cr);
        Brush::text(cr, e.arg(0), 36, 13, 17, Rgb::hex(hexArg(e.arg(1, "FFFFFF"))), {0, 0, 0}, 0);
        return p;
    }
};

// A digit of the clock or the kill counter, exactly as wide as the counter spaces it.
class HudDigitPainter : public Painter {
    Picture image(const ManifestEntry& e) override {
        static const int widths[] = {13, 11, 13, 12, 13, 14, 13, 13, 13, 12};
        // The argument has to be a number from 0 to 9, because it indexes the widths directly.
        int d = intArg(e.arg(0));
        Picture p(widths[d], 26, 0, 0);
        Draw cr(p);
        // Centred in its own width, so a 1, 11 wide, is drawn about 5.5. Dividing by 2.0 keeps the
        // half unit that whole-number division would drop.
        Brush::text(cr, e.arg(0), widths[d] / 2.0, 13, 21, Rgb::hex(hexArg(e.arg(1, "FFFFFF"))), {0, 0, 0}, 3);
        return p;
    }
};

class PauseMessagePainter : public Painter {
    // The heading is fixed and argument 0 is the line below it. The outline is inset by 3 because
    // its stroke of 5 spreads 2.5 outwards.
    Picture image(const ManifestEntry& e) override {
        Picture p(390, 130, 0, 0);
        Draw cr(p);
        Brush::roundRectPath(cr, 3, 3, 384, 124, 20);
        cairo_set_source_rgba(cr, 0.98, 0.96, 0.9, 0.97);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 5);
        Brush::color(cr, Rgb::hex(0x8A5A2A));
        cairo_stroke(cr);
        Brush::text(cr, "一時停止中", 195, 36, 22, Rgb::hex(0x8A5A2A), {1, 1, 1}, 0);
        Brush::text(cr, e.arg(0), 195, 84, 26, Rgb::hex(0x302010), {1, 1, 1}, 0);
        return p;
    }
};

// A labelled button face: "up", or "down" (pressed: darker and lower).
class ButtonPainter : public Painter {
    // The arguments are label, state, hex colour, width and height, the last two 110 and 60 by
    // default. Any state other than "down" gives the raised face.
    Picture image(const ManifestEntry& e) override {
        bool down = e.arg(1) == "down";
        Rgb c = Rgb::hex(hexArg(e.arg(2)));
        int w = intArg(e.arg(3, "110")), h = intArg(e.arg(4, "60"));
        Picture p(w, h, 0, 0);
        Draw cr(p);
        double lift = down ? 0 : 4;
        // The dark base stays put and the face moves over it. At a height of 60 the base spans 6
        // to 58; the raised face spans 2 to 54 and leaves 4 units of base showing as its
        // thickness, while the pressed face covers the base entirely.
        Brush::roundRectPath(cr, 2, 6, w - 4, h - 8, 14);
        Brush::color(cr, c.darker(0.5));
        cairo_fill(cr);
        Brush::roundRectPath(cr, 2, 6 - lift, w - 4, h - 8, 14);
        Rgb face = down ? c.darker(0.2) : c;
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
        Rgb hi = face.lighter(0.3);
        cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
        cairo_pattern_add_color_stop_rgb(g, 1, face.r, face.g, face.b);
        cairo_set_source(cr, g);
        // The path survives the fill for the white rim stroked below.
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        cairo_set_line_width(cr, 2.5);
        Brush::color(cr, {1, 1, 1}, 0.8);
        cairo_stroke(cr);
        // Taking off the lift makes the label travel with the face: at a height of 60 it is
        // centred on 27 when raised and 31 when pressed.
        Brush::text(cr, e.arg(0), w / 2.0, (h - 2) / 2.0 + 2 - lift, h * 0.42, {1, 1, 1}, c.darker(0.6), 4);
        return p;
    }
};

class PauseButtonPainter : public Painter {
    Picture image(const ManifestEntry& e) override {
        bool down = e.arg(0) == "down";
        Picture p(50, 50, 0, 0);
        Draw cr(p);
        Brush::disc(cr, 25, 25, 23, down ? Rgb{0.15, 0.15, 0.2} : Rgb{0.05, 0.05, 0.08}, 0.7);
        // Starts a fresh path, since cairo_arc would otherwise draw a line from any current point
        // to the start of the circle.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 25, 25, 22, 0, 2 * kPi);
        cairo_set_line_width(cr, 2.5);
        Brush::color(cr, {1, 1, 1}, down ? 0.6 : 0.9);
        cairo_stroke(cr);
        // The two bars lie evenly about the centre at 25: one from 16 to 22, the other from 28 to
        // 34.
        for (int k = -1; k <= 1; k += 2) {
            Brush::roundRectPath(cr, 25 + k * 6 - 3, 15, 6, 20, 2);
            Brush::color(cr, {1, 1, 1}, down ? 0.7 : 1);
            cairo_fill(cr);
        }
        return p;
    }
};

// The artwork behind a result's numbers, in stage coordinates; the panels come in during the
// first frames and the labels show up just before their numbers do.
class ResultPainter : public Painter {
    // A word that simply appears: its part's name, the centre it is placed at, and the first frame
    // that shows it.
    struct Label {
        std::string part;
        double x, y;
        int from;
    };

    // The origin is the centre, so a panel scales about its middle. The 5 units of margin on each
    // side hold the outer half of the border, 2.5 wide.
    static Picture panel(double w, double h, const Rgb& fill, double alpha, const Rgb& edge) {
        Picture p(int(w) + 10, int(h) + 10, w / 2 + 5, h / 2 + 5);
        Draw cr(p);
        Brush::roundRectPath(cr, -w / 2, -h / 2, w, h, 22);
        Brush::color(cr, fill, alpha);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 5);
        Brush::color(cr, edge);
        cairo_stroke(cr);
        return p;
    }
    static Picture text(const std::string& s, double size, const Rgb& fill, const Rgb& outline, double stroke) {
        // Sized by bytes, which gives Japanese text more room than it needs: "秒" counts as 3, so
        // at size 24 its canvas is 94 + 20 = 114 across.
        int w = int(size * (s.size() * 0.65 + 2)) + 20, h = int(size * 1.7) + 14;
        Picture p(w, h, w / 2.0, h / 2.0);
        Draw cr(p);
        Brush::text(cr, s, 0, 0, size, fill, outline, stroke);
        return p;
    }

protected:
    void parts(const ManifestEntry& e, Rig& rig) override {
        // Kept for pose(), which depends on the parts having been drawn first.
        variant_ = e.arg(0);
        // A flat dimming colour, stretched over the whole screen by its layout.
        Picture dim(16, 16);
        {
            Draw cr(dim);
            cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
            cairo_paint(cr);
        }
        rig.part("dim", dim);
        Rgb gold = Rgb::hex(0xFFD040), white{1, 1, 1}, ink{0.1, 0.08, 0.06};
        // Chooses the colours: blue and gold for these three, red for the rest, so the endless
        // result shares the look of a defeat.
        bool won = variant_ == "win" || variant_ == "winNorm" || variant_ == "tutorial";
        rig.part("panel",
                 panel(420, variant_ == "tutorial" ? 300 : 470, won ? Rgb{0.12, 0.2, 0.35} : Rgb{0.25, 0.08, 0.1}, 0.92,
                       won ? gold : Rgb::hex(0xC04040)));
        // Any variant not named here gets the endless title, but an unknown one is refused further
        // down.
        std::string title = variant_ == "win" || variant_ == "winNorm" ? "STAGE CLEAR!"
                            : variant_ == "lose"                       ? "GAME OVER"
                            : variant_ == "tutorial"                   ? "TUTORIAL CLEAR!"
                                                                       : "ENDLESS RESULT";
        rig.part("title", text(title, 40, won ? gold : Rgb::hex(0xFF5050), ink, 8));
        // Gives the plain row labels one common look. It borrows the rig and the ink colour by
        // reference, so it is meant for use within this call.
        auto label = [&](const std::string& name, const std::string& s) {
            rig.part(name, text(s, 20, Rgb::hex(0xE8E0C8), ink, 0));
        };
        // Each branch draws just what pose() places for that variant; a label added there needs
        // its part here too.
        if (variant_ == "win" || variant_ == "winNorm") {
            rig.part("ribbon", panel(330, 54, Rgb::hex(0xFFF4D0), 1, gold));
            // On the light ribbon, in ink like the time beside it.
            rig.part("time", text("クリアタイム", 20, ink, white, 0));
            rig.part("seconds", text("秒", 24, ink, white, 0));
            label("score", "SCORE");
            label("bonus", "BONUS");
            label("total", "TOTAL");
            if (variant_ == "winNorm") rig.part("norm", text("目標タイム達成！", 24, Rgb::hex(0xFF6A20), white, 5));
        } else if (variant_ == "lose") {
            label("score", "SCORE");
            label("bonus", "BONUS");
            label("total", "TOTAL");
            rig.part("hintBox", panel(410, 64, {0, 0, 0}, 0.4, Rgb::hex(0x806060)));
            rig.part("hint", text("ヒント", 16, Rgb::hex(0xFFD040), ink, 0));
            rig.part("village", text("村に爆弾が落ちた…", 24, white, ink, 0));
        } else if (variant_ == "endless") {
            label("kills", "撃破数");
            label("score", "SCORE");
            label("bonus", "BONUS");
            label("total", "TOTAL");
        } else if (variant_ == "tutorial") {
            rig.part("ready", text("これで準備完了！", 24, white, ink, 0));
            rig.part("go", text("村を守りに行こう", 22, gold, ink, 0));
        } else {
            throw std::runtime_error("no result " + variant_);
        }
    }

    void pose(const ManifestEntry&, const ManifestSection*, int, int, int f, Rig& rig) override {
        // Runs from 0 to 1 over the first ten frames. The panel opens from a flat line: at frame 5
        // it has 0.8 of its width and half its height.
        double in = std::min(1.0, f / 10.0);
        // The 16 by 16 square becomes 640 by 960 and, starting at (-80, -80), reaches (560, 880).
        // It is placed first so that everything else lies over it.
        rig.place("dim", Affine::translate(-80, -80) * Affine::scale(40, 60));
        bool tutorial = variant_ == "tutorial";
        // The tutorial's panel is shorter, so it has its own centre. Its top is at 420 - 150 = 270
        // and the others' at 470 - 235 = 235, and the title rests 40 below the top in both cases.
        double panelY = tutorial ? 420 : 470;
        rig.place("panel", Affine::translate(240, panelY) * Affine::scale(0.6 + 0.4 * in, in));
        // The title starts 60 above its place and comes down evenly: 30 above at frame 7, in place
        // at 14. It is 1.3 times its size until it lands.
        double drop = f < 14 ? -60.0 * (14 - f) / 14.0 : 0;
        // After landing it hops once, 6 units up at frame 17 and back down by frame 20.
        double bounce = f >= 14 && f < 20 ? -6 * std::sin(kPi * (f - 14) / 6.0) : 0;
        rig.place("title",
                  Affine::translate(240, (tutorial ? 310 : 275) + drop + bounce) * Affine::scale(f < 14 ? 1.3 : 1.0));
        std::vector<Label> labels;
        if (variant_ == "win" || variant_ == "winNorm") {
            // The ribbon comes two frames ahead of the first word that lies on it.
            if (f >= 18) rig.place("ribbon", Affine::translate(240, 394));
            labels = {{"time", 182, 394, 20},
                      {"seconds", 360, 396, 24},
                      {"score", 150, 507, 36},
                      {"bonus", 150, 556, 42},
                      {"total", 150, 608, 46}};
            // Slams in from 1.8 times its size, losing 0.2 a frame, and rests at 1.0 from frame
            // 34.
            if (variant_ == "winNorm" && f >= 30) {
                double s = f < 34 ? 1.8 - 0.2 * (f - 30) : 1.0;
                rig.place("norm", Affine::translate(240, 440) * Affine::rotate(-0.08) * Affine::scale(s));
            }
        } else if (variant_ == "lose") {
            if (f >= 12) rig.place("village", Affine::translate(240, 335));
            labels = {{"score", 150, 398, 26}, {"bonus", 150, 448, 32}, {"total", 150, 498, 36}};
            // The hint waits until the last of the labels, at frame 36, has been up for six
            // frames.
            if (f >= 42) {
                // The box holds the hint's two lines, which start at y 600; its word sits above it.
                rig.place("hintBox", Affine::translate(240, 624));
                rig.place("hint", Affine::translate(66, 578));
            }
        } else if (variant_ == "endless") {
            // The kills stand left of the points on one row: each word above or beside its number.
            labels = {
                {"kills", 125, 348, 22}, {"score", 235, 400, 28}, {"bonus", 150, 450, 32}, {"total", 150, 555, 38}};
        } else {
            // This branch is the tutorial, as parts() has thrown for any variant it does not know.
            // It leaves the labels empty, so the loop below places nothing.
            if (f >= 12) rig.place("ready", Affine::translate(240, 400));
            if (f >= 18) rig.place("go", Affine::translate(240, 450));
        }
        // Placed last, so the words lie over the panel and the ribbon. A label stays once its
        // frame has come.
        for (const auto& l : labels)
            if (f >= l.from) rig.place(l.part, Affine::translate(l.x, l.y));
    }

private:
    // Written by parts() and read by pose(); it holds argument 0 of the entry being drawn.
    std::string variant_;
};

}  // namespace

// One key can serve many pictures: "button" takes its label, state, colour and size from the
// entry, and "result" covers win, winNorm, lose, endless and tutorial through argument 0.
void HudArt::add(PainterTable& t) {
    t["bossGaugeBar"] = painterOf<BossGaugeBarPainter>();
    t["bossGaugeFrame"] = painterOf<BossGaugeFramePainter>();
    t["hudLabel"] = painterOf<HudLabelPainter>();
    t["hudDigit"] = painterOf<HudDigitPainter>();
    t["pauseMessage"] = painterOf<PauseMessagePainter>();
    t["button"] = painterOf<ButtonPainter>();
    t["pauseButton"] = painterOf<PauseButtonPainter>();
    t["result"] = painterOf<ResultPainter>();
}

}  // namespace assetgen
