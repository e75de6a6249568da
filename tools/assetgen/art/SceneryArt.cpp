// The battle field's scenery: the field picture, the defence wall with the village below it,
// and the two trees in front of the village.
#include <cmath>
#include <random>

#include "Art.h"
#include "Still.h"

namespace assetgen {

namespace {

// Three blades rooted 2 units apart fan out to tips 5 apart; the middle one stays upright.
void grassTuft(cairo_t* cr, double x, double y, double h, const Rgb& c) {
    for (int k = -1; k <= 1; ++k) {
        cairo_move_to(cr, x + k * 2, y);
        cairo_curve_to(cr, x + k * 2, y - h * 0.5, x + k * 4, y - h * 0.8, x + k * 5, y - h);
        cairo_set_line_width(cr, 1.4);
        Brush::color(cr, c);
        cairo_stroke(cr);
    }
}

// Covers x -120..600 and y -30..570 of the field, wide enough for screens wider than 3:5.
class FieldPainter : public StillPainter {
    Picture still(const ManifestEntry&) override {
        // The last two numbers place the origin 120 from the left and 30 from the top, which lets
        // the drawing below use field coordinates directly.
        Picture p(720, 600, 120, 30);
        Draw cr(p);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, -30, 0, 570);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.36, 0.6, 0.28);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.47, 0.72, 0.32);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        // The context holds its own reference to the pattern, so this one must be given up or it
        // would leak.
        cairo_pattern_destroy(g);
        // A fixed seed keeps the scatter the same from run to run. Grass, flowers and stones draw
        // from this one sequence in turn, so an extra draw in one of them moves everything after
        // it.
        std::mt19937 rnd(7);
        std::uniform_real_distribution<double> ux(-120, 600), uy(-30, 570), u(0, 1);
        // Mown stripes across the field.
        for (int i = 0; i < 12; ++i) {
            // Twelve steps of 50 cover the full height of 600, and each step tints its upper half
            // only.
            cairo_rectangle(cr, -120, -30 + i * 50, 720, 25);
            cairo_set_source_rgba(cr, 1, 1, 0.8, 0.035);
            cairo_fill(cr);
        }
        // Two dirt tracks where the vegetables march.
        for (double x0 : {150.0, 330.0}) {
            cairo_move_to(cr, x0 - 30, -30);
            cairo_curve_to(cr, x0 + 30, 150, x0 - 40, 350, x0 + 10, 570);
            cairo_set_line_width(cr, 46);
            cairo_set_source_rgba(cr, 0.55, 0.42, 0.26, 0.45);
            cairo_stroke(cr);
        }
        // The tufts come after the tracks, so grass also grows over the dirt. Heights run from 4
        // to 9.
        for (int i = 0; i < 420; ++i)
            grassTuft(cr, ux(rnd), uy(rnd), 4 + 5 * u(rnd), Rgb{0.22, 0.45 + 0.15 * u(rnd), 0.18});
        for (int i = 0; i < 40; ++i) {
            double x = ux(rnd), y = uy(rnd);
            // The colours go round in threes by index, without using up a random number.
            Rgb c = (i % 3 == 0) ? Rgb{1, 1, 1} : (i % 3 == 1) ? Rgb{1, 0.85, 0.2} : Rgb{0.95, 0.5, 0.7};
            // Five petals at steps of 1.256 radians, about a fifth of a turn, close the ring
            // evenly.
            for (int k = 0; k < 5; ++k)
                Brush::disc(cr, x + std::cos(k * 1.256) * 2.2, y + std::sin(k * 1.256) * 2.2, 1.6, c);
            Brush::disc(cr, x, y, 1.2, {1, 0.8, 0.1});
        }
        for (int i = 0; i < 30; ++i) {
            double x = ux(rnd), y = uy(rnd), s = 2 + 3 * u(rnd);
            Brush::ellipsePath(cr, x, y, s, s * 0.7);
            Brush::blob(cr, {0.6, 0.6, 0.58}, 1);
        }
        return p;
    }
};

// The village's wall at the defence line, placed at (0, 545), and the village ground below it.
class WallPainter : public StillPainter {
    Picture still(const ManifestEntry&) override {
        Picture p(720, 290, 120, 0);
        Draw cr(p);
        // The ground begins at 20 while the lower stones reach down to 24, so no gap shows between
        // them.
        cairo_rectangle(cr, -120, 20, 720, 270);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 20, 0, 290);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.62, 0.5, 0.32);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.5, 0.4, 0.26);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        std::mt19937 rnd(11);
        std::uniform_real_distribution<double> u(0, 1);
        for (int i = 0; i < 160; ++i)
            Brush::disc(cr, -120 + 720 * u(rnd), 40 + 250 * u(rnd), 1 + 1.5 * u(rnd), {0.42, 0.33, 0.2}, 0.6);
        // Hut roofs at the bottom of the village.
        for (double x : {-60.0, 60.0, 400.0, 520.0}) {
            cairo_move_to(cr, x - 50, 290);
            cairo_line_to(cr, x, 225);
            cairo_line_to(cr, x + 50, 290);
            cairo_close_path(cr);
            Brush::blob(cr, {0.72, 0.28, 0.18}, 2);
        }
        // The stone wall with its parapet.
        for (int row = 0; row < 2; ++row) {
            for (int i = 0; i < 24; ++i) {
                // The second row is shifted by half a stone, so its joints fall between those of
                // the first.
                double x = -120 + i * 30 + (row ? 15 : 0), y = row * 12;
                Brush::roundRectPath(cr, x + 1, y + 1, 28, 11, 3);
                // The shade comes from the stone's position rather than from chance: i = 1 in row
                // 0 gives 7 % 5 = 2, a mix of 0.4. The mix goes no higher than 0.8.
                Brush::blob(cr, Rgb{0.62, 0.62, 0.6}.mix({0.5, 0.48, 0.45}, ((i * 7 + row) % 5) / 5.0), 1.2);
            }
        }
        for (int i = 0; i < 36; ++i) {
            double x = -120 + i * 20;
            Brush::roundRectPath(cr, x + 2, -10, 14, 12, 2);
            Brush::blob(cr, {0.7, 0.7, 0.68}, 1.2);
        }
        // A shadow directly under the lower row, whose stones end at 24.
        cairo_rectangle(cr, -120, 24, 720, 4);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
        cairo_fill(cr);
        return p;
    }
};

// A clump of trees in front of the village; tree 1 stands at (0, 645), tree 2 at (361, 626).
class TreePainter : public StillPainter {
    Picture still(const ManifestEntry& e) override {
        // An argument other than "2" gives the first tree. The choice sets both the seed and the
        // trunk's place, so the two crowns differ in shape.
        bool second = e.arg(0) == "2";
        Picture p(200, 200, 60, 30);
        Draw cr(p);
        std::mt19937 rnd(second ? 5 : 3);
        std::uniform_real_distribution<double> u(0, 1);
        double baseX = second ? 70 : 30;
        // The trunk goes first, so the foliage hides its top.
        Brush::roundRectPath(cr, baseX - 8, 60, 16, 100, 5);
        Brush::blob(cr, {0.45, 0.3, 0.16}, 2);
        for (int i = 0; i < 9; ++i) {
            // Centres lie up to 50 to either side of the trunk and radii run from 24 to 40. For
            // the first tree the furthest reach to the left is 30 - 50 - 40 = -60, exactly the
            // picture's edge.
            double x = baseX - 50 + 100 * u(rnd), y = 10 + 70 * u(rnd), r = 24 + 16 * u(rnd);
            Brush::shadedEllipse(cr, x, y, r, r * 0.9, Rgb{0.18, 0.5 + 0.12 * u(rnd), 0.2}, 2);
        }
        // Drawn after all the foliage so that no clump covers the red dots.
        for (int i = 0; i < 5; ++i) Brush::disc(cr, baseX - 40 + 80 * u(rnd), 10 + 60 * u(rnd), 3, {0.9, 0.2, 0.2});
        return p;
    }
};

}  // namespace

void SceneryArt::add(PainterTable& t) {
    t["field"] = painterOf<FieldPainter>();
    t["wall"] = painterOf<WallPainter>();
    t["tree"] = painterOf<TreePainter>();
}

}  // namespace assetgen
