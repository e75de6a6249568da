/*
 * Builds shapes and text from Cairo paths and paints them on the context the caller passes in. The
 * path helpers only add to the current path, and a later fill or stroke consumes it. Gradients are
 * made by one helper and released by another, which ties litGradient to fillPath. Colour, line
 * width, cap, join and font are left set on the context afterwards, so a caller that depends on
 * them must set them again.
 */
#include "Brush.h"

#include <cmath>

namespace assetgen {

// Draws a unit circle under a scaled matrix. The matrix is restored before anything is stroked, so
// an outline keeps an even width instead of being stretched with the ellipse. The lower bound of
// 0.01 avoids a zero scale, which would put the Cairo context into an error state.
void Brush::ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, std::max(rx, 0.01), std::max(ry, 0.01));
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void Brush::roundRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Half the shorter side is the largest radius that fits: a box of 100 by 20 asked for radius
    // 14 gets 10, and its short ends become half circles.
    r = std::min(r, std::min(w, h) / 2);
    cairo_new_sub_path(cr);
    // Cairo joins each arc to the end of the previous one with a straight line, so the four
    // corners in this order also produce the sides.
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void Brush::blob(cairo_t* cr, const Rgb& fill, double outline, double outlineAlpha) {
    color(cr, fill);
    if (outline > 0) {
        // A plain fill would clear the path, leaving nothing to stroke. The outline is centred on
        // the path, so half its width lies over the fill.
        cairo_fill_preserve(cr);
        color(cr, fill.darker(0.55), outlineAlpha);
        cairo_set_line_width(cr, outline);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
}

// The caller owns the returned pattern and must release it, which fillPath does. The light stop
// sits on a small circle of radius r * 0.1 around (x0, y0), not on a single point.
cairo_pattern_t* Brush::litGradient(double x0, double y0, double cx, double cy, double r, const Rgb& c, double light,
                                    double dark, double mid) {
    cairo_pattern_t* g = cairo_pattern_create_radial(x0, y0, r * 0.1, cx, cy, r);
    Rgb hi = c.lighter(light), lo = c.darker(dark);
    cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(g, mid, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
    return g;
}

void Brush::fillPath(cairo_t* cr, cairo_pattern_t* pattern, const Rgb& outline, double width) {
    cairo_set_source(cr, pattern);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the source, so this gives up only the caller's. The
    // pattern must not be used after the call.
    cairo_pattern_destroy(pattern);
    if (width > 0) {
        color(cr, outline);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    } else {
        // The fill above kept the path. Without this, the next shape would be added to it and
        // painted together with it.
        cairo_new_path(cr);
    }
}

void Brush::shadedEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, const Rgb& c, double outline) {
    ellipsePath(cr, cx, cy, rx, ry);
    double r = std::max(rx, ry);
    // For rx 20 and ry 10 around (0, 0), the light spot is at (-7, -4) and the gradient radius is
    // 21. The extra 5 percent means the rim is reached just before the darkest stop.
    fillPath(cr, litGradient(cx - rx * 0.35, cy - ry * 0.4, cx, cy, r * 1.05, c), c.darker(0.6), outline);
}

void Brush::verticalGradient(cairo_t* cr, double x, double y, double w, double h, const Rgb& top, const Rgb& bottom) {
    cairo_rectangle(cr, x, y, w, h);
    // The gradient runs in the same coordinates as the rectangle, so its stops fall exactly on the
    // top and bottom edges.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void Brush::disc(cairo_t* cr, double cx, double cy, double r, const Rgb& c, double alpha) {
    // Starts a separate subpath, so no line is drawn from an earlier current point to the start of
    // the arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, std::max(r, 0.01), 0, 2 * M_PI);
    color(cr, c, alpha);
    cairo_fill(cr);
}

void Brush::line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, const Rgb& c, double alpha) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    color(cr, c, alpha);
    cairo_stroke(cr);
}

void Brush::shine(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    ellipsePath(cr, cx, cy, rx, ry);
    cairo_set_source_rgba(cr, 1, 1, 1, alpha);
    cairo_fill(cr);
}

// Offsets multiplied by side are mirrored between the left eye (-1) and the right eye (1). A mood
// that matches none of the names gets open eyes.
void Brush::eyes(cairo_t* cr, double cx, double cy, double spread, double size, const std::string& mood) {
    Rgb ink{0.1, 0.07, 0.05};
    for (int side = -1; side <= 1; side += 2) {
        double x = cx + side * spread;
        if (mood == "dead") {
            double s = size * 0.9;
            line(cr, x - s, cy - s, x + s, cy + s, size * 0.55, ink);
            line(cr, x - s, cy + s, x + s, cy - s, size * 0.55, ink);
        } else if (mood == "hurt") {
            // squeezed shut: > <
            double s = size;
            cairo_move_to(cr, x - side * s, cy - s * 0.8);
            cairo_line_to(cr, x + side * s * 0.6, cy);
            cairo_line_to(cr, x - side * s, cy + s * 0.8);
            cairo_set_line_width(cr, size * 0.5);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            color(cr, ink);
            cairo_stroke(cr);
        } else {
            ellipsePath(cr, x, cy, size * 0.85, size * 1.1);
            color(cr, {1, 1, 1});
            cairo_fill_preserve(cr);
            color(cr, ink);
            cairo_set_line_width(cr, size * 0.25);
            cairo_stroke(cr);
            // The pupil is drawn first and the small white glint over it.
            disc(cr, x + side * size * 0.15, cy + size * 0.2, size * 0.5, ink);
            disc(cr, x + side * size * 0.05, cy - size * 0.05, size * 0.18, {1, 1, 1});
            if (mood == "angry") {
                line(cr, x - side * size * 1.2, cy - size * 1.8, x + side * size * 0.9, cy - size * 1.1, size * 0.45,
                     ink);
            }
        }
    }
}

// Walks 2 * points corners, alternating between the outer and inner radius. Subtracting a quarter
// turn puts the first tip straight up when turn is 0; with 5 points the corners are 36 degrees
// apart.
void Brush::starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        double r = (i % 2 == 0) ? outer : inner;
        double a = turn - M_PI / 2 + i * M_PI / points;
        double x = cx + std::cos(a) * r, y = cy + std::sin(a) * r;
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

namespace {

void selectFont(cairo_t* cr, double size, bool bold) {
    cairo_select_font_face(cr, Brush::kFont, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

void textAt(cairo_t* cr, const std::string& s, double x, double baseline, const Rgb& fill, const Rgb& outline,
            double stroke) {
    cairo_move_to(cr, x, baseline);
    cairo_text_path(cr, s.c_str());
    if (stroke > 0) {
        Brush::color(cr, outline);
        cairo_set_line_width(cr, stroke);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // The outline goes down first and the fill then covers its inner half, so a stroke of 3
        // shows about 1.5 around the glyphs and does not thin them. Round joins prevent spikes at
        // sharp corners.
        cairo_stroke_preserve(cr);
    }
    Brush::color(cr, fill);
    cairo_fill(cr);
}

}  // namespace

// Returns the advance, the distance to where following text would start, which can differ from the
// width of the visible ink. The chosen font stays selected on the context.
double Brush::textWidth(cairo_t* cr, const std::string& s, double size, bool bold) {
    selectFont(cr, size, bold);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    return e.x_advance;
}

void Brush::text(cairo_t* cr, const std::string& s, double cx, double cy, double size, const Rgb& fill,
                 const Rgb& outline, double stroke, bool bold) {
    selectFont(cr, size, bold);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    // Centres the ink, not the advance. With a bearing of 2 and a width of 20, centring on 50
    // gives x = 38, and the ink covers 40 to 60.
    double x = cx - (e.width / 2 + e.x_bearing);
    // The y bearing is negative for ink above the baseline: with height 10, bearing -10 and cy 20,
    // the baseline is 25 and the ink covers 15 to 25. Strings with different glyph heights
    // therefore get different baselines.
    double baseline = cy - (e.height / 2 + e.y_bearing);
    textAt(cr, s, x, baseline, fill, outline, stroke);
}

void Brush::textLeft(cairo_t* cr, const std::string& s, double x, double cy, double size, const Rgb& fill,
                     const Rgb& outline, double stroke, bool bold) {
    selectFont(cr, size, bold);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    double baseline = cy - (e.height / 2 + e.y_bearing);
    // Removing the bearing puts the first ink at x; an outline still reaches half its stroke
    // further left.
    textAt(cr, s, x - e.x_bearing, baseline, fill, outline, stroke);
}

}  // namespace assetgen
