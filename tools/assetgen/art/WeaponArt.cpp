// The player's aim and controls, the weapons in flight, the bombs and shots of the enemies, the
// sight marker that warns of them, and the shadow under everything that walks or flies.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "../Rig.h"
#include "Art.h"
#include "Still.h"

namespace assetgen {

namespace {

constexpr double kPi = M_PI;

// Pointing up from its bottom centre on a 200 by 80 canvas. The view stretches the canvas by
// (half-angle + half a degree) x 8 across and by 10 along, and shows frame 29 - r for a half-angle
// of r x 80/30 degrees, r rounded: in proportion to the angle, not to its tangent. So each frame
// leans its edges for its band of half-angles: stretched as the view stretches any angle of the
// band, they stand within a degree of it, as far over at the band's two ends. The widest frames'
// edges leave through the canvas's sides more than 800 units out, past the screen's edge.
// Low frames belong to wide cones and are pale; frame 29 is the closed cone, bright red.
class LineOfFirePainter : public Painter {
    static constexpr double kDegree = kPi / 180;
    static constexpr double kWidth = 200, kHeight = 80;
    // The view's stretch: across per radian of half-angle, along, and the half-angle's pad.
    static constexpr double kAcross = 8, kAlong = 10, kPad = 0.5 * kDegree;
    static constexpr double kBand = 80.0 / 30 * kDegree;

    // How far a frame's edge, leaning `lean` canvas units across per unit along, stands from the
    // half-angle a when the view stretches it for a.
    static double miss(double lean, double a) { return std::atan(lean * kAcross * (a + kPad) / kAlong) - a; }

    // A frame's lean: the one that misses its band's two ends by as much, one each way.
    static double leanOf(int frame) {
        const int r = std::max(0, 29 - frame);
        const double low = std::max(0.0, (r - 0.5) * kBand), high = (r + 0.5) * kBand;
        double lo = 0, hi = 100;
        for (int i = 0; i < 60; ++i) {
            const double mid = (lo + hi) / 2;
            (miss(mid, low) + miss(mid, high) < 0 ? lo : hi) = mid;
        }
        return lo;
    }

    Picture frame(const ManifestEntry&, const ManifestSection*, int, int n, int f) override {
        double k = double(f - 1) / double(n - 1);
        const double lean = leanOf(f);
        const double half = kWidth / 2;
        Picture p(int(kWidth), int(kHeight), 0, 0);
        Draw cr(p);
        cairo_move_to(cr, half, kHeight);
        if (lean * kHeight <= half) {
            cairo_line_to(cr, half + lean * kHeight, 0);
            cairo_line_to(cr, half - lean * kHeight, 0);
        } else {
            const double side = kHeight - half / lean;
            cairo_line_to(cr, kWidth, side);
            cairo_line_to(cr, kWidth, 0);
            cairo_line_to(cr, 0, 0);
            cairo_line_to(cr, 0, side);
        }
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, kHeight, 0, 0);
        Rgb c = Rgb{1, 0.95, 0.4}.mix({1, 0.15, 0.1}, k);
        cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0.35 + 0.35 * k);
        cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0.05 + 0.15 * k);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        Brush::line(cr, half, kHeight, half, 0, 1.2, {1, 1, 1}, 0.35 + 0.5 * k);
        return p;
    }
};

class ShotButtonPainter : public Painter {
    static Picture knob(bool pressed) {
        Picture p(70, 70, 35, 35);
        Draw cr(p);
        Rgb base = pressed ? Rgb::hex(0xD04030) : Rgb::hex(0xE86040);
        Brush::shadedEllipse(cr, 0, 0, 27, 27, base, 2.5);
        Brush::disc(cr, 0, 0, 19, base.darker(0.15));
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 11, 0, 2 * kPi);
        cairo_set_line_width(cr, 2.5);
        Brush::color(cr, {1, 1, 1});
        cairo_stroke(cr);
        for (int k = 0; k < 4; ++k) {
            double a = k * kPi / 2;
            Brush::line(cr, std::cos(a) * 6, std::sin(a) * 6, std::cos(a) * 16, std::sin(a) * 16, 2.5, {1, 1, 1});
        }
        if (!pressed) Brush::shine(cr, -9, -11, 9, 5, 0.4);
        return p;
    }
    static Picture ring(double alpha) {
        Picture p(90, 90, 45, 45);
        Draw cr(p);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 36, 0, 2 * kPi);
        cairo_set_line_width(cr, 5);
        cairo_set_source_rgba(cr, 1, 0.9, 0.4, alpha);
        cairo_stroke(cr);
        return p;
    }

protected:
    void parts(const ManifestEntry&, Rig& rig) override {
        rig.part("knob", knob(false));
        rig.part("knobPressed", knob(true));
        rig.part("ring", ring(0.8));
        rig.part("ringFaint", ring(0.35));
    }
    void pose(const ManifestEntry&, const ManifestSection* s, int i, int n, int, Rig& rig) override {
        double ph = 2 * kPi * i / n;
        if (s->name == "normal") {
            rig.place("knob", Affine::scale(1 + 0.03 * std::sin(ph)));
        } else if (s->name == "drag") {
            rig.place("ring", Affine::scale(1 + 0.08 * std::sin(ph)));
            rig.place("knobPressed", Affine::scale(0.94));
        } else {
            double t = double(i) / (n - 1);
            rig.place(t < 0.5 ? "ring" : "ringFaint", Affine::scale(1 + 0.6 * t));
            rig.place("knob", Affine::scale(0.94 + 0.1 * std::sin(kPi * t)));
        }
    }
};

// The right half of the button's track around the player; the view mirrors a second copy.
class ShotButtonRailPainter : public StillPainter {
    Picture still(const ManifestEntry&) override {
        Picture p(190, 290, 12, 145);
        Draw cr(p);
        cairo_save(cr);
        cairo_scale(cr, 160, 128);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 1, -kPi / 2, kPi / 2);
        cairo_restore(cr);
        cairo_set_line_width(cr, 9);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
        cairo_stroke_preserve(cr);
        double dash[] = {10, 8};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_set_line_width(cr, 4);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
        cairo_stroke(cr);
        return p;
    }
};

// A warning reticle 100 across at scale 1: it closes in on the bomb, then pulses.
class SighterPainter : public Painter {
    static Picture reticle(const Rgb& c) {
        Picture p(120, 120, 60, 60);
        Draw cr(p);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 46, 0, 2 * kPi);
        cairo_set_line_width(cr, 5);
        Brush::color(cr, c, 0.9);
        cairo_stroke(cr);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 30, 0, 2 * kPi);
        cairo_set_line_width(cr, 2);
        Brush::color(cr, c, 0.7);
        cairo_stroke(cr);
        for (int k = 0; k < 4; ++k) {
            double a = kPi / 4 + k * kPi / 2;
            Brush::line(cr, std::cos(a) * 34, std::sin(a) * 34, std::cos(a) * 54, std::sin(a) * 54, 5, c);
        }
        return p;
    }

protected:
    void parts(const ManifestEntry&, Rig& rig) override {
        rig.part("reticle", reticle(Rgb::hex(0xFF2A20)));
        rig.part("reticleBright", reticle(Rgb::hex(0xFFD030)));
    }
    void pose(const ManifestEntry&, const ManifestSection* s, int i, int n, int, Rig& rig) override {
        if (s->name == "no") return;  // nothing shows
        if (s->name == "start") {
            double t = double(i) / (n - 1);
            rig.place(i % 2 ? "reticleBright" : "reticle",
                      Affine::rotate(kPi / 2 * (1 - t)) * Affine::scale(2.2 - 1.2 * t));
        } else {
            rig.place(i < n / 2 ? "reticle" : "reticleBright", Affine::scale(1 + 0.06 * std::sin(2 * kPi * i / n)));
        }
    }
};

void drawGrenade(cairo_t* cr, double r, double turn) {
    cairo_save(cr);
    cairo_rotate(cr, turn);
    Brush::shadedEllipse(cr, 0, 1, r * 0.85, r, Rgb::hex(0x4A7A2A), 1.5);
    for (int k = -1; k <= 1; ++k)
        Brush::line(cr, -r * 0.8, k * r * 0.45 + 1, r * 0.8, k * r * 0.45 + 1, 1, Rgb::hex(0x2A4A18));
    Brush::roundRectPath(cr, -r * 0.35, -r * 1.2, r * 0.7, r * 0.4, 1);
    Brush::blob(cr, {0.6, 0.6, 0.62}, 1);
    Brush::line(cr, r * 0.3, -r * 1.1, r * 0.85, -r * 0.6, 1.6, {0.75, 0.75, 0.78});
    cairo_restore(cr);
}

class GrenadePainter : public Painter {
    Picture frame(const ManifestEntry&, const ManifestSection*, int i, int n, int) override {
        Picture p(40, 40, 20, 20);
        Draw cr(p);
        drawGrenade(cr, 9, 2 * kPi * i / n);
        return p;
    }
};

class GrenadeIconPainter : public Painter {
    Picture image(const ManifestEntry&) override {
        Picture p(34, 34, 0, 0);
        Draw cr(p);
        Brush::disc(cr, 17, 17, 16, {0, 0, 0}, 0.45);
        cairo_translate(cr, 17, 18);
        drawGrenade(cr, 10, 0);
        return p;
    }
};

void drawArrow(cairo_t* cr, double flutter) {
    Brush::line(cr, -16, 0, 13, 0, 2, Rgb::hex(0x8A5A2A));
    cairo_move_to(cr, 17, 0);
    cairo_line_to(cr, 10, -4);
    cairo_line_to(cr, 10, 4);
    cairo_close_path(cr);
    Brush::blob(cr, {0.78, 0.8, 0.84}, 1);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, -16, 0);
        cairo_line_to(cr, -20, side * (4 + flutter));
        cairo_line_to(cr, -11, side * 1);
        cairo_close_path(cr);
        Brush::blob(cr, Rgb::hex(0xE84A3A), 0.8);
    }
}

// An arrow along +x, centred.
class FlyingArrowPainter : public Painter {
    Picture frame(const ManifestEntry&, const ManifestSection*, int i, int, int) override {
        Picture p(44, 20, 22, 10);
        Draw cr(p);
        drawArrow(cr, i == 0 ? 0 : 1);
        return p;
    }
};

// The bomb: a black ball with a lit fuse, 100 across at scale 1, centred.
class BombPainter : public Painter {
    Picture frame(const ManifestEntry&, const ManifestSection* s, int i, int n, int) override {
        Picture p(120, 120, 60, 60);
        Draw cr(p);
        double spin = s->name == "normal" ? 0.15 * std::sin(2 * kPi * i / n) : 2 * kPi * i / n;
        cairo_rotate(cr, spin);
        Brush::shadedEllipse(cr, 0, 4, 42, 42, Rgb::hex(0x2A2A34), 3);
        Brush::shine(cr, -14, -10, 12, 8, 0.5);
        Brush::roundRectPath(cr, -11, -44, 22, 12, 3);
        Brush::blob(cr, Rgb::hex(0x8A8A90), 2);
        cairo_move_to(cr, 0, -44);
        cairo_curve_to(cr, 4, -52, 14, -52, 16, -46);
        cairo_set_line_width(cr, 4);
        Brush::color(cr, Rgb::hex(0xC8A070));
        cairo_stroke(cr);
        double spark = 7 + 3 * std::sin(2 * kPi * i / n * 2);
        Brush::starPath(cr, 17, -47, spark, spark * 0.4, 8, i * 0.4);
        Brush::color(cr, Rgb::hex(0xFFB020));
        cairo_fill(cr);
        Brush::disc(cr, 17, -47, spark * 0.35, {1, 1, 0.8});
        if (s->name == "rotationMiniBean") {
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 4, 46, 0, 2 * kPi);
            cairo_set_line_width(cr, 4);
            Brush::color(cr, Rgb::hex(0x80D050), 0.8);
            cairo_stroke(cr);
        }
        return p;
    }
};

// The shot of onions and of the boss: a purple fireball, 100 across at scale 1, centred.
class EnemyShotPainter : public Painter {
    Picture frame(const ManifestEntry&, const ManifestSection* s, int i, int n, int) override {
        Picture p(130, 130, 65, 65);
        Draw cr(p);
        if (s->name == "normal") {
            double ph = 2 * kPi * i / n;
            for (int k = 0; k < 7; ++k) {
                double a = ph + k * 2 * kPi / 7;
                Brush::disc(cr, std::cos(a) * 30, std::sin(a) * 30, 17 + 4 * std::sin(ph * 2 + k), Rgb::hex(0xE050C0),
                            0.55);
            }
            cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 4, 0, 0, 44);
            cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
            cairo_pattern_add_color_stop_rgba(g, 0.35, 1, 0.6, 1, 1);
            cairo_pattern_add_color_stop_rgba(g, 0.8, 0.6, 0.1, 0.8, 0.95);
            cairo_pattern_add_color_stop_rgba(g, 1, 0.4, 0, 0.6, 0);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 0, 44, 0, 2 * kPi);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        } else {
            double t = double(i + 1) / n;
            for (int k = 0; k < 8; ++k) {
                double a = k * kPi / 4 + 0.3;
                Brush::disc(cr, std::cos(a) * (16 + 40 * t), std::sin(a) * (16 + 40 * t), 12 * (1 - t) + 2,
                            Rgb::hex(0xE070D0), 1 - t * 0.8);
            }
            Brush::disc(cr, 0, 0, 20 * (1 - t) + 1, {1, 0.85, 1}, 1 - t);
        }
        return p;
    }
};

// An ellipse 100 wide at scale 1, centred; frames 7 to 11 shrink and fade with height.
class ShadowPainter : public Painter {
    Picture frame(const ManifestEntry&, const ManifestSection*, int, int, int f) override {
        double k = f <= 6 ? 1 : 1 - 0.1 * (f - 6);
        Picture p(104, 44, 52, 22);
        Draw cr(p);
        Brush::ellipsePath(cr, 0, 0, 50 * k, 19 * k);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.38 * (0.55 + 0.45 * k));
        cairo_fill(cr);
        return p;
    }
};

}  // namespace

void WeaponArt::add(PainterTable& t) {
    t["lineOfFire"] = painterOf<LineOfFirePainter>();
    t["shotButton"] = painterOf<ShotButtonPainter>();
    t["shotButtonRail"] = painterOf<ShotButtonRailPainter>();
    t["sighter"] = painterOf<SighterPainter>();
    t["grenade"] = painterOf<GrenadePainter>();
    t["grenadeIcon"] = painterOf<GrenadeIconPainter>();
    t["flyingArrow"] = painterOf<FlyingArrowPainter>();
    t["bomb"] = painterOf<BombPainter>();
    t["enemyShot"] = painterOf<EnemyShotPainter>();
    t["shadow"] = painterOf<ShadowPainter>();
}

}  // namespace assetgen
