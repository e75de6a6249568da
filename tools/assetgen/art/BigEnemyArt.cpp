// The boss (a romanesco broccoli), the bamboo block and the tutorial scarecrow.
#include <cmath>
#include <stdexcept>

#include "../Rig.h"
#include "Art.h"
#include "Vegetables.h"

namespace assetgen {

namespace {

constexpr double kPi = M_PI;

// A round glow centred on the origin, fading to nothing at 1.1 r. For r = 40 the picture is 94
// square with its origin at 47, which leaves 3 clear pixels beyond the fade at 44. Past that
// radius the gradient keeps its last stop, which is transparent, so painting the whole surface
// leaves no hard edge.
Picture softGlow(double r, const Rgb& c, double alpha) {
    Picture p(int(r * 2.2) + 6, int(r * 2.2) + 6, r * 1.1 + 3, r * 1.1 + 3);
    Draw cr(p);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, r * 1.1);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.7, c.r, c.g, c.b, alpha * 0.6);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    // The context holds its own reference to the pattern, so this drops just the one taken at
    // creation.
    cairo_pattern_destroy(g);
    return p;
}

// The size follows s: for s = 12 the picture is 42 by 30 with its origin at (21, 15), and the
// ellipse reaches 15.6 and 9.6, which leaves room for the outline.
Picture shoe(double s) {
    Picture p(int(s * 3) + 6, int(s * 2) + 6, s * 1.5 + 3, s + 3);
    Draw cr(p);
    Brush::ellipsePath(cr, 0, 0, s * 1.3, s * 0.8);
    Brush::blob(cr, Rgb::hex(0x4A2E18), 2);
    return p;
}

// Romanesco: a cone of spiralling florets with an angry face.
class BossPainter : public Painter {
    friend struct assetgen::BigEnemyArt;  // its portrait
    static constexpr double kR = 62;      // hit radius
    // Height of the body's centre over the origin on the ground; y grows downwards, so it is
    // negative.
    static constexpr double kCentreY = -78;

    static void florets(cairo_t* cr, const Rgb& base) {
        // The cone's outline, then layers of small cones from the bottom up.
        cairo_move_to(cr, 0, -kR * 1.45);
        cairo_curve_to(cr, kR * 0.5, -kR * 0.8, kR * 1.2, kR * 0.1, kR * 1.05, kR * 0.7);
        cairo_curve_to(cr, kR * 0.6, kR * 0.95, -kR * 0.6, kR * 0.95, -kR * 1.05, kR * 0.7);
        cairo_curve_to(cr, -kR * 1.2, kR * 0.1, -kR * 0.5, -kR * 0.8, 0, -kR * 1.45);
        cairo_close_path(cr);
        Brush::blob(cr, base.darker(0.15), 3);
        // Rows go upwards and later ones overlap those below. Row 0 has 6 cones at y 34.1, row 4
        // has 2 at about -70, and the cones shrink from s 19.8 to 11.2 on the way.
        for (int row = 0; row < 5; ++row) {
            double y = kR * (0.55 - row * 0.42), w = kR * (1.0 - row * 0.18);
            int count = 6 - row;
            for (int k = 0; k < count; ++k) {
                // Spreads the row evenly from -0.8 w to 0.8 w. In row 4, w is 17.4, so its two
                // cones stand at about -13.9 and 13.9.
                double x = count == 1 ? 0 : -w * 0.8 + 1.6 * w * k / (count - 1);
                double s = kR * (0.32 - row * 0.035);
                cairo_move_to(cr, x, y - s * 1.3);
                cairo_curve_to(cr, x + s * 0.9, y - s * 0.4, x + s, y + s * 0.5, x, y + s * 0.6);
                cairo_curve_to(cr, x - s, y + s * 0.5, x - s * 0.9, y - s * 0.4, x, y - s * 1.3);
                cairo_close_path(cr);
                Rgb c = base.mix({1, 1, 0.7}, 0.1 * row);
                Brush::fillPath(cr, Brush::litGradient(x - s * 0.3, y - s * 0.5, x, y, s * 1.3, c, 0.4, 0.25),
                                base.darker(0.5), 1.2);
            }
        }
    }
    static Picture body(const std::string& look) {
        Picture p(200, 220, 100, 120);
        Draw cr(p);
        Rgb base = Vegetables::spec("boss").skin;
        if (look == "flat") {
            // Squashes everything drawn after it, the juice as well as the cone, whose tip comes
            // down from about -90 to -36. The juice is painted first and so lies underneath.
            cairo_scale(cr, 1.4, 0.4);
            Brush::disc(cr, 0, kR * 0.9, kR * 1.2, Vegetables::spec("boss").juice, 0.7);
            florets(cr, base.darker(0.3));
        } else {
            florets(cr, base);
        }
        return p;
    }
    static Picture face(const std::string& mood) {
        Picture p(110, 80, 55, 40);
        Draw cr(p);
        // A roar borrows the angry eyes and differs by its open mouth with teeth; the other moods
        // pass their own name on to the eyes.
        Brush::eyes(cr, 0, -8, 18, 8, mood == "roar" ? "angry" : mood);
        if (mood == "roar") {
            Brush::ellipsePath(cr, 0, 16, 16, 11);
            Brush::blob(cr, {0.35, 0.05, 0.08}, 2);
            for (int k = -2; k <= 2; ++k) {
                cairo_move_to(cr, k * 6 - 3, 7);
                cairo_line_to(cr, k * 6, 12);
                cairo_line_to(cr, k * 6 + 3, 7);
                cairo_close_path(cr);
                Brush::color(cr, {1, 1, 1});
                cairo_fill(cr);
            }
        } else {
            cairo_move_to(cr, -14, 16);
            // Both ends lie at y 16. The middle sags to 20.5 for "hurt" and arches up to 11.5 for
            // the other moods.
            cairo_curve_to(cr, -6, mood == "hurt" ? 22 : 10, 6, mood == "hurt" ? 22 : 10, 14, 16);
            cairo_set_line_width(cr, 3);
            Brush::color(cr, {0.15, 0.05, 0.05});
            cairo_stroke(cr);
        }
        return p;
    }

protected:
    void parts(const ManifestEntry&, Rig& rig) override {
        rig.part("body", body("normal"));
        rig.part("bodyFlat", body("flat"));
        // pose() builds its face names from the same "face_" prefix, so a new mood must be added
        // here before a motion can use it.
        for (const char* m : {"angry", "hurt", "dead", "roar"}) rig.part(std::string("face_") + m, face(m));
        rig.part("shoe", shoe(12));
        rig.part("glow", softGlow(kR * 1.1, {1, 1, 0.9}, 0.75));
        rig.part("charge", softGlow(26, {1, 0.5, 1}, 0.9));
    }
    void pose(const ManifestEntry&, const ManifestSection* s, int i, int n, int, Rig& rig) override {
        const std::string& m = s->motion;
        // t runs from 0 to 1 inclusive, for motions that play through once, and stays 0 for a
        // single frame. ph stops one step short of a full turn, so a loop's last frame leads into
        // its first. With n = 5, t ends at 1 and ph at four fifths of a turn.
        double t = n > 1 ? double(i) / (n - 1) : 0, ph = 2 * kPi * i / n;
        double bx = 0, by = 0, rot = 0, sx = 1, sy = 1;
        std::string face = "face_angry";
        bool glow = false, flat = false;
        double charge = 0;
        // The branches below change just what differs from the upright defaults above. In "pop" sx
        // is 2 - sy, so the body widens as it flattens: it starts at sy 0.75 and sx 1.25 and ends
        // at 1 and 1. In "damage" the recoil is strongest in frame 0 and dies away.
        if (m == "appearance")
            sy = 1.08, sx = 0.94, face = "face_hurt";
        else if (m == "pop")
            sy = 0.75 + 0.25 * std::min(1.0, t * 1.6) + 0.05 * std::sin(kPi * t), sx = 2 - sy;
        else if (m == "wait")
            sy = 1 + 0.025 * std::sin(ph), sx = 1 - 0.015 * std::sin(ph);
        else if (m == "walk")
            by = -4 * std::fabs(std::sin(ph)), rot = 0.05 * std::sin(ph);
        else if (m == "ready")
            rot = -0.1 * t, sy = 1 + 0.06 * t, charge = 0.5 + 0.7 * t;
        else if (m == "action") {
            face = "face_roar";
            // Rises over three frames as 1/3, 2/3, 1 and then falls to 0 in the last frame. With n
            // = 9, frame 3 gives 5/6. The division is reached from frame 3 on, so n is then at
            // least 4 and the divisor is not zero.
            double k = i < 3 ? (i + 1) / 3.0 : 1 - (i - 2) / double(n - 3);
            rot = 0.12 * k, by = 5 * k, sy = 1 - 0.06 * k;
            // Holds the 1.2 that "ready" ends on for two frames, so the charge does not jump in
            // size between the motions, and then lets it go.
            charge = i < 2 ? 1.2 : 0;
        } else if (m == "damage")
            rot = -0.2 * (1 - t), by = -6 * (1 - t), face = "face_hurt", glow = i < 3;
        else if (m == "corpse") {
            face = "face_dead";
            // Six frames of collapse, shaking 3 to either side, down to sy 0.5 and sx 1.3 in frame
            // 5. After that the flat body takes over.
            if (i < 6)
                sy = 1 - 0.1 * i, sx = 1 + 0.06 * i, bx = (i % 2) ? 3 : -3;
            else
                flat = true;
        } else
            throw std::runtime_error("the boss has no motion " + m);
        // Scale acts first, then the turn, then the shift, with the origin on the ground as pivot.
        // Squashing therefore lowers the centre too: at sy 0.5 it goes from -78 to -39.
        Affine B = Affine::translate(bx, by) * Affine::rotate(rot) * Affine::scale(sx, sy);
        Affine centre = B * Affine::translate(0, kCentreY);
        if (!flat) {
            // The shoes follow the sideways shift but not the lift, turn or stretch, so they stay
            // on the ground while the body moves above them.
            rig.place("shoe", Affine::translate(-30 + bx, -4), "L");
            rig.place("shoe", Affine::translate(30 + bx, -4) * Affine::scale(-1, 1), "R");
            rig.place("body", centre);
            rig.place(face, centre * Affine::translate(0, kR * 0.15));
            if (charge > 0) rig.place("charge", centre * Affine::translate(0, kR * 0.45) * Affine::scale(charge));
            if (glow) rig.place("glow", centre);
        } else {
            rig.place("bodyFlat", Affine::translate(0, -20));
        }
        double cx = 0, cy = 0;
        // Finds where the body's centre ends up on the field. The flat body is not placed through
        // this transform, so it gets a fixed point instead.
        centre.apply(0, 0, cx, cy);
        if (flat) cx = 0, cy = -25;
        // The marker is scaled as radius over 50: 62 gives 1.24 at rest. It takes the mean of both
        // stretches and no turn, so it stays round while the body deforms.
        rig.marker("marker_body", Affine::translate(cx, cy) * Affine::scale(kR * (sx + sy) / 2 / 50));
    }
};

// Three bamboo stalks with leaves, standing on the origin.
class BambooPainter : public Painter {
    friend struct assetgen::BigEnemyArt;  // its portrait
    // bottom and top are y values with top the smaller, since the height is taken as bottom - top.
    static void stalk(cairo_t* cr, double x, double bottom, double top, double w) {
        Rgb c = Vegetables::spec("bamboo").skin;
        Brush::roundRectPath(cr, x - w / 2, top, w, bottom - top, w * 0.3);
        cairo_pattern_t* g = cairo_pattern_create_linear(x - w / 2, 0, x + w / 2, 0);
        Rgb hi = c.lighter(0.35), lo = c.darker(0.3);
        cairo_pattern_add_color_stop_rgb(g, 0, lo.r, lo.g, lo.b);
        cairo_pattern_add_color_stop_rgb(g, 0.35, hi.r, hi.g, hi.b);
        cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
        Brush::fillPath(cr, g, c.darker(0.6), 1.5);
        // Joints every 20, from 18 above the foot to no closer than 6 below the top. The middle
        // stalk of the tall cluster, from 4 to -96, gets them at -14, -34, -54 and -74.
        for (double y = bottom - 18; y > top + 6; y -= 20)
            Brush::line(cr, x - w / 2, y, x + w / 2, y, 2.2, c.darker(0.45));
        Brush::ellipsePath(cr, x, top + 1, w / 2, 3);
        Brush::blob(cr, Rgb::hex(0xE8E0A0), 1);
    }
    static Picture cluster(double height, bool cutTop) {
        // The origin is at the stalks' foot, with 10 pixels spare above the tallest stalk and 20
        // below the ground.
        Picture p(110, int(height) + 30, 55, height + 10);
        Draw cr(p);
        stalk(cr, -18, 0, -height * 0.85, 15);
        stalk(cr, 18, 0, -height * 0.75, 15);
        // Painted last and with its foot 4 lower, so the middle stalk stands in front of the other
        // two.
        stalk(cr, 0, 4, -height, 17);
        if (!cutTop) {
            for (int k = 0; k < 4; ++k) {
                // Leaves alternate left and right while climbing: at height 96 the first is at
                // (-12, -38.4) and the fourth at (12, -81.6).
                double x = (k % 2 ? 1 : -1) * 12, y = -height * (0.4 + 0.15 * k);
                cairo_save(cr);
                cairo_translate(cr, x, y);
                cairo_rotate(cr, (k % 2 ? -1 : 1) * 0.9);
                Brush::ellipsePath(cr, (k % 2 ? 1 : -1) * 14, 0, 14, 4);
                Brush::blob(cr, Rgb::hex(0x3E8E2A), 1);
                cairo_restore(cr);
            }
        }
        return p;
    }

protected:
    void parts(const ManifestEntry&, Rig& rig) override {
        rig.part("stalks", cluster(96, false));
        // The stump height of 34 and the tops' 62 add up to the 96 of the whole stalks. Change
        // them together, along with the -34 where the falling tops start in pose().
        rig.part("stumps", cluster(34, true));
        rig.part("tops", cluster(62, true));
        rig.part("flash", softGlow(40, {1, 1, 0.85}, 0.7));
    }
    void pose(const ManifestEntry&, const ManifestSection* s, int i, int n, int, Rig& rig) override {
        const std::string& m = s->motion;
        double t = n > 1 ? double(i) / (n - 1) : 0;
        double cy = -48, r = 30;
        if (m == "appearance") {
            // Grows from a tenth to full height. The marker's centre shrinks with it, from -4.8 to
            // -48, and so stays halfway up the stalks.
            double k = 0.1 + 0.9 * t;
            rig.place("stalks", Affine::scale(1, k));
            cy *= k;
        } else if (m == "stand") {
            rig.place("stalks", Affine::rotate(0.03 * std::sin(2 * kPi * i / n)));
        } else if (m == "damage") {
            rig.place("stalks", Affine::translate((i % 2) ? 3 : -3, 0));
            if (i < 2) rig.place("flash", Affine::translate(0, cy));
        } else if (m == "retire") {
            double k = 1 - t;
            // The floor of 0.02 keeps the scale from reaching zero in the last frame, where t is
            // 1.
            rig.place("stalks", Affine::translate(0, 6 * t) * Affine::scale(1, std::max(0.02, k)));
            cy *= std::max(0.02, k);
        } else if (m == "corpse") {
            rig.place("stumps", Affine());
            // The fall is over at t = 0.625, the tops then lie still, and from t = 0.9 they are no
            // longer placed. Using k squared for the height makes them drop slowly at first and
            // then faster.
            double k = std::min(1.0, t * 1.6);
            if (t < 0.9) {
                rig.place("tops",
                          Affine::translate(-20 * k, -34 + 30 * k * k) * Affine::rotate(-1.2 * k) *
                              Affine::translate(0, -0.0),
                          "L");
                // The second piece reuses the same part, mirrored and at 0.8 of its size, so the
                // two halves do not look alike.
                rig.place(
                    "tops",
                    Affine::translate(24 * k, -34 + 34 * k * k) * Affine::rotate(1.1 * k) * Affine::scale(-0.8, 0.8),
                    "R");
            }
            if (i < 3) rig.place("flash", Affine::translate(0, cy));
        } else {
            throw std::runtime_error("the bamboo has no motion " + m);
        }
        rig.marker("marker_body", Affine::translate(0, cy) * Affine::scale(r / 50));
    }
};

// The scarecrow of the tutorial, with a round target where a bomb would be.
class KakashiPainter : public Painter {
    // The target's centre lies on the shirt, which spans y -86 to -40. pose() uses both values for
    // the marker as well, so picture and marker stay in step.
    static constexpr double kTargetY = -62, kTargetR = 18;
    static Picture figure() {
        Picture p(150, 160, 75, 140);
        Draw cr(p);
        Brush::line(cr, 0, 0, 0, -110, 7, Rgb::hex(0x7A5230));
        Brush::line(cr, -50, -82, 50, -82, 6, Rgb::hex(0x7A5230));
        // Shirt on the cross.
        cairo_move_to(cr, -42, -86);
        cairo_line_to(cr, 42, -86);
        cairo_line_to(cr, 26, -40);
        cairo_line_to(cr, -26, -40);
        cairo_close_path(cr);
        Brush::blob(cr, Rgb::hex(0x4A78B8), 2);
        for (int side = -1; side <= 1; side += 2)
            for (int k = 0; k < 3; ++k)
                Brush::line(cr, side * 50, -82, side * (56 + k * 2), -90 + k * 6, 1.5, Rgb::hex(0xE8C860));
        // Sack head and straw hat.
        Brush::shadedEllipse(cr, 0, -104, 15, 15, Rgb::hex(0xE0CFA0), 2);
        Brush::line(cr, -6, -106, -2, -102, 2, {0.2, 0.15, 0.1});
        Brush::line(cr, -6, -102, -2, -106, 2, {0.2, 0.15, 0.1});
        Brush::line(cr, 2, -106, 6, -102, 2, {0.2, 0.15, 0.1});
        Brush::line(cr, 2, -102, 6, -106, 2, {0.2, 0.15, 0.1});
        Brush::ellipsePath(cr, 0, -116, 24, 6);
        Brush::blob(cr, Rgb::hex(0xE8C860), 1.5);
        Brush::ellipsePath(cr, 0, -121, 11, 8);
        Brush::blob(cr, Rgb::hex(0xD8B040), 1.5);
        return p;
    }
    static Picture target() {
        Picture p(44, 44, 22, 22);
        Draw cr(p);
        // Largest disc first, or it would cover the smaller ones. The radii 18, 13.5, 9 and 4.5
        // alternate white and red, ending in a red centre.
        for (int k = 4; k >= 1; --k)
            Brush::disc(cr, 0, 0, kTargetR * k / 4.0, (k % 2) ? Rgb{0.9, 0.15, 0.12} : Rgb{1, 1, 1});
        return p;
    }

protected:
    void parts(const ManifestEntry&, Rig& rig) override {
        rig.part("figure", figure());
        rig.part("target", target());
    }
    void pose(const ManifestEntry&, const ManifestSection* s, int i, int n, int, Rig& rig) override {
        const std::string& m = s->motion;
        Affine B;
        // "appear" starts at 0.7 of the height and holds 0.9 after frame 0. "corpse" tips over
        // through ten frames to 1.35 radians and stays there from frame 10 on.
        if (m == "appear")
            B = Affine::scale(1, i == 0 ? 0.7 : 0.9);
        else if (m == "stand")
            B = Affine::rotate(0.04 * std::sin(2 * kPi * i / n));
        else if (m == "corpse")
            B = Affine::rotate(std::min(1.0, i / 10.0) * 1.35) * Affine::scale(1, 1 - 0.1 * std::min(1.0, i / 10.0));
        else
            throw std::runtime_error("the scarecrow has no motion " + m);
        rig.place("figure", B);
        // Tied to the figure's transform, so the target sways and falls with it. The corpse shows
        // no target, yet its marker is still placed.
        Affine t = B * Affine::translate(0, kTargetY);
        if (m != "corpse") rig.place("target", t);
        double x = 0, y = 0;
        t.apply(0, 0, x, y);
        // Takes the moved position but not the turn or squash, so the marker keeps its scale of 18
        // / 50 = 0.36. Upright it stands at (0, -62).
        rig.marker("marker_bomb", Affine::translate(x, y) * Affine::scale(kTargetR / 50));
    }
};

}  // namespace

Picture BigEnemyArt::portrait(const std::string& kind) {
    auto stamp = [](cairo_t* cr, const Picture& part, double x, double y) {
        // Shifts the surface so that the part's registration point lands on (x, y). The body's
        // origin is (100, 120), so stamped at (0, 0) its corner goes to (-100, -120).
        cairo_set_source_surface(cr, part.surface(), x - part.originX(), y - part.originY());
        cairo_paint(cr);
    };
    if (kind == "boss") {
        const Picture body = BossPainter::body("normal");
        Picture p(body.width(), body.height(), body.originX(), body.originY());
        Draw cr(p);
        stamp(cr, body, 0, 0);
        // The same offset that pose() gives the face, 9.3 below the centre; keep the two equal, or
        // the portrait will differ from the boss on the field.
        stamp(cr, BossPainter::face("angry"), 0, BossPainter::kR * 0.15);
        return p;
    }
    // The same call that makes the "stalks" part, so the portrait matches the standing block.
    if (kind == "bamboo") return BambooPainter::cluster(96, false);
    throw std::runtime_error("no portrait of " + kind);
}

void BigEnemyArt::add(PainterTable& t) {
    // Assignment replaces an entry already held under the name. The table stores a maker, so a
    // painter is created when the entry is called, not here.
    t["boss"] = painterOf<BossPainter>();
    t["bamboo"] = painterOf<BambooPainter>();
    t["kakashi"] = painterOf<KakashiPainter>();
}

}  // namespace assetgen
