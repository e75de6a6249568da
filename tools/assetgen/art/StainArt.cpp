// What a destroyed vegetable leaves: its juice stain and seven kinds of flying pieces, each drawn
// in the middle of a 100-unit square that stands by its top-left corner.
#include <cmath>
#include <random>

#include "Art.h"
#include "Vegetables.h"

namespace assetgen {

namespace {

constexpr double kPi = M_PI;

// Draws a ragged outline round the origin, then loose drops about its rim and a paler spot up and
// to the left. The seed fixes the shape, so the same seed and radius repeat the same stain.
void splat(cairo_t* cr, const Rgb& c, unsigned seed, double r) {
    std::mt19937 rnd(seed);
    std::uniform_real_distribution<double> u(0, 1);
    cairo_new_sub_path(cr);
    const int n = 18;
    for (int k = 0; k <= n; ++k) {
        // Each corner lies at 70 to 100 percent of r, so a radius of 46 gives 32.2 to 46. Heights
        // are then cut to 0.8, which flattens the stain.
        double a = 2 * kPi * k / n, rr = r * (0.7 + 0.3 * u(rnd));
        double x = std::cos(a) * rr, y = std::sin(a) * rr * 0.8;
        if (k == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    Brush::color(cr, c, 0.85);
    cairo_fill(cr);
    for (int k = 0; k < 9; ++k) {
        // Drops sit at 0.85 to 1.15 of r, some touching the stain and some clear of it.
        double a = 2 * kPi * u(rnd), d = r * (0.85 + 0.3 * u(rnd));
        Brush::disc(cr, std::cos(a) * d, std::sin(a) * d * 0.8, r * (0.06 + 0.1 * u(rnd)), c, 0.85);
    }
    Brush::disc(cr, -r * 0.2, -r * 0.15, r * 0.25, c.lighter(0.25), 0.5);
}

class BloodPainter : public Painter {
    Picture image(const ManifestEntry& e) override {
        VegetableSpec s = Vegetables::spec(e.arg(0));
        Picture p(104, 104);
        Draw cr(p);
        cairo_translate(cr, 52, 52);
        // The seed depends only on the length of the name: "tomato" and "pepper" both give 6 * 31
        // + 7 = 193 and share one shape, differing in colour alone.
        splat(cr, s.juice, unsigned(e.arg(0).size() * 31 + 7), 46);
        return p;
    }
};

class PartsPainter : public Painter {
    Picture member(const ManifestEntry& e, int index) override {
        const std::string kind = e.arg(0);
        VegetableSpec s = Vegetables::spec(kind);
        Picture p(100, 100);
        Draw cr(p);
        cairo_translate(cr, 50, 50);
        // Each piece is turned by its own angle, 0.7 radians per index, so the set does not lie in
        // one direction. Shapes below are drawn upright about the origin.
        cairo_rotate(cr, index * 0.7);
        Rgb skin = s.skin, flesh = s.juice.lighter(0.35);
        // Bamboo has its own pieces and returns before the switch.
        if (kind == "bamboo") {
            if (index <= 4) {
                // The top drops by 3 per index and the height shrinks by 6, which keeps the piece
                // centred: index 1 spans -27 to 27, index 4 spans -18 to 18.
                Brush::roundRectPath(cr, -12, -30 + index * 3, 24, 60 - index * 6, 5);
                Brush::blob(cr, skin, 2);
                Brush::line(cr, -12, 0, 12, 0, 2, skin.darker(0.45));
            } else {
                Brush::ellipsePath(cr, 0, 0, 34 - index * 2, 9);
                Brush::blob(cr, Rgb::hex(0x3E8E2A), 1.5);
            }
            return p;
        }
        switch (index) {
            case 1: {  // a wedge of the body with its skin
                cairo_move_to(cr, 0, 0);
                cairo_arc(cr, 0, 0, 40, -kPi * 0.35, kPi * 0.35);
                cairo_close_path(cr);
                Brush::blob(cr, flesh, 2);
                // The arc is traced again without the centre, so the skin colours only the round
                // edge and leaves the two cut sides bare.
                cairo_arc(cr, 0, 0, 40, -kPi * 0.35, kPi * 0.35);
                cairo_set_line_width(cr, 7);
                Brush::color(cr, skin);
                cairo_stroke(cr);
                break;
            }
            case 2:  // a round slice
                // The flesh disc is 6 units smaller and leaves a rim of skin showing.
                Brush::disc(cr, 0, 0, 30, skin);
                Brush::disc(cr, 0, 0, 24, flesh);
                for (int k = 0; k < 5; ++k)
                    Brush::disc(cr, std::cos(k * 1.26) * 12, std::sin(k * 1.26) * 12, 3, skin.darker(0.2));
                break;
            case 3:  // the leaf or stem
                Brush::starPath(cr, 0, 0, 32, 12, 5);
                Brush::blob(cr, s.accent, 2);
                break;
            case 4:  // a curl of peel
                // Starts a fresh subpath; with a current point set, cairo_arc would first draw a
                // line to the arc's start.
                cairo_new_sub_path(cr);
                cairo_arc(cr, 0, 0, 26, 0.3, kPi * 1.3);
                cairo_set_line_width(cr, 12);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                Brush::color(cr, skin);
                cairo_stroke(cr);
                break;
            case 5:  // a lump
                Brush::shadedEllipse(cr, 0, 0, 28, 22, skin, 2);
                break;
            case 6:  // a seeded chunk of the inside: the seeds read only on the flesh at this size
                Brush::ellipsePath(cr, 0, 0, 30, 22);
                Brush::blob(cr, flesh, 2);
                for (int k = 0; k < 6; ++k) {
                    Brush::ellipsePath(cr, std::cos(k * 1.05) * 15, std::sin(k * 1.05) * 10, 6, 4);
                    Brush::blob(cr, flesh.lighter(0.45), 1);
                }
                break;
            // Takes index 7 and also any index without a case of its own.
            default:  // a chip of the skin
                Brush::ellipsePath(cr, 0, 0, 24, 15);
                Brush::blob(cr, skin.darker(0.1), 2);
        }
        return p;
    }
};

}  // namespace

// The stain and the pieces are separate entries, but both take the vegetable's name as their first
// argument.
void StainArt::add(PainterTable& t) {
    t["blood"] = painterOf<BloodPainter>();
    t["parts"] = painterOf<PartsPainter>();
}

}  // namespace assetgen
