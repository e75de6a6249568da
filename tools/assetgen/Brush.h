#pragma once
// Small drawing helpers over Cairo shared by every painter: colours, filled and outlined
// shapes, gradients and text in the game's CJK font.
#include <cairo.h>

#include <cstdint>
#include <string>

namespace assetgen {

struct Rgb {
    double r = 0, g = 0, b = 0;
    static Rgb hex(uint32_t v) { return {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0}; }
    Rgb mix(const Rgb& o, double t) const { return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t}; }
    Rgb darker(double t = 0.35) const { return mix({0, 0, 0}, t); }
    Rgb lighter(double t = 0.35) const { return mix({1, 1, 1}, t); }
};

class Brush {
public:
    static constexpr const char* kFont = "Noto Sans CJK JP";

    static void color(cairo_t* cr, const Rgb& c, double alpha = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }
    static void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
    static void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
    // Fill with colour, then outline with a darker shade of it.
    static void blob(cairo_t* cr, const Rgb& fill, double outline = 2, double outlineAlpha = 1);
    // A round shape lit from the upper left: radial gradient from light to the colour to dark.
    static void shadedEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, const Rgb& c,
                              double outline = 2);
    // A radial gradient from a light spot (x0, y0) out to radius r around (cx, cy): light, the
    // colour at `mid`, dark at the rim.
    static cairo_pattern_t* litGradient(double x0, double y0, double cx, double cy, double r, const Rgb& c,
                                        double light = 0.45, double dark = 0.3, double mid = 0.55);
    // Fills the current path with the pattern (and destroys it), then outlines it unless width is 0.
    static void fillPath(cairo_t* cr, cairo_pattern_t* pattern, const Rgb& outline, double width);
    static void disc(cairo_t* cr, double cx, double cy, double r, const Rgb& c, double alpha = 1);
    // Fills the rectangle with a gradient from `top` at its top edge to `bottom` at its bottom.
    static void verticalGradient(cairo_t* cr, double x, double y, double w, double h, const Rgb& top,
                                 const Rgb& bottom);
    static void line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, const Rgb& c,
                     double alpha = 1);
    // A glossy highlight spot.
    static void shine(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.55);
    // Cartoon eyes: "open", "hurt" (squeezed), "dead" (crosses), "angry".
    static void eyes(cairo_t* cr, double cx, double cy, double spread, double size, const std::string& mood);
    // A star with n points.
    static void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn = 0);

    // Text centred on (cx, cy), filled with `fill` and outlined by `outline` of width `stroke`.
    static void text(cairo_t* cr, const std::string& s, double cx, double cy, double size, const Rgb& fill,
                     const Rgb& outline, double stroke, bool bold = true);
    // Text whose left edge is at x and whose middle is at cy.
    static void textLeft(cairo_t* cr, const std::string& s, double x, double cy, double size, const Rgb& fill,
                         const Rgb& outline, double stroke, bool bold = true);
    static double textWidth(cairo_t* cr, const std::string& s, double size, bool bold = true);
};

}  // namespace assetgen
