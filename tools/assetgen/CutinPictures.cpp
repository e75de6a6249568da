#include "CutinPictures.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "Brush.h"
#include "MenuKit.h"
#include "Picture.h"
#include "art/Art.h"
#include "art/Vegetables.h"

namespace assetgen {

namespace {

constexpr double kPi = M_PI;

struct Kind {
    std::string clipName;   // as in the clip class CutinXMc
    std::string vegetable;  // the look in Vegetables
    std::string name;       // the kind's name on the banner
    std::string caption;    // the line over it
};

const std::vector<Kind>& kinds() {
    static const std::vector<Kind> list = {
        {"Tomato", "tomato", "番茄", "強敵來襲！"},
        {"Pumpkin", "pumpkin", "南瓜", "強敵來襲！"},
        {"Pepper", "pepper", "青椒", "強敵來襲！"},
        {"Onion", "onion", "洋蔥", "強敵來襲！"},
        {"Bean", "bean", "蠶豆", "強敵來襲！"},
        {"Bamboo", "bamboo", "竹筍", "強敵來襲！"},
        {"Romanesca", "boss", "寶塔花椰菜", "頭目來襲！"},
    };
    return list;
}

// 480 by 800, black: the clip fades it in to dim the field behind the banner.
Picture shade() {
    Picture p(480, 800);
    Draw cr(p);
    cairo_rectangle(cr, 0, 0, 480, 800);
    Brush::color(cr, {0, 0, 0});
    cairo_fill(cr);
    return p;
}

// 480 by 240, white fading to its top and bottom edges: the strike of the name.
Picture flash() {
    Picture p(480, 240);
    Draw cr(p);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 240);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.3, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.7, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_rectangle(cr, 0, 0, 480, 240);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    return p;
}

// 600 by 240: a slanted band in the kind's colour, darkened towards its edges, with speed lines
// and gold rims.
Picture band(const VegetableSpec& s) {
    Picture p(600, 240);
    Draw cr(p);
    const Rgb base = s.skin.darker(0.55);
    auto slant = [&](double inset) {
        cairo_new_path(cr);
        cairo_move_to(cr, 40 + inset, 12 + inset);
        cairo_line_to(cr, 600 - inset, 0 + inset);
        cairo_line_to(cr, 560 - inset, 228 - inset);
        cairo_line_to(cr, 0 + inset, 240 - inset);
        cairo_close_path(cr);
    };
    slant(0);
    Brush::color(cr, MenuKit::kGold);
    cairo_fill(cr);
    slant(7);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 240);
    cairo_pattern_add_color_stop_rgb(g, 0, base.darker(0.5).r, base.darker(0.5).g, base.darker(0.5).b);
    cairo_pattern_add_color_stop_rgb(g, 0.5, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(g, 1, base.darker(0.5).r, base.darker(0.5).g, base.darker(0.5).b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_clip(cr);
    // Speed lines, thin and thick, running the band's length.
    for (int i = 0; i < 14; ++i) {
        const double y = 22 + i * 15.5 + std::fmod(i * 7.3, 6.0);
        const double x0 = std::fmod(i * 137.0, 220.0);
        const double len = 180 + std::fmod(i * 91.0, 240.0);
        Brush::line(cr, x0, y, x0 + len, y - len * 0.02, i % 3 == 0 ? 4 : 1.5, s.skin.lighter(0.5), 0.35);
    }
    cairo_reset_clip(cr);
    return p;
}

// 280 by 280: the kind's portrait, angry, on a burst of rays.
Picture figure(const VegetableSpec& s) {
    Picture p(280, 280);
    Draw cr(p);
    const double cx = 140, cy = 140;
    for (int i = 0; i < 16; ++i) {
        const double a0 = i * 2 * kPi / 16, a1 = a0 + kPi / 22;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + 140 * std::cos(a0), cy + 140 * std::sin(a0));
        cairo_line_to(cr, cx + 140 * std::cos(a1), cy + 140 * std::sin(a1));
        cairo_close_path(cr);
    }
    cairo_pattern_t* rays = cairo_pattern_create_radial(cx, cy, 20, cx, cy, 140);
    cairo_pattern_add_color_stop_rgba(rays, 0, 1, 0.95, 0.6, 0.9);
    cairo_pattern_add_color_stop_rgba(rays, 1, 1, 0.95, 0.6, 0);
    cairo_set_source(cr, rays);
    cairo_fill(cr);
    cairo_pattern_destroy(rays);
    Brush::disc(cr, cx, cy, 96, {1, 1, 1}, 0.35);
    if (s.kind == "boss" || s.kind == "bamboo") {
        // The big ones as they stand on the field: the boss around its centre, the stalks on
        // their foot.
        const Picture portrait = BigEnemyArt::portrait(s.kind);
        const double scale = s.kind == "boss" ? 1.3 : 2.0, footY = s.kind == "boss" ? cy + 10 : cy + 96;
        cairo_save(cr);
        cairo_translate(cr, cx, footY);
        cairo_rotate(cr, -0.08);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, portrait.surface(), -portrait.originX(), -portrait.originY());
        cairo_paint(cr);
        cairo_restore(cr);
        return p;
    }
    // The body fills about 190 pixels whatever the kind's own size.
    const double extent = s.r * std::max({s.rx, s.ry, 1.15});
    Vegetables::drawFigure(cr, s.kind, cx, cy + 6, 92 / extent, -0.12, "angry");
    return p;
}

// 320 by 170: the caption line in gold over the name in white, both outlined, the name as large
// as its length allows.
Picture name(const Kind& k) {
    Picture p(320, 170);
    Draw cr(p);
    Brush::text(cr, k.caption, 160, 34, 30, MenuKit::kGold, Rgb::hex(0x301800), 6);
    double size = 80;
    while (size > 30 && Brush::textWidth(cr, k.name, size) > 236) size -= 2;
    Brush::text(cr, k.name, 160, 112, size, {1, 1, 1}, Rgb::hex(0x200808), 10);
    return p;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> CutinPictures::write(const std::string& dir) {
    std::filesystem::create_directories(dir);
    std::vector<std::pair<std::string, Picture>> pictures = {{"CutinShade", shade()}, {"CutinFlash", flash()}};
    for (const Kind& k : kinds()) {
        const VegetableSpec s = Vegetables::spec(k.vegetable);
        pictures.push_back({"Cutin" + k.clipName + "Band", band(s)});
        pictures.push_back({"Cutin" + k.clipName + "Figure", figure(s)});
        pictures.push_back({"Cutin" + k.clipName + "Name", name(k)});
    }
    std::vector<std::pair<std::string, std::string>> items;
    for (const auto& [picture, drawn] : pictures) items.push_back(MenuKit::item(dir, picture, drawn));
    return items;
}

}  // namespace assetgen
