/*
 * Paints the pictures of the title screen and the two end cards from code and saves each as a PNG.
 * Small helpers draw one motif each, such as a house or a firework, at a given place and size; the
 * picture functions layer them from back to front, since later paint covers earlier. Positions
 * come from loop counters and fixed formulas, not from random numbers. MenuPictures::write has the
 * whole list painted in memory before it saves the first file.
 */
#include "MenuPictures.h"

#include <cmath>
#include <filesystem>

#include "Brush.h"
#include "Picture.h"
#include "art/Vegetables.h"

namespace assetgen {

namespace {

constexpr double kPi = M_PI;

// A house of the village: walls standing on baseY, a roof over them, a door and a window.
void house(cairo_t* cr, double x, double baseY, double w, double h, const Rgb& wall, const Rgb& roof) {
    // The roof comes after the walls, overlaps them by 2 pixels so that no gap shows, and
    // overhangs by 0.16 w on each side. With w 38 and h 30 its tip is 20.9 above the top of the
    // walls.
    cairo_rectangle(cr, x - w / 2, baseY - h, w, h);
    Brush::blob(cr, wall, 2);
    cairo_move_to(cr, x - w * 0.66, baseY - h + 2);
    cairo_line_to(cr, x, baseY - h - w * 0.55);
    cairo_line_to(cr, x + w * 0.66, baseY - h + 2);
    cairo_close_path(cr);
    Brush::blob(cr, roof, 2);
    cairo_rectangle(cr, x - w * 0.12, baseY - h * 0.55, w * 0.24, h * 0.55);
    Brush::blob(cr, wall.darker(0.45), 1.5);
    cairo_rectangle(cr, x + w * 0.2, baseY - h * 0.8, w * 0.18, w * 0.18);
    Brush::blob(cr, Rgb::hex(0xFFE9A0), 1.5);
}

// A band of hills: a wavy top edge at about y, filled down to the bottom of the picture.
void hills(cairo_t* cr, double w, double h, double y, double amplitude, double waves, double phase, const Rgb& c) {
    cairo_move_to(cr, 0, h);
    // The sine is sampled every 4 pixels and subtracted, as y grows downwards, so crests reach y -
    // amplitude. waves counts the periods across the width; phase shifts them, so that two bands
    // in one picture need not run parallel.
    for (double x = 0; x <= w; x += 4) cairo_line_to(cr, x, y - amplitude * std::sin(x / w * waves * 2 * kPi + phase));
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    Brush::color(cr, c);
    cairo_fill(cr);
}

void cloud(cairo_t* cr, double x, double y, double s, double alpha = 0.9) {
    // Each part is an x offset, a y offset and a radius in units of s: with s 30 the second disc
    // lies 27 to the right and 4.5 down, with radius 22.5.
    const double parts[][3] = {{0, 0, 1}, {0.9, 0.15, 0.75}, {-0.9, 0.2, 0.7}, {0.35, -0.45, 0.7}, {-0.4, -0.35, 0.6}};
    for (const auto& p : parts) Brush::disc(cr, x + p[0] * s, y + p[1] * s, p[2] * s, {1, 1, 1}, alpha);
}

// Ploughed ground with rows of sprouts.
void field(cairo_t* cr, double w, double top, double bottom, const Rgb& soil) {
    Brush::verticalGradient(cr, 0, top, w, bottom - top, soil.lighter(0.12), soil.darker(0.2));
    // Rows move apart and grow thicker with the distance from the top, which gives depth. With top
    // 480 the first row lies at 498, its line is 3.36 thick, and the next row follows 28.16 lower.
    for (double y = top + 18; y < bottom; y += 26 + (y - top) * 0.12) {
        Brush::line(cr, 0, y, w, y, 3 + (y - top) * 0.02, soil.darker(0.3), 0.6);
        // The start depends on the row, so that the sprouts of neighbouring rows do not stand in
        // columns: y 498 gives 846.6 mod 40 = 6.6.
        for (double x = std::fmod(y * 1.7, 40.0); x < w; x += 40) {
            const double leaf = 3 + (y - top) * 0.025;
            Brush::line(cr, x, y - 1, x, y - leaf * 1.6, 1.6, Rgb::hex(0x3C8A2A));
            Brush::ellipsePath(cr, x - leaf * 0.7, y - leaf * 1.6, leaf * 0.8, leaf * 0.4);
            Brush::ellipsePath(cr, x + leaf * 0.7, y - leaf * 1.6, leaf * 0.8, leaf * 0.4);
            Brush::color(cr, Rgb::hex(0x5CB840));
            cairo_fill(cr);
        }
    }
}

// The bomb every vegetable carries, its fuse lit.
void bomb(cairo_t* cr, double x, double y, double r) {
    Brush::shadedEllipse(cr, x, y, r, r, Rgb::hex(0x30343C), 1.5);
    Brush::line(cr, x + r * 0.5, y - r * 0.8, x + r * 0.9, y - r * 1.4, r * 0.22, Rgb::hex(0xB08850));
    Brush::starPath(cr, x + r * 0.95, y - r * 1.5, r * 0.55, r * 0.22, 6);
    Brush::color(cr, Rgb::hex(0xFFD040));
    cairo_fill(cr);
}

void sun(cairo_t* cr, double x, double y, double r, const Rgb& c) {
    // Four faint discs, the largest first at 2.12 r, add up towards the middle and form the halo;
    // the solid disc goes over them.
    for (int k = 4; k >= 1; --k) Brush::disc(cr, x, y, r * (1 + k * 0.28), c.lighter(0.3), 0.12);
    Brush::disc(cr, x, y, r, c);
}

// A gear wheel of n teeth around (cx, cy).
void gearWheel(cairo_t* cr, double cx, double cy, double r, int teeth, const Rgb& c) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = 2 * kPi * i / (teeth * 4);
        // Four points make a tooth: two on the rim, then two in the gap at 0.78 r. Eight teeth
        // give 32 points, 11.25 degrees apart.
        const double rr = (i % 4 == 0 || i % 4 == 1) ? r : r * 0.78;
        if (i == 0)
            cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
        else
            cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
    Brush::blob(cr, c, 2);
    Brush::disc(cr, cx, cy, r * 0.34, c.darker(0.5));
}

// A villager cheering with both arms up.
void villager(cairo_t* cr, double x, double y, double s, const Rgb& coat) {
    // y is the ground line and s the scale. The arms come first, so that the coat lies over their
    // lower ends; at s 1.4 the hands are 61.6 above y.
    Brush::line(cr, x - 6 * s, y - 20 * s, x - 16 * s, y - 44 * s, 5 * s, coat.darker(0.2));
    Brush::line(cr, x + 6 * s, y - 20 * s, x + 16 * s, y - 44 * s, 5 * s, coat.darker(0.2));
    cairo_move_to(cr, x - 13 * s, y);
    cairo_line_to(cr, x, y - 30 * s);
    cairo_line_to(cr, x + 13 * s, y);
    cairo_close_path(cr);
    Brush::blob(cr, coat, 1.5);
    Brush::disc(cr, x, y - 36 * s, 9 * s, Rgb::hex(0xF4C8A0));
    Brush::ellipsePath(cr, x, y - 43 * s, 11 * s, 4 * s);
    Brush::blob(cr, Rgb::hex(0xD8B060), 1);
}

// A firework: rays of small stars from the centre.
void firework(cairo_t* cr, double x, double y, double r, const Rgb& c) {
    for (int i = 0; i < 14; ++i) {
        // The rays start away from the centre and leave it open. With r 60 a ray runs from 18 to
        // 51 and its dot sits at 60; the ray's width and the dot's size do not scale with r.
        const double a = 2 * kPi * i / 14;
        Brush::line(cr, x + std::cos(a) * r * 0.3, y + std::sin(a) * r * 0.3, x + std::cos(a) * r * 0.85,
                    y + std::sin(a) * r * 0.85, 2.5, c, 0.85);
        Brush::disc(cr, x + std::cos(a) * r, y + std::sin(a) * r, 3.5, c.lighter(0.4));
    }
}

// ---- the title

// 600 by 800; the 480-wide screen is its middle (x 60 to 540), the rest fills wider windows.
Picture titleBackground() {
    Picture p(600, 800);
    Draw cr(p);
    Brush::verticalGradient(cr, 0, 0, 600, 480, Rgb::hex(0x4FA8EC), Rgb::hex(0xD8F2FF));
    sun(cr, 470, 130, 46, Rgb::hex(0xFFE27A));
    cloud(cr, 140, 90, 30);
    cloud(cr, 390, 250, 24, 0.8);
    cloud(cr, 560, 60, 26);
    hills(cr, 600, 800, 400, 22, 1.5, 0.4, Rgb::hex(0x8CCB7A));
    // The near hills' edge swings between 441 and 469. The houses, with their feet at 458 and 454,
    // are painted after it so that they stand on the slope, and the field then covers what lies
    // below 480.
    hills(cr, 600, 800, 455, 14, 2.2, 1.9, Rgb::hex(0x62AE4E));
    // The village on the hill, the one the vegetables march on.
    const double xs[] = {215, 262, 318, 372, 420};
    const double hs[] = {30, 38, 46, 36, 30};
    for (int k = 0; k < 5; ++k)
        house(cr, xs[k], 458 - (k % 2) * 4, 38, hs[k], Rgb::hex(0xF0E2C0),
              k % 2 ? Rgb::hex(0x3A6AB8) : Rgb::hex(0xC0402A));
    field(cr, 600, 480, 800, Rgb::hex(0x9A6A3C));
    // The march across the field, each with its bomb.
    const char* kinds[] = {"tomato", "pumpkin", "onion", "pepper", "nasu", "bean", "tomato"};
    // The bound 7 must match the length of kinds. Figures stand 74 apart from x 80 to 524,
    // alternating in height and tilt; each bomb is drawn after its carrier, so that it lies in
    // front.
    for (int k = 0; k < 7; ++k) {
        const double x = 80 + k * 74, y = 650 + (k % 2) * 12;
        Vegetables::drawFigure(cr, kinds[k], x, y, 1.05, (k % 2 ? 0.08 : -0.08));
        bomb(cr, x + 22, y - 26, 9);
    }
    return p;
}

// 460 by 240: the game's name on a wooden sign with a sprout on top.
Picture titleLogo() {
    Picture p(460, 240);
    Draw cr(p);
    // The stem is drawn before the board, which starts at y 66 and covers its foot at 74.
    Brush::line(cr, 230, 74, 230, 26, 9, Rgb::hex(0x3C8A2A));
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, 230 + side * 30, 28);
        cairo_rotate(cr, side * 0.45);
        Brush::ellipsePath(cr, 0, 0, 34, 15);
        Brush::blob(cr, Rgb::hex(0x5CB840), 3);
        cairo_restore(cr);
    }
    Brush::roundRectPath(cr, 8, 66, 444, 164, 26);
    Brush::fillPath(cr, Brush::litGradient(120, 80, 230, 150, 300, Rgb::hex(0xB8844C), 0.3, 0.35), Rgb::hex(0x5A3418),
                    5);
    for (double y : {108.0, 150.0, 192.0}) Brush::line(cr, 24, y, 436, y, 2, Rgb::hex(0x8A5A30), 0.7);
    for (double x : {30.0, 430.0})
        for (double y : {86.0, 210.0}) Brush::disc(cr, x, y, 5, Rgb::hex(0x5A3418));
    // The name is drawn twice: with a wide cream outline first, then with a narrow dark one. What
    // shows is a dark edge with a cream rim around it; in the other order the cream would cover
    // the dark.
    Brush::text(cr, "Sproutfall", 230, 134, 80, Rgb::hex(0xF2382B), Rgb::hex(0xFFF4D8), 12);
    Brush::text(cr, "Sproutfall", 230, 134, 80, Rgb::hex(0xF2382B), Rgb::hex(0x5A1A10), 5);
    Brush::text(cr, "スプラウトフォール", 230, 200, 30, {1, 1, 1}, Rgb::hex(0x3A2010), 6);
    return p;
}

// 320 by 84: the start button.
Picture titleTapToStart() {
    Picture p(320, 84);
    Draw cr(p);
    // The shadow is the button's own shape moved 2 right and 4 down. The text is centred on the
    // face at (158, 39), not on the picture, whose middle is (160, 42).
    Brush::roundRectPath(cr, 6, 8, 308, 70, 35);
    Brush::color(cr, {0, 0, 0}, 0.25);
    cairo_fill(cr);
    Brush::roundRectPath(cr, 4, 4, 308, 70, 35);
    Brush::fillPath(cr, Brush::litGradient(100, 10, 160, 40, 220, Rgb::hex(0x3CA83C), 0.4, 0.3), Rgb::hex(0xFFFFFF), 4);
    Brush::text(cr, "TAP TO START", 158, 39, 36, {1, 1, 1}, Rgb::hex(0x1A5A1A), 6);
    return p;
}

// 92 by 92: the options button, a gear over its name.
Picture titleConfigButton() {
    Picture p(92, 92);
    Draw cr(p);
    Brush::shadedEllipse(cr, 46, 46, 43, 43, Rgb::hex(0xF0E2C0), 3);
    // The gear sits 8 above the disc's centre to leave the lower part to the label.
    gearWheel(cr, 46, 38, 22, 8, Rgb::hex(0x6A7A8A));
    Brush::text(cr, "オプション", 46, 73, 14, Rgb::hex(0x3A2A1A), {1, 1, 1}, 0);
    return p;
}

// 200 by 72: a link badge with an icon, a name and its reading.
Picture linkBadge(const Rgb& fill, const std::string& name, const std::string& reading, bool moon) {
    Picture p(200, 72);
    Draw cr(p);
    Brush::roundRectPath(cr, 3, 3, 194, 66, 14);
    Brush::fillPath(cr, Brush::litGradient(40, 5, 100, 36, 160, fill, 0.35, 0.35), {1, 1, 1}, 3);
    if (moon) {
        // The second disc, in the badge's own colour, covers part of the first and leaves a
        // crescent, so it has to come after it.
        Brush::disc(cr, 36, 36, 20, Rgb::hex(0xFFE27A));
        Brush::disc(cr, 46, 29, 17, fill);
    } else {
        // A quill: the vane and its shaft.
        cairo_move_to(cr, 22, 58);
        cairo_curve_to(cr, 26, 30, 44, 14, 56, 10);
        cairo_curve_to(cr, 50, 30, 40, 48, 22, 58);
        cairo_close_path(cr);
        Brush::blob(cr, {1, 1, 1}, 1.5);
        Brush::line(cr, 18, 64, 52, 14, 2, Rgb::hex(0x404040));
    }
    Brush::text(cr, name, 124, 28, 26, {1, 1, 1}, fill.darker(0.6), 4);
    Brush::text(cr, reading, 124, 54, 14, Rgb::hex(0xFFF0C0), fill.darker(0.6), 0);
    return p;
}

// ---- the end cards (600 by 800, the screen their middle, like the title)

Picture endCardBackground() {
    Picture p(600, 800);
    Draw cr(p);
    // The hills painted later have their edge between 464 and 496, so they hide the lower part of
    // the sun, which is centred at 470.
    Brush::verticalGradient(cr, 0, 0, 600, 500, Rgb::hex(0x4A3A8A), Rgb::hex(0xFFB060));
    sun(cr, 300, 470, 86, Rgb::hex(0xFFD060));
    firework(cr, 150, 150, 60, Rgb::hex(0xFFE060));
    firework(cr, 450, 110, 48, Rgb::hex(0xFF80A0));
    firework(cr, 520, 300, 36, Rgb::hex(0x80E0FF));
    hills(cr, 600, 800, 480, 16, 1.8, 0.7, Rgb::hex(0x5A8A3A));
    for (int k = 0; k < 6; ++k)
        house(cr, 120 + k * 72, 500 - (k % 2) * 6, 44, 40 + (k % 3) * 6, Rgb::hex(0xF0DCB0),
              k % 2 ? Rgb::hex(0x3A5AA0) : Rgb::hex(0xB8402A));
    field(cr, 600, 510, 800, Rgb::hex(0x8A5A30));
    const uint32_t coats[] = {0x3A6AC8, 0xC84A3A, 0x4AA04A, 0xC89A2A, 0x8A4AB8};
    // The spacing of 85 puts the five villagers between x 130 and 470, inside the middle 480
    // pixels. The bound must match the length of coats.
    for (int k = 0; k < 5; ++k) villager(cr, 130 + k * 85, 760 - (k % 2) * 14, 1.4, Rgb::hex(coats[k]));
    return p;
}

Picture endlessBackground() {
    Picture p(600, 800);
    Draw cr(p);
    Brush::verticalGradient(cr, 0, 0, 600, 520, Rgb::hex(0x0A1030), Rgb::hex(0x34487A));
    for (int k = 0; k < 60; ++k) {
        // fmod scatters the stars: k 10 gives 973 mod 600 = 373 and 537 mod 420 = 117. Size and
        // brightness repeat in cycles of 3 and 4, so neighbours differ.
        const double x = std::fmod(k * 97.3, 600.0), y = std::fmod(k * 53.7, 420.0);
        Brush::disc(cr, x, y, 1 + (k % 3) * 0.7, {1, 1, 0.9}, 0.5 + (k % 4) * 0.12);
    }
    Brush::disc(cr, 440, 130, 52, Rgb::hex(0xFFF4C8));
    // A dark disc laid over the bright one cuts the moon to a crescent.
    Brush::disc(cr, 462, 116, 46, Rgb::hex(0x101a40));
    hills(cr, 600, 800, 500, 18, 1.4, 2.0, Rgb::hex(0x20402A));
    field(cr, 600, 520, 800, Rgb::hex(0x4A3420));
    // The fallen of a thousand: a heap of vegetables on the field.
    const char* kinds[] = {"pumpkin", "tomato", "onion", "nasu", "pepper", "bean", "tomato", "paprika", "onion"};
    // Angles of 1.6 and -1.4 are close to a quarter turn, so the figures lie on their sides in
    // turn. Three heights, 700, 674 and 648, pile them up.
    for (int k = 0; k < 9; ++k)
        Vegetables::drawFigure(cr, kinds[k], 90 + k * 52 + (k % 2) * 10, 700 - (k % 3) * 26, 1.0, (k % 2 ? 1.6 : -1.4),
                               "dead");
    return p;
}

// 460 by 150: a ribbon with two lines.
Picture banner(const Rgb& ribbon, const std::string& big, double bigSize, const std::string& small,
               const Rgb& smallFill) {
    Picture p(460, 150);
    Draw cr(p);
    for (int side = -1; side <= 1; side += 2) {
        // side mirrors one tail: for -1 it runs from x 10 to 80 with its notch at 36, for 1 from
        // 450 to 380 with the notch at 424. The plate, from 50 to 410, is drawn afterwards and
        // overlaps the inner ends.
        const double x = side < 0 ? 10 : 450;
        cairo_move_to(cr, x, 44);
        cairo_line_to(cr, x + side * -70, 44);
        cairo_line_to(cr, x + side * -70, 140);
        cairo_line_to(cr, x, 140);
        cairo_line_to(cr, x + side * -26, 92);
        cairo_close_path(cr);
        Brush::blob(cr, ribbon.darker(0.3), 3);
    }
    Brush::roundRectPath(cr, 50, 14, 360, 108, 12);
    Brush::fillPath(cr, Brush::litGradient(150, 20, 230, 68, 260, ribbon, 0.35, 0.3), ribbon.darker(0.55), 4);
    // The size is not fitted to the plate here, so the caller picks one that suits the length of
    // the text: 33 for CONGRATULATIONS! and 52 for 1000 KILLS!.
    Brush::text(cr, big, 230, 54, bigSize, {1, 1, 1}, ribbon.darker(0.6), 6);
    Brush::text(cr, small, 230, 100, 26, smallFill, ribbon.darker(0.6), 5);
    return p;
}

// 440 by 150: two lines on a dark window.
Picture message(const std::string& first, const std::string& second) {
    Picture p(440, 150);
    Draw cr(p);
    Brush::roundRectPath(cr, 4, 4, 432, 142, 22);
    cairo_set_source_rgba(cr, 0.05, 0.05, 0.12, 0.72);
    // The path is kept so that the rim follows the same outline as the fill.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    Brush::color(cr, Rgb::hex(0xF0D080));
    cairo_stroke(cr);
    Brush::text(cr, first, 220, 52, 30, Rgb::hex(0xFFE880), {0, 0, 0}, 4);
    Brush::text(cr, second, 220, 104, 24, {1, 1, 1}, {0, 0, 0}, 3);
    return p;
}

// 400 by 46: shown once a tap counts.
Picture tapHint() {
    Picture p(400, 46);
    Draw cr(p);
    Brush::roundRectPath(cr, 2, 2, 396, 42, 21);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
    cairo_fill(cr);
    Brush::text(cr, "画面をタップしてください", 200, 23, 24, {1, 1, 1}, {0, 0, 0}, 0);
    return p;
}

// 64 by 64: a sparkle, centred.
Picture sparkle() {
    Picture p(64, 64);
    Draw cr(p);
    Brush::starPath(cr, 32, 32, 30, 12, 5, -kPi / 2);
    Brush::fillPath(cr, Brush::litGradient(24, 22, 32, 32, 30, Rgb::hex(0xFFD830), 0.5, 0.2), Rgb::hex(0xB07810), 2);
    return p;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> MenuPictures::write(const std::string& dir) {
    std::filesystem::create_directories(dir);
    const std::vector<std::pair<std::string, Picture>> pictures = {
        {"TitleBackground", titleBackground()},
        {"TitleLogo", titleLogo()},
        {"TitleTapToStart", titleTapToStart()},
        {"TitleConfigButton", titleConfigButton()},
        {"TitleMireluneLogo", linkBadge(Rgb::hex(0x6A3AA8), "Mirelune", "ミレルーン", true)},
        {"TitleQuillmarkLogo", linkBadge(Rgb::hex(0x1A7A7A), "Quillmark", "クイルマーク", false)},
        {"EndCardBackground", endCardBackground()},
        {"EndCardBanner", banner(Rgb::hex(0xD8302A), "CONGRATULATIONS!", 33, "全ステージクリア！", Rgb::hex(0xFFE060))},
        {"EndCardMessage", message("村に平和が戻った！", "遊んでくれてありがとう")},
        {"EndCard2Background", endlessBackground()},
        {"EndCard2Banner",
         banner(Rgb::hex(0x2A5AC8), "1000 KILLS!", 52, "エンドレス 1000体撃破！", Rgb::hex(0xFFE060))},
        {"EndCard2Message", message("伝説のスナイパー誕生！", "まだまだ記録をのばそう")},
        {"EndCardTapHint", tapHint()},
        {"EndCardSparkle", sparkle()},
    };
    std::vector<std::pair<std::string, std::string>> items;
    for (const auto& [name, picture] : pictures) {
        // The name serves for both the file and, behind the prefix, the item, in the same form
        // that MenuKit::item gives them.
        const std::string file = dir + "/" + name + ".png";
        picture.writePng(file);
        items.push_back({"picture." + name, file});
    }
    return items;
}

}  // namespace assetgen
