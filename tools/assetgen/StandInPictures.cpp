#include "StandInPictures.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

#include "AssetSetWriter.h"
#include "Brush.h"
#include "art/Vegetables.h"

namespace assetgen {

namespace {

constexpr double kPi = M_PI;

void background(cairo_t* cr, double w, double h, const Rgb& top, const Rgb& bottom) {
    Brush::verticalGradient(cr, 0, 0, w, h, top, bottom);
}

void vegetable(cairo_t* cr, const std::string& kind, double x, double y, double scale, double turn = 0) {
    Vegetables::drawFigure(cr, kind, x, y, scale, turn);
}

// The cover while the game loads: the title's vegetables marching under "NOW LOADING".
Picture loading() {
    Picture p(480, 800);
    Draw cr(p);
    background(cr, 480, 800, Rgb::hex(0x1A2A40), Rgb::hex(0x2E5A30));
    Brush::text(cr, "Sproutfall", 240, 300, 56, Rgb::hex(0xFFE060), Rgb::hex(0x5A2A10), 10);
    const char* kinds[] = {"tomato", "pumpkin", "onion", "pepper", "nasu"};
    for (int k = 0; k < 5; ++k) vegetable(cr, kinds[k], 70 + k * 85, 460, 0.9);
    Brush::text(cr, "NOW LOADING…", 240, 600, 30, {1, 1, 1}, {0, 0, 0}, 5);
    return p;
}

// The logo, 482 by 421.
Picture logo() {
    Picture p(482, 421);
    Draw cr(p);
    Brush::disc(cr, 241, 200, 180, Rgb::hex(0xFFF4D8), 1);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 241, 200, 180, 0, 2 * kPi);
    cairo_set_line_width(cr, 10);
    Brush::color(cr, Rgb::hex(0x3C8A2A));
    cairo_stroke(cr);
    // A sprout falling in.
    Brush::line(cr, 241, 170, 241, 90, 12, Rgb::hex(0x3C8A2A));
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, 241 + side * 40, 90);
        cairo_rotate(cr, side * 0.5);
        Brush::ellipsePath(cr, 0, 0, 44, 20);
        Brush::blob(cr, Rgb::hex(0x5CB840), 4);
        cairo_restore(cr);
    }
    Brush::text(cr, "Sproutfall", 241, 250, 72, Rgb::hex(0xE8322B), Rgb::hex(0x5A1A10), 10);
    Brush::text(cr, "村を守れ！野菜大行進", 241, 330, 30, Rgb::hex(0x3C5A20), {1, 1, 1}, 0);
    return p;
}

// The staff credits, 600 by 800 with alpha.
Picture credits() {
    Picture p(600, 800);
    Draw cr(p);
    // The whole screen, margins included: the credits stand alone on the screen.
    background(cr, 600, 800, Rgb::hex(0x1A2A40), Rgb::hex(0x2E5A30));
    for (int k = 0; k < 9; ++k) vegetable(cr, k % 2 ? "tomato" : "onion", 40 + k * 65, 770 - (k % 3) * 8, 0.45);
    Brush::roundRectPath(cr, 70, 110, 460, 600, 30);
    cairo_set_source_rgba(cr, 0.05, 0.08, 0.12, 0.85);
    cairo_fill(cr);
    Brush::text(cr, "CREDITS", 300, 170, 44, Rgb::hex(0xFFD040), {0, 0, 0}, 6);
    const char* lines[][2] = {{"ゲームデザイン", "Sproutfall チーム"},
                              {"プログラム", "Sproutfall チーム"},
                              {"グラフィック", "assetgen"},
                              {"サウンド", "assetgen シンセサイザー"},
                              {"スペシャルサンクス", "遊んでくれたあなた"}};
    for (int k = 0; k < 5; ++k) {
        Brush::text(cr, lines[k][0], 300, 260 + k * 90, 22, Rgb::hex(0xA0C8FF), {0, 0, 0}, 0);
        Brush::text(cr, lines[k][1], 300, 295 + k * 90, 26, {1, 1, 1}, {0, 0, 0}, 0);
    }
    return p;
}

void scene(cairo_t* cr, bool second) {
    background(cr, 480, 360, second ? Rgb::hex(0x402030) : Rgb::hex(0x80B8E8),
               second ? Rgb::hex(0x6A3A2A) : Rgb::hex(0x6AAA50));
    // The village on a hill.
    for (int k = 0; k < 4; ++k) {
        double x = 80 + k * 100;
        cairo_rectangle(cr, x - 30, 230, 60, 50);
        Brush::blob(cr, Rgb::hex(0xE8D8B0), 2);
        cairo_move_to(cr, x - 40, 232);
        cairo_line_to(cr, x, 195);
        cairo_line_to(cr, x + 40, 232);
        cairo_close_path(cr);
        Brush::blob(cr, Rgb::hex(0xB83A2A), 2);
    }
    if (second) {
        const char* kinds[] = {"tomato", "pumpkin", "onion", "pepper", "bean", "nasu"};
        for (int k = 0; k < 6; ++k) vegetable(cr, kinds[k], 50 + k * 76, 110 + (k % 2) * 30, 0.8);
        Brush::text(cr, "!!", 430, 60, 40, Rgb::hex(0xFFE040), {0, 0, 0}, 5);
    } else {
        Brush::disc(cr, 400, 70, 36, Rgb::hex(0xFFE880));
        vegetable(cr, "tomato", 240, 120, 0.7, 0.3);
    }
}

void writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + path);
}

// The story's atlas: 1024 by 1024 with its XML description of the seven named pictures.
void story(const std::string& dir) {
    struct Region {
        const char* name;
        int x, y, w, h;
    };
    const Region regions[] = {{"story-page01", 0, 0, 480, 360},    {"story-page02", 0, 362, 480, 360},
                              {"text-window", 482, 0, 480, 320},   {"text01", 482, 322, 420, 134},
                              {"text02", 482, 458, 420, 134},      {"next-button01", 482, 594, 140, 60},
                              {"next-button02", 624, 594, 140, 60}};
    Picture atlas(1024, 1024);
    {
        Draw cr(atlas);
        for (const Region& r : regions) {
            cairo_save(cr);
            cairo_rectangle(cr, r.x, r.y, r.w, r.h);
            cairo_clip(cr);
            cairo_translate(cr, r.x, r.y);
            std::string n = r.name;
            if (n == "story-page01" || n == "story-page02") {
                scene(cr, n == "story-page02");
            } else if (n == "text-window") {
                Brush::roundRectPath(cr, 6, 6, 468, 308, 20);
                cairo_set_source_rgba(cr, 0.04, 0.05, 0.1, 0.88);
                cairo_fill_preserve(cr);
                cairo_set_line_width(cr, 5);
                Brush::color(cr, Rgb::hex(0xE0C070));
                cairo_stroke(cr);
            } else if (n == "text01" || n == "text02") {
                bool two = n == "text02";
                Brush::text(cr, two ? "ある日、畑の野菜たちが" : "ここは山あいの小さな村。", 210, 40, 24, {1, 1, 1},
                            {0, 0, 0}, 0);
                Brush::text(cr, two ? "爆弾をかかえて村へ攻めてきた！" : "村人は畑を耕し、静かに暮らしていた。", 210,
                            92, 22, {1, 1, 1}, {0, 0, 0}, 0);
            } else {
                bool down = n == "next-button02";
                Brush::roundRectPath(cr, 4, down ? 8 : 4, 132, 52, 16);
                Brush::blob(cr, down ? Rgb::hex(0x2A7A2A) : Rgb::hex(0x40A040), 3);
                Brush::text(cr, "つぎへ ▶", 70, down ? 34 : 30, 24, {1, 1, 1}, {0, 0, 0}, 0);
            }
            cairo_restore(cr);
        }
    }
    atlas.writePng(dir + "/story.png");
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas imagePath=\"story.png\">\n";
    for (const Region& r : regions) {
        xml += "  <SubTexture name=\"" + AssetSetWriter::xmlEscape(r.name) + "\" x=\"" + std::to_string(r.x) +
               "\" y=\"" + std::to_string(r.y) + "\" width=\"" + std::to_string(r.w) + "\" height=\"" +
               std::to_string(r.h) + "\"";
        xml += "/>\n";
    }
    xml += "</TextureAtlas>\n";
    writeText(dir + "/story.xml", xml);
}

}  // namespace

std::vector<std::pair<std::string, std::string>> StandInPictures::write(const std::string& dir) {
    std::filesystem::create_directories(dir);
    loading().writePng(dir + "/loading.png");
    logo().writePng(dir + "/logo.png");
    credits().writePng(dir + "/credits.png");
    story(dir);
    return {{"picture.LoadingImage", dir + "/loading.png"},
            {"picture.SplashLogoImage", dir + "/logo.png"},
            {"picture.CreditsImage", dir + "/credits.png"},
            {"picture.StoryI", dir + "/story.png"},
            {"picture.StoryX", dir + "/story.xml"}};
}

}  // namespace assetgen
