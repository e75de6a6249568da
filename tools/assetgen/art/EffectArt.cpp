// The battle's effects: blasts, the finale's flash, the ruin mark and debris of the defence line,
// rifle flashes and lines, hit sparks, the stuck arrow and the tap burst.
#include <array>
#include <cmath>
#include <functional>
#include <random>
#include <stdexcept>

#include "../Rig.h"
#include "Art.h"

namespace assetgen {

namespace {

constexpr double kPi = M_PI;

Picture radial(double r, std::initializer_list<std::pair<double, std::array<double, 4>>> stops) {
    Picture p(int(r * 2) + 6, int(r * 2) + 6, r + 3, r + 3);
    Draw cr(p);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, r);
    for (const auto& [at, c] : stops) cairo_pattern_add_color_stop_rgba(g, at, c[0], c[1], c[2], c[3]);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    return p;
}

Picture fire(double r, double alpha) {
    return radial(r, {{0, {1, 1, 0.85, alpha}},
                      {0.35, {1, 0.85, 0.25, alpha}},
                      {0.75, {1, 0.4, 0.05, alpha * 0.9}},
                      {1, {0.8, 0.15, 0, 0}}});
}

Picture smoke(double r, double alpha) {
    return radial(r,
                  {{0, {0.35, 0.33, 0.32, alpha}}, {0.7, {0.3, 0.28, 0.27, alpha * 0.7}}, {1, {0.3, 0.28, 0.27, 0}}});
}

Picture ring(double r, double width, const Rgb& c, double alpha) {
    Picture p(int(r * 2 + width * 2) + 6, int(r * 2 + width * 2) + 6, r + width + 3, r + width + 3);
    Draw cr(p);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    cairo_set_line_width(cr, width);
    Brush::color(cr, c, alpha);
    cairo_stroke(cr);
    return p;
}

Picture sparks(double length, int count, const Rgb& c, double spread) {
    Picture p(int(length * 2) + 10, int(length * 2) + 10, length + 5, length + 5);
    Draw cr(p);
    for (int k = 0; k < count; ++k) {
        double a = count == 1 ? 0 : -spread + 2 * spread * k / (count - 1);
        double l = length * (0.6 + 0.4 * ((k * 7) % 5) / 4.0);
        Brush::line(cr, std::cos(a) * 4, std::sin(a) * 4, std::cos(a) * l, std::sin(a) * l, 2.5, c);
    }
    Brush::disc(cr, 0, 0, 5, {1, 1, 0.9});
    return p;
}

// Fades a part out over a section by picking one of its alpha steps.
std::string step(const std::string& base, double t, int steps = 3) {
    int k = std::min(steps - 1, int(t * steps));
    return base + std::to_string(k);
}

void addSteps(Rig& rig, const std::string& base, const std::function<Picture(double)>& make, int steps = 3) {
    for (int k = 0; k < steps; ++k) rig.part(base + std::to_string(k), make(1.0 - double(k) / steps));
}

// The screen-clearing bomb: golden rays and rings around it.
class AllBombPainter : public Painter {
protected:
    void parts(const ManifestEntry&, Rig& rig) override {
        Picture rays(220, 220, 110, 110);
        {
            Draw cr(rays);
            Brush::starPath(cr, 0, 0, 105, 24, 12);
            cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 10, 0, 0, 105);
            cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.8, 0.95);
            cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.75, 0.1, 0);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
        rig.part("rays", rays);
        addSteps(rig, "ring", [](double a) { return ring(60, 8, Rgb::hex(0xFFD030), a); });
        rig.part("core", radial(34, {{0, {1, 1, 1, 1}}, {1, {1, 0.9, 0.4, 0}}}));
    }
    void pose(const ManifestEntry&, const ManifestSection*, int i, int n, int, Rig& rig) override {
        double t = double(i) / (n - 1);
        rig.place("rays", Affine::rotate(t * 1.2) * Affine::scale(0.5 + 0.5 * std::sin(kPi * std::min(1.0, t * 1.3))));
        rig.place(step("ring", t), Affine::scale(0.3 + 1.3 * std::fmod(t * 2.0, 1.0)));
        rig.place("core", Affine::scale(0.8 + 0.3 * std::sin(i * 1.7)));
    }
};

// The ruin left on the defence line, and the two debris pieces thrown out of it.
class EffectEtcPainter : public Painter {
protected:
    void parts(const ManifestEntry&, Rig& rig) override {
        Picture crater(140, 80, 70, 40);
        {
            Draw cr(crater);
            Brush::ellipsePath(cr, 0, 0, 62, 30);
            cairo_set_source_rgba(cr, 0.18, 0.12, 0.08, 0.75);
            cairo_fill(cr);
            Brush::ellipsePath(cr, 0, 2, 40, 18);
            cairo_set_source_rgba(cr, 0.08, 0.05, 0.03, 0.8);
            cairo_fill(cr);
            for (int k = 0; k < 7; ++k) {
                double a = k * 0.9;
                Brush::line(cr, std::cos(a) * 34, std::sin(a) * 16, std::cos(a) * 66, std::sin(a) * 34, 2,
                            {0.1, 0.07, 0.05}, 0.8);
            }
        }
        rig.part("crater", crater);
        addSteps(rig, "wisp", [](double a) { return smoke(16, 0.6 * a); });
        Picture stone(40, 36, 20, 18);
        {
            Draw cr(stone);
            cairo_move_to(cr, -15, -6);
            cairo_line_to(cr, -4, -14);
            cairo_line_to(cr, 14, -9);
            cairo_line_to(cr, 16, 8);
            cairo_line_to(cr, -8, 13);
            cairo_close_path(cr);
            Brush::blob(cr, {0.62, 0.62, 0.6}, 2);
        }
        rig.part("stone", stone);
        Picture plank(50, 20, 25, 10);
        {
            Draw cr(plank);
            Brush::roundRectPath(cr, -22, -6, 44, 12, 2);
            Brush::blob(cr, Rgb::hex(0xA07040), 2);
            Brush::line(cr, -18, 0, 18, 0, 1, Rgb::hex(0x6A4422));
        }
        rig.part("plank", plank);
    }
    void pose(const ManifestEntry&, const ManifestSection* s, int i, int n, int, Rig& rig) override {
        if (s->name == "dilapidated") {
            rig.place("crater", Affine());
            for (int k = 0; k < 2; ++k) {
                double t = std::fmod(double(i) / n + k * 0.5, 1.0);
                rig.place(step("wisp", t), Affine::translate(-14 + 28 * k, -6 - 36 * t) * Affine::scale(0.6 + 0.6 * t),
                          std::to_string(k));
            }
        } else {
            rig.place(s->name == "bgPart1" ? "stone" : "plank", Affine());
        }
    }
};

// A blast of radius 50, the radius its view scales to the circle the blast strikes: a flash and a
// fireball inside it, the shock ring that runs out to it and holds there while it fades, then
// smoke that drifts and fades inside it ("non" shows nothing). Nothing is drawn past 50.
class ExplosionPainter : public Painter {
protected:
    bool slow_ = false;
    static constexpr double kStruck = 50;
    // The shock ring's stroke, and the scale at which its outer edge stands a unit inside the
    // struck circle (the unit the edge's smoothing takes).
    static constexpr double kRing = 45, kRingWidth = 6;
    static constexpr double kRingFull = (kStruck - 1) / (kRing + kRingWidth / 2);
    // A puff's radius: it drifts at most 26 out, swollen to 1.1 it ends within 48.
    double puff() const { return slow_ ? 20 : 17; }
    void parts(const ManifestEntry&, Rig& rig) override {
        addSteps(
            rig, "fire", [](double a) { return fire(44, a); }, 4);
        addSteps(
            rig, "smoke", [this](double a) { return smoke(puff(), a * (slow_ ? 0.9 : 0.7)); }, 4);
        rig.part("flash", radial(46, {{0, {1, 1, 1, 1}}, {0.6, {1, 1, 0.8, 0.8}}, {1, {1, 1, 0.6, 0}}}));
        addSteps(rig, "shock", [](double a) { return ring(kRing, kRingWidth, {1, 0.95, 0.8}, a); });
    }
    void pose(const ManifestEntry&, const ManifestSection* s, int i, int n, int, Rig& rig) override {
        if (s->name == "non") return;
        double t = double(i) / (n - 1);
        const int puffs = slow_ ? 7 : 5;
        if (t > 0.15) {
            // Out from 8 to 20 and up by 6 while the puffs swell from 0.7 to 1.1.
            for (int k = 0; k < puffs; ++k) {
                double a = k * 2 * kPi / puffs + 0.4, d = 8 + 12 * t;
                double st = std::min(0.999, (t - 0.15) / 0.85);
                rig.place(step("smoke", st, 4),
                          Affine::translate(std::cos(a) * d, std::sin(a) * d - 6 * t) * Affine::scale(0.7 + 0.4 * t),
                          std::to_string(k));
            }
        }
        double grow = std::min(1.0, t * 5);
        if (t < 0.6) rig.place(step("fire", t / 0.6, 4), Affine::scale(0.45 + 0.55 * grow));
        if (t < 0.4)
            rig.place(step("shock", t / 0.4), Affine::scale(kRingFull * (0.55 + 0.45 * std::min(1.0, t / 0.15))));
        if (i < 3) rig.place("flash", Affine::scale(0.6 + 0.2 * i));
    }
};

// The blast of the defence line and of the finale: the same radius of 50, more smoke for longer.
class SlowExplosionPainter : public ExplosionPainter {
public:
    SlowExplosionPainter() { slow_ = true; }
};

// The finale's flash: a small white glow that the battle scales 60 times.
class FlashLightPainter : public Painter {
protected:
    void parts(const ManifestEntry&, Rig& rig) override {
        addSteps(
            rig, "light",
            [](double a) {
                return radial(12, {{0, {1, 1, 1, a}}, {0.7, {1, 1, 0.95, a}}, {1, {1, 1, 0.9, 0}}});
            },
            6);
    }
    void pose(const ManifestEntry&, const ManifestSection*, int i, int n, int, Rig& rig) override {
        double t = double(i) / (n - 1);
        rig.place(step("light", t, 6), Affine::scale(0.8 + 0.4 * t));
    }
};

// Rifle hit marks along +x: sparks on armour, a burst on a bomb, a graze on a body.
class DirectionEffectPainter : public Painter {
protected:
    void parts(const ManifestEntry&, Rig& rig) override {
        addSteps(rig, "sparks", [](double a) {
            return sparks(40, 7, Rgb{1, 0.9, 0.4}.mix({1, 1, 1}, 1 - a), 0.9).faded(a);
        });
        addSteps(rig, "burst", [](double a) { return fire(34, a); });
        addSteps(rig, "graze", [](double a) {
            Picture p(60, 24, 30, 12);
            Draw cr(p);
            Brush::line(cr, -24, 0, 24, 0, 5, {1, 1, 0.9}, a);
            Brush::line(cr, -16, -4, 18, -3, 2, {1, 0.8, 0.3}, a);
            return p;
        });
    }
    void pose(const ManifestEntry&, const ManifestSection* s, int i, int n, int, Rig& rig) override {
        double t = double(i) / (n - 1);
        if (s->name == "rifleHit") {
            rig.place(step("sparks", t), Affine::scale(0.6 + 0.6 * t));
        } else if (s->name == "rifleHitBomb") {
            rig.place(step("burst", t), Affine::scale(0.5 + 0.8 * t));
            rig.place(step("sparks", t), Affine::scale(0.8 + 0.6 * t));
        } else {
            rig.place(step("graze", t), Affine::scale(1, 1 - 0.6 * t));
            if (i < n / 3) rig.place(step("sparks", t * 3), Affine::scale(0.5 + 0.5 * t));
        }
    }
};

// The muzzle flash, and the shot's line 400 long from its origin along +x.
class RifleEffectPainter : public Painter {
protected:
    void parts(const ManifestEntry&, Rig& rig) override {
        addSteps(rig, "muzzle", [](double a) {
            Picture p(80, 50, 10, 25);
            Draw cr(p);
            Brush::starPath(cr, 24, 0, 30, 9, 5);
            Brush::color(cr, Rgb::hex(0xFFD040), a);
            cairo_fill(cr);
            Brush::ellipsePath(cr, 22, 0, 26, 8);
            cairo_set_source_rgba(cr, 1, 1, 0.9, a);
            cairo_fill(cr);
            return p;
        });
        addSteps(rig, "line", [](double a) {
            Picture p(404, 12, 0, 6);
            Draw cr(p);
            cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 400, 0);
            cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.7, 0.3 * a);
            cairo_pattern_add_color_stop_rgba(g, 0.2, 1, 1, 0.8, 0.95 * a);
            cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.9, 0.5, 0.9 * a);
            cairo_rectangle(cr, 0, -3, 400, 6);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
            cairo_rectangle(cr, 0, -1, 400, 2);
            cairo_set_source_rgba(cr, 1, 1, 1, a);
            cairo_fill(cr);
            return p;
        });
    }
    void pose(const ManifestEntry&, const ManifestSection* s, int i, int n, int, Rig& rig) override {
        double t = double(i) / (n - 1);
        if (s->name == "rifle")
            rig.place(step("muzzle", t), Affine::scale(1.1 - 0.4 * t, 1.1 - 0.5 * t));
        else
            rig.place(step("line", t), Affine::scale(1, 1 - 0.7 * t));
    }
};

// An arrow stuck in a target, its tip at the origin, pointing along +x.
class StuckArrowPainter : public Painter {
protected:
    void parts(const ManifestEntry&, Rig& rig) override {
        Picture p(44, 20, 40, 10);
        Draw cr(p);
        Brush::line(cr, -34, 0, -2, 0, 2, Rgb::hex(0x8A5A2A));
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, -34, 0);
            cairo_line_to(cr, -38, side * 5);
            cairo_line_to(cr, -28, side * 1);
            cairo_close_path(cr);
            Brush::blob(cr, Rgb::hex(0xE84A3A), 0.8);
        }
        rig.part("arrow", p);
    }
    void pose(const ManifestEntry&, const ManifestSection*, int, int, int, Rig& rig) override {
        rig.place("arrow", Affine());
    }
};

// One quarter of a tap burst: sparks between 0 and 90 degrees from the tap point.
class TapPainter : public Painter {
    Picture frame(const ManifestEntry&, const ManifestSection*, int i, int n, int) override {
        double t = double(i) / (n - 1);
        Picture p(70, 70, 4, 4);
        Draw cr(p);
        double a0 = 1 - t;
        for (int k = 0; k < 3; ++k) {
            double a = kPi / 8 + k * kPi / 8;
            double r0 = 8 + 30 * t, r1 = r0 + 14 * (1 - t) + 4;
            Brush::line(cr, std::cos(a) * r0, std::sin(a) * r0, std::cos(a) * r1, std::sin(a) * r1, 3, {1, 0.95, 0.6},
                        a0);
        }
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 6 + 26 * t, 0, kPi / 2);
        cairo_set_line_width(cr, 2.5 * (1 - t) + 0.5);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.8 * a0);
        cairo_stroke(cr);
        return p;
    }
};

}  // namespace

void EffectArt::add(PainterTable& t) {
    t["allBomb"] = painterOf<AllBombPainter>();
    t["effectEtc"] = painterOf<EffectEtcPainter>();
    t["explosion"] = painterOf<ExplosionPainter>();
    t["slowExplosion"] = painterOf<SlowExplosionPainter>();
    t["flashLight"] = painterOf<FlashLightPainter>();
    t["directionEffect"] = painterOf<DirectionEffectPainter>();
    t["rifleEffect"] = painterOf<RifleEffectPainter>();
    t["stuckArrow"] = painterOf<StuckArrowPainter>();
    t["tap"] = painterOf<TapPainter>();
}

}  // namespace assetgen
