/*
 * Draws a set of fixed pictures with cairo and Brush and saves them in one directory. Most picture
 * functions return a finished Picture that write() saves as a PNG, while story() saves its own two
 * files, because the atlas and its XML come from the same region table. Later painting covers
 * earlier painting, so the order of the blocks decides what lies in front. File names appear once
 * where a picture is saved and again in the returned list, and the two must agree.
 */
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
    // The x positions run 70, 155, 240, 325, 410, so the row is centred on 240, the middle of the
    // 480 wide cover.
    for (int k = 0; k < 5; ++k) vegetable(cr, kinds[k], 70 + k * 85, 460, 0.9);
    Brush::text(cr, "NOW LOADING…", 240, 600, 30, {1, 1, 1}, {0, 0, 0}, 5);
    return p;
}

// The logo, 482 by 421: a sprout, the title and its subtitle, all inside the ringed disc.
Picture logo() {
    Picture p(482, 421);
    Draw cr(p);
    Brush::disc(cr, 241, 200, 180, Rgb::hex(0xFFF4D8), 1);
    // Starts a fresh sub-path, so that cairo does not join a leftover current point to the start
    // of the arc with a line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 241, 200, 180, 0, 2 * kPi);
    cairo_set_line_width(cr, 10);
    Brush::color(cr, Rgb::hex(0x3C8A2A));
    cairo_stroke(cr);
    // A sprout falling in.
    Brush::line(cr, 241, 170, 241, 92, 12, Rgb::hex(0x3C8A2A));
    // The two leaves mirror each other: side -1 and 1 give centres at x 201 and 281 with opposite
    // turns. The save and restore keep the first leaf's shift and turn out of the second.
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, 241 + side * 40, 92);
        cairo_rotate(cr, side * 0.5);
        Brush::ellipsePath(cr, 0, 0, 44, 20);
        Brush::blob(cr, Rgb::hex(0x5CB840), 4);
        cairo_restore(cr);
    }
    // Sized so that both lines end well inside the ring where the disc narrows round them.
    Brush::text(cr, "Sproutfall", 241, 218, 58, Rgb::hex(0xE8322B), Rgb::hex(0x5A1A10), 8);
    Brush::text(cr, "村を守れ！野菜大行進", 241, 288, 24, Rgb::hex(0x3C5A20), {1, 1, 1}, 0);
    return p;
}

// The staff credits, 600 by 800 with alpha.
Picture credits() {
    Picture p(600, 800);
    Draw cr(p);
    // The whole screen, margins included: the credits stand alone on the screen.
    background(cr, 600, 800, Rgb::hex(0x1A2A40), Rgb::hex(0x2E5A30));
    // Nine vegetables at x 40 to 560. Even k gives an onion, so the row begins and ends with one,
    // and the y cycles through 770, 762 and 754.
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
    // Heading and name stand 35 apart and the pairs 90 apart. The fifth pair lies at y 620 and
    // 655, above the panel's lower edge at 710; a sixth would run past it.
    for (int k = 0; k < 5; ++k) {
        Brush::text(cr, lines[k][0], 300, 260 + k * 90, 22, Rgb::hex(0xA0C8FF), {0, 0, 0}, 0);
        Brush::text(cr, lines[k][1], 300, 295 + k * 90, 26, {1, 1, 1}, {0, 0, 0}, 0);
    }
    return p;
}

// Draws one story page in its own 480 by 360 space, so the caller must shift and clip first. Both
// pages share the same houses; the flag changes the sky and what stands above them.
void scene(cairo_t* cr, bool second) {
    background(cr, 480, 360, second ? Rgb::hex(0x402030) : Rgb::hex(0x80B8E8),
               second ? Rgb::hex(0x6A3A2A) : Rgb::hex(0x6AAA50));
    // The village on a hill.
    for (int k = 0; k < 4; ++k) {
        double x = 80 + k * 100;
        cairo_rectangle(cr, x - 30, 230, 60, 50);
        Brush::blob(cr, Rgb::hex(0xE8D8B0), 2);
        // The roof's base at y 232 overlaps the wall's top at 230, so no gap shows, and it
        // overhangs the wall by 10 on both sides.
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
    // Binary mode keeps the line ends as they are in the text, and an older file is replaced. A
    // file that cannot be opened leaves the stream failed, so the check below throws.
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
    // Neighbouring regions are 2 pixels apart: the first page ends at x 480 and the text window
    // starts at 482. The table drives both the painting and the XML, so a region moved here moves
    // in both, but its size must still suit the fixed coordinates of its drawing code.
    const Region regions[] = {{"story-page01", 0, 0, 480, 360},    {"story-page02", 0, 362, 480, 360},
                              {"text-window", 482, 0, 480, 320},   {"text01", 482, 322, 420, 134},
                              {"text02", 482, 458, 420, 134},      {"next-button01", 482, 594, 120, 56},
                              {"next-button02", 604, 594, 120, 56}};
    Picture atlas(1024, 1024);
    {
        // The context lives in this inner block, so it is gone before the atlas is written out.
        Draw cr(atlas);
        for (const Region& r : regions) {
            cairo_save(cr);
            // The clip is set in atlas coordinates before the shift to the region's corner. It
            // cuts off paint that would spill into a neighbour, and the restore at the end lifts
            // it; without that the clips of separate regions would intersect to nothing.
            cairo_rectangle(cr, r.x, r.y, r.w, r.h);
            cairo_clip(cr);
            cairo_translate(cr, r.x, r.y);
            std::string n = r.name;
            if (n == "story-page01" || n == "story-page02") {
                scene(cr, n == "story-page02");
            } else if (n == "text-window") {
                Brush::roundRectPath(cr, 6, 6, 468, 308, 20);
                cairo_set_source_rgba(cr, 0.04, 0.05, 0.1, 0.88);
                // Keeps the path for the stroke. The inset of 6 leaves room for the 5 wide frame,
                // which reaches 2.5 outside the path.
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
                // Shown at (340, 680), it ends 12 short of the text window's frame on the right.
                bool down = n == "next-button02";
                // The pressed button sits 4 lower, at y 7 to 53 instead of 3 to 49, and its
                // caption moves by the same 4. Both states fit the region's height of 56.
                Brush::roundRectPath(cr, 3, down ? 7 : 3, 114, 46, 14);
                Brush::blob(cr, down ? Rgb::hex(0x2A7A2A) : Rgb::hex(0x40A040), 3);
                Brush::text(cr, "つぎへ ▶", 60, down ? 30 : 26, 22, {1, 1, 1}, {0, 0, 0}, 0);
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

// The tutorial's field, 620 by 990, drawn in game-layer units from (-70, -92): the practice
// meadow, the wooden fence along the defence line at y 550 and the village ground below it.
Picture tutorialField() {
    // The last two arguments put the origin at pixel (70, 92), so the drawing below covers x -70
    // to 550 and y -92 to 898.
    Picture p(620, 990, 70, 92);
    Draw cr(p);
    Brush::verticalGradient(cr, -70, -92, 620, 650, Rgb{0.36, 0.6, 0.28}, Rgb{0.47, 0.72, 0.32});
    for (int i = 0; i < 13; ++i) {
        cairo_rectangle(cr, -70, -92 + i * 50, 620, 25);
        cairo_set_source_rgba(cr, 1, 1, 0.8, 0.035);
        cairo_fill(cr);
    }
    // Grass, flowers and pebbles draw from this one generator in turn. An extra draw in an earlier
    // loop therefore shifts the later ones.
    std::mt19937 rnd(17);
    std::uniform_real_distribution<double> ux(-70, 550), uy(-92, 540), u(0, 1);
    // The trodden ground where the scarecrows are set up.
    for (auto [x, y] : {std::pair{150.0, 400.0}, {400.0, 380.0}, {80.0, 560.0}}) {
        Brush::ellipsePath(cr, x, y + 30, 58, 20);
        cairo_set_source_rgba(cr, 0.55, 0.42, 0.26, 0.35);
        cairo_fill(cr);
    }
    for (int i = 0; i < 380; ++i) {
        // A tuft is three blades from one root, leaning by half their height. With s = 6 the tips
        // lie at x - 3, x and x + 3, 6 above the root.
        double x = ux(rnd), y = uy(rnd), s = 4 + 5 * u(rnd);
        Rgb c{0.22, 0.45 + 0.15 * u(rnd), 0.18};
        for (int k = -1; k <= 1; ++k) Brush::line(cr, x, y, x + k * s * 0.5, y - s, 1.4, c);
    }
    for (int i = 0; i < 40; ++i) {
        double x = ux(rnd), y = uy(rnd);
        Rgb c = (i % 3 == 0) ? Rgb{1, 1, 1} : (i % 3 == 1) ? Rgb{1, 0.85, 0.2} : Rgb{0.95, 0.5, 0.7};
        // Five petals at steps of 1.256, about a fifth of a full turn, and then the centre is
        // painted over their inner edges.
        for (int k = 0; k < 5; ++k)
            Brush::disc(cr, x + std::cos(k * 1.256) * 2.2, y + std::sin(k * 1.256) * 2.2, 1.6, c);
        Brush::disc(cr, x, y, 1.2, {1, 0.8, 0.1});
    }
    // The village ground behind the fence, and its huts at the bottom.
    Brush::verticalGradient(cr, -70, 556, 620, 342, Rgb{0.62, 0.5, 0.32}, Rgb{0.5, 0.4, 0.26});
    for (int i = 0; i < 160; ++i)
        Brush::disc(cr, -70 + 620 * u(rnd), 566 + 330 * u(rnd), 1 + 1.5 * u(rnd), {0.42, 0.33, 0.2}, 0.6);
    // The huts stand on y 898, the picture's lower edge, and leave the middle open between x 140
    // and 340.
    for (double x : {-20.0, 90.0, 390.0, 500.0}) {
        cairo_move_to(cr, x - 50, 898);
        cairo_line_to(cr, x, 820);
        cairo_line_to(cr, x + 50, 898);
        cairo_close_path(cr);
        Brush::blob(cr, {0.72, 0.28, 0.18}, 2);
    }
    // The wooden fence on the defence line: posts and two rails.
    for (double y : {538.0, 552.0}) {
        Brush::roundRectPath(cr, -70, y, 620, 6, 3);
        Brush::blob(cr, {0.58, 0.4, 0.22}, 1.5);
    }
    for (int i = 0; i < 16; ++i) {
        // Posts run from x -60 to 540, inside the field's edges. They are painted after the rails
        // and span y 526 to 562, so they cross in front of both.
        double x = -60 + i * 40;
        Brush::roundRectPath(cr, x - 5, 526, 10, 36, 3);
        Brush::blob(cr, {0.5, 0.33, 0.18}, 1.5);
    }
    // The practice ground's sign, whole on the screen at its top-left, above the tutorial's panel.
    Brush::roundRectPath(cr, 14, 10, 120, 44, 6);
    Brush::blob(cr, {0.66, 0.47, 0.26}, 2);
    Brush::text(cr, "訓練場", 74, 32, 24, {1, 1, 0.9}, Rgb::hex(0x4A2A10), 4);
    return p;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> StandInPictures::write(const std::string& dir) {
    std::filesystem::create_directories(dir);
    loading().writePng(dir + "/loading.png");
    logo().writePng(dir + "/logo.png");
    credits().writePng(dir + "/credits.png");
    story(dir);
    tutorialField().writePng(dir + "/tutorialField.png");
    // Reached when the files above have been written without an exception. The story gives two
    // items, one for the picture and one for its XML.
    return {{"picture.LoadingImage", dir + "/loading.png"}, {"picture.SplashLogoImage", dir + "/logo.png"},
            {"picture.CreditsImage", dir + "/credits.png"}, {"picture.StoryI", dir + "/story.png"},
            {"picture.StoryX", dir + "/story.xml"},         {"picture.StageTutorialField", dir + "/tutorialField.png"}};
}

}  // namespace assetgen
