/*
 * Draws the shared parts of the menu screens as pictures and saves them. header paints its texts
 * onto a finished band, while item is the one place here that writes a file and forms the item's
 * name, so names and paths agree wherever it is used. item does not create the directory;
 * writeShared does so before calling it.
 */
#include "MenuKit.h"

#include <cmath>
#include <filesystem>

namespace assetgen {

const Rgb MenuKit::kGold = Rgb::hex(0xFFC83A);
const Rgb MenuKit::kInk = Rgb::hex(0x4A2A10);
const Rgb MenuKit::kPlate = Rgb::hex(0xFFF4D6);

Picture MenuKit::band(int w, int h, bool top) {
    Picture p(w, h);
    Draw cr(p);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    // The stronger alpha, 0.92, lies at the screen's edge: at the upper end of a top band and at
    // the lower end of a bottom one.
    cairo_pattern_add_color_stop_rgba(g, 0, 0.10, 0.16, 0.07, top ? 0.92 : 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.10, 0.16, 0.07, top ? 0.55 : 0.92);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Pairs of leaves follow every 40 pixels from x 20, so a width of 480 gets 12.
    for (double x = 20; x < w; x += 40) {
        const double y = top ? h - 14 : 14;
        Brush::ellipsePath(cr, x - 5, y, 6, 3);
        Brush::ellipsePath(cr, x + 5, y, 6, 3);
        cairo_set_source_rgba(cr, 0.45, 0.75, 0.3, 0.7);
        cairo_fill(cr);
    }
    Brush::line(cr, 0, top ? h - 2 : 2, w, top ? h - 2 : 2, 4, Rgb::hex(0xC8A050));
    return p;
}

Picture MenuKit::header(const std::string& title, const std::string& subtitle) {
    Picture p = band(480, 150, true);
    Draw cr(p);
    // The title stands between the back button at the left and the corner at the right.
    Brush::text(cr, title, 260, 66, 32, Rgb::hex(0xFFE060), kInk, 6);
    if (!subtitle.empty()) Brush::text(cr, subtitle, 240, 118, 17, {1, 1, 1}, {0, 0, 0}, 3);
    return p;
}

Picture MenuKit::panel(int w, int h) {
    Picture p(w, h);
    Draw cr(p);
    // The path is inset by 2, half the rim's width, so the stroke of 4 ends just at the picture's
    // edge.
    Brush::roundRectPath(cr, 2, 2, w - 4, h - 4, 16);
    cairo_set_source_rgba(cr, 0.05, 0.09, 0.05, 0.78);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 4);
    Brush::color(cr, Rgb::hex(0xC8A050));
    cairo_stroke(cr);
    return p;
}

Picture MenuKit::button(int w, int h, const std::string& label, const Rgb& c, double size, int look) {
    Picture p(w, h);
    Draw cr(p);
    // A pressed face is darker and sits 2 pixels lower, and its label moves along because its
    // centre is reckoned from y. A look other than 2 or 3 draws the normal face.
    const Rgb fill = look == 3 ? Rgb::hex(0x707070) : look == 2 ? c.darker(0.25) : c;
    const double y = look == 2 ? 4 : 2;
    Brush::roundRectPath(cr, 2, y, w - 4, h - 6, 14);
    Brush::fillPath(cr, Brush::litGradient(w * 0.3, h * 0.2, w * 0.5, h * 0.5, w * 0.6, fill, 0.4, 0.35),
                    fill.darker(0.6), 2.5);
    Brush::text(cr, label, w / 2.0, y + (h - 6) / 2.0, size, {1, 1, 1}, fill.darker(0.6), 3.5);
    return p;
}

namespace {

// A burst of light 200 by 200 around its centre: a soft glow, a ring and rays.
Picture glow() {
    Picture p(200, 200);
    Draw cr(p);
    cairo_pattern_t* g = cairo_pattern_create_radial(100, 100, 0, 100, 100, 98);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.85, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 0.45, 1, 0.85, 0.3, 0.6);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.7, 0.1, 0);
    cairo_arc(cr, 100, 100, 98, 0, 2 * M_PI);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The star is painted over the glow, and its 96 stays inside the glow's radius of 98, which
    // itself leaves 2 pixels to the edge.
    Brush::starPath(cr, 100, 100, 96, 20, 8);
    cairo_set_source_rgba(cr, 1, 1, 0.9, 0.55);
    cairo_fill(cr);
    return p;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> MenuKit::writeShared(const std::string& dir) {
    std::filesystem::create_directories(dir);
    return {item(dir, "MenuFooter", band(480, 125, false)), item(dir, "ButtonUpEffectGlow", glow())};
}

std::pair<std::string, std::string> MenuKit::item(const std::string& dir, const std::string& name,
                                                  const Picture& picture) {
    const std::string file = dir + "/" + name + ".png";
    picture.writePng(file);
    return {"picture." + name, file};
}

}  // namespace assetgen
