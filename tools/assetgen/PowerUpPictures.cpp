/*
 * Draws the upgrade screen's pictures from plain shapes, one helper to a kind of picture, with the
 * header and the buy and unlock buttons taken from MenuKit. write first gathers the named pictures
 * in memory, the single ones from a table and then those that come in three looks, and afterwards
 * passes each to MenuKit::item and returns the results in the same order. The helpers share
 * nothing but the colours above them, and each draws on a canvas of its own, so their coordinates
 * are pixels from that canvas's top-left corner.
 */
#include "PowerUpPictures.h"

#include <cmath>
#include <filesystem>

#include "MenuKit.h"
#include "art/Vegetables.h"

namespace assetgen {

namespace {

constexpr double kPi = M_PI;
const Rgb kBuy = Rgb::hex(0xC0601E);
const Rgb kUnlock = Rgb::hex(0x2E8A4A);
const Rgb kPlace = Rgb::hex(0x3A7AB8);

// A tab 206 by 56: 1 another tab, 2 pressed, 3 the tab shown (lit gold).
Picture tab(const std::string& label, int look) {
    Picture p(206, 56);
    Draw cr(p);
    // Looks 1 and 2 differ in the fill alone, the pressed tab being darker; look 3 also turns the
    // label from pale green to white. Outline and label edge are derived from the fill, so a
    // changed fill carries them along.
    const Rgb fill = look == 3 ? Rgb::hex(0xE8A020) : look == 2 ? Rgb::hex(0x3A4A30) : Rgb::hex(0x4A5E3A);
    Brush::roundRectPath(cr, 2, 2, 202, 52, 16);
    Brush::fillPath(cr, Brush::litGradient(60, 10, 103, 28, 120, fill, 0.35, 0.3), fill.darker(0.6), 2.5);
    Brush::text(cr, label, 103, 28, 24, look == 3 ? Rgb::hex(0xFFFFFF) : Rgb::hex(0xD8E0C8), fill.darker(0.65), 3.5);
    return p;
}

Picture rowPanel() {
    Picture p(440, 80);
    Draw cr(p);
    Brush::roundRectPath(cr, 2, 2, 436, 76, 12);
    Brush::blob(cr, MenuKit::kPlate, 2);
    return p;
}

// The icon and name of an upgrade, 110 by 72.
Picture rowTitle(const std::string& label, const std::string& icon) {
    // The icon is centred on (55, 26) and the label sits at y 60, so an icon should end above the
    // text; the lowest one, the crosshair, reaches y 50.
    Picture p(110, 72);
    Draw cr(p);
    const Rgb ink = MenuKit::kInk;
    const double cx = 55, cy = 26;
    if (icon == "penetration") {
        // A bullet through two targets.
        Brush::disc(cr, cx - 14, cy, 12, Rgb::hex(0xE04A3A));
        Brush::disc(cr, cx + 14, cy, 12, Rgb::hex(0xE04A3A));
        Brush::line(cr, cx - 38, cy, cx + 38, cy, 4, ink);
        cairo_move_to(cr, cx + 44, cy);
        cairo_line_to(cr, cx + 34, cy - 6);
        cairo_line_to(cr, cx + 34, cy + 6);
        cairo_close_path(cr);
        Brush::blob(cr, ink, 1);
    } else if (icon == "targetting") {
        // cairo_arc first draws a line from the current point, if there is one, to the start of
        // the arc; a new sub-path rules that out.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, 18, 0, 2 * kPi);
        cairo_set_line_width(cr, 3.5);
        Brush::color(cr, Rgb::hex(0xC83020));
        cairo_stroke(cr);
        // Four ticks, a quarter turn apart, run from 8 to 24 out of the centre. They cross the
        // ring at 18 and leave the middle open.
        for (int k = 0; k < 4; ++k) {
            const double a = k * kPi / 2;
            Brush::line(cr, cx + std::cos(a) * 8, cy + std::sin(a) * 8, cx + std::cos(a) * 24, cy + std::sin(a) * 24, 3,
                        Rgb::hex(0xC83020));
        }
    } else if (icon == "grenade") {
        Brush::shadedEllipse(cr, cx, cy + 2, 16, 18, Rgb::hex(0x4A6A30), 2);
        cairo_rectangle(cr, cx - 6, cy - 22, 12, 8);
        Brush::blob(cr, Rgb::hex(0x707070), 1.5);
    } else if (icon == "range") {
        // An arrow in flight.
        Brush::line(cr, cx - 34, cy + 10, cx + 30, cy - 8, 3.5, Rgb::hex(0x7A4A20));
        cairo_move_to(cr, cx + 38, cy - 10);
        cairo_line_to(cr, cx + 24, cy - 14);
        cairo_line_to(cr, cx + 28, cy - 2);
        cairo_close_path(cr);
        Brush::blob(cr, Rgb::hex(0x606060), 1);
    } else if (icon == "trigger") {
        // Three equal strokes at y 14, 26 and 38, evenly spaced around the icon's centre line.
        for (int k = 0; k < 3; ++k) Brush::line(cr, cx - 30, cy - 12 + k * 12, cx + 30, cy - 12 + k * 12, 3, ink);
    } else {
        // This last branch serves "power" and also any icon name not listed above, so a new icon
        // needs its own case or it shows as a star.
        Brush::starPath(cr, cx, cy, 22, 9, 8);
        Brush::blob(cr, Rgb::hex(0xFFC83A), 2);
    }
    Brush::text(cr, label, cx, 60, 20, ink, ink, 0);
    return p;
}

Picture levelLabel() {
    Picture p(40, 30);
    Draw cr(p);
    Brush::textLeft(cr, "Lv.", 2, 17, 20, MenuKit::kInk, MenuKit::kInk, 0);
    return p;
}

Picture coin(int size) {
    Picture p(size, size);
    Draw cr(p);
    // Everything scales with the size: at 26 the centre is 13, the disc's radius 11 and the
    // character's size 13, with a margin of 2 left around the disc.
    const double r = size / 2.0;
    Brush::shadedEllipse(cr, r, r, r - 2, r - 2, MenuKit::kGold, 1.5);
    Brush::text(cr, "貨", r, r, size * 0.5, Rgb::hex(0x7A4A00), Rgb::hex(0x7A4A00), 0);
    return p;
}

Picture maxIcon() {
    Picture p(62, 30);
    Draw cr(p);
    Brush::roundRectPath(cr, 1, 1, 60, 28, 10);
    Brush::blob(cr, Rgb::hex(0xE03020), 1.5);
    Brush::text(cr, "MAX", 31, 15, 18, {1, 1, 1}, Rgb::hex(0x600000), 2);
    return p;
}

Picture darken(int w, int h) {
    Picture p(w, h);
    Draw cr(p);
    // Starts at 0 rather than at the 2 that rowPanel uses, so the shade also covers the panel's
    // outline; the corner radius of 12 is the same.
    Brush::roundRectPath(cr, 0, 0, w, h, 12);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
    cairo_fill(cr);
    return p;
}

// The place button of a free post, 74 by 74: 1 normal, 2 pressed, 3 too dear.
Picture place(int look) {
    Picture p(74, 74);
    Draw cr(p);
    const Rgb fill = look == 3 ? Rgb::hex(0x707070) : look == 2 ? kPlace.darker(0.25) : kPlace;
    // The pressed look moves down by 2, and both labels are placed from y so that they move with
    // it: the plus goes from 26 to 28 and the word from 54 to 56. The lower edge then lies at 72,
    // still inside the 74.
    const double y = look == 2 ? 4 : 2;
    Brush::roundRectPath(cr, 2, y, 70, 68, 14);
    Brush::fillPath(cr, Brush::litGradient(24, 14, 37, 37, 50, fill, 0.4, 0.35), fill.darker(0.6), 2.5);
    Brush::text(cr, "+", 37, y + 24, 34, {1, 1, 1}, fill.darker(0.6), 3);
    Brush::text(cr, "配置", 37, y + 52, 16, {1, 1, 1}, fill.darker(0.6), 2.5);
    return p;
}

// A villager with a crossbow on a post, drawn around (x, baseY).
void postWithVillager(cairo_t* cr, double x, double baseY) {
    cairo_rectangle(cr, x - 30, baseY - 22, 60, 22);
    Brush::blob(cr, Rgb::hex(0x8A5A30), 2);
    // With baseY 104 the post fills y 82 to 104 and the head y 44 to 68. The body's tip at 66
    // overlaps the head by 2, which leaves no gap between them, and the crossbow comes last so
    // that it lies over the body.
    Brush::disc(cr, x, baseY - 48, 12, Rgb::hex(0xF4C8A0));
    cairo_move_to(cr, x - 16, baseY - 22);
    cairo_line_to(cr, x, baseY - 38);
    cairo_line_to(cr, x + 16, baseY - 22);
    cairo_close_path(cr);
    Brush::blob(cr, Rgb::hex(0x3A6AB0), 1.5);
    Brush::line(cr, x - 20, baseY - 36, x + 22, baseY - 44, 3, Rgb::hex(0x5A3A20));
}

// Frame 1 of the picture clip: the four posts on the village wall, a villager on each (the free
// ones lie under their place buttons).
Picture villagerArt() {
    Picture p(440, 130);
    Draw cr(p);
    Brush::roundRectPath(cr, 0, 0, 440, 130, 14);
    Brush::verticalGradient(cr, 0, 0, 440, 130, Rgb::hex(0x9AC8E8), Rgb::hex(0x6A9A50));
    cairo_rectangle(cr, 0, 100, 440, 30);
    Brush::color(cr, Rgb::hex(0x8A7A60));
    cairo_fill(cr);
    // The 440 pixels split into four slots of 110 with a post in the middle of each, hence 55,
    // 165, 275 and 385. A base of 104 sinks the posts 4 pixels into the wall, whose top is at 100,
    // so the wall must be drawn first.
    for (double x : {55.0, 165.0, 275.0, 385.0}) postWithVillager(cr, x, 104);
    return p;
}

// Frame 2: the player with the rifle, facing the crowd.
Picture playerArt() {
    Picture p(440, 130);
    Draw cr(p);
    Brush::verticalGradient(cr, 0, 0, 440, 130, Rgb::hex(0x9AC8E8), Rgb::hex(0x6A9A50));
    const double x = 120, base = 118;
    cairo_move_to(cr, x - 22, base);
    cairo_line_to(cr, x, base - 50);
    cairo_line_to(cr, x + 22, base);
    cairo_close_path(cr);
    Brush::blob(cr, Rgb::hex(0x6A4A2A), 2);
    // The head spans y 40 to 72 and hides the body's tip at 68; the hat is centred at 44 and drawn
    // afterwards, so it covers the top of the head.
    Brush::disc(cr, x, base - 62, 16, Rgb::hex(0xF4C8A0));
    Brush::ellipsePath(cr, x, base - 74, 20, 7);
    Brush::blob(cr, Rgb::hex(0xC8A050), 1.5);
    Brush::line(cr, x + 4, base - 40, x + 70, base - 62, 6, Rgb::hex(0x3A2A1A));
    const char* kinds[] = {"tomato", "onion", "pepper"};
    // The figures stand at x 270, 330 and 390. The odd one in the middle is raised by 14, to y 72
    // against 86, which breaks up the row.
    for (int k = 0; k < 3; ++k) Vegetables::drawFigure(cr, kinds[k], 270 + k * 60, 86 - (k % 2) * 14, 0.7);
    return p;
}

Picture costPanel() {
    Picture p(300, 40);
    Draw cr(p);
    Brush::roundRectPath(cr, 2, 2, 296, 36, 12);
    cairo_set_source_rgba(cr, 0.05, 0.09, 0.05, 0.8);
    cairo_fill(cr);
    // The label starts at the left and the rest of the panel stays bare.
    Brush::textLeft(cr, "配置費用", 14, 20, 18, {1, 1, 1}, {0, 0, 0}, 0);
    return p;
}

Picture literPanel() {
    Picture p(300, 60);
    Draw cr(p);
    Brush::roundRectPath(cr, 2, 2, 296, 56, 16);
    cairo_set_source_rgba(cr, 0.05, 0.09, 0.05, 0.85);
    // cairo_fill would clear the path; preserving it lets the stroke below reuse the same outline.
    // Half of the stroke's width of 3 falls outside the path, which the inset of 2 leaves room
    // for.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    Brush::color(cr, Rgb::hex(0xC8A050));
    cairo_stroke(cr);
    Brush::textLeft(cr, "所持貨幣", 14, 30, 18, MenuKit::kGold, {0, 0, 0}, 0);
    return p;
}

// Nothing is drawn, so the picture is fully transparent and only its size matters. The sizes write
// asks for, 140 by 56 and 74 by 74, equal those of the buy and place buttons.
Picture tapArea(int w, int h) { return Picture(w, h); }

// The grenade beside the grenade dialogs' text.
Picture grenadeExplain() {
    Picture p(130, 130);
    Draw cr(p);
    Brush::disc(cr, 65, 65, 62, Rgb::hex(0xFFF4D6));
    Brush::shadedEllipse(cr, 62, 74, 34, 38, Rgb::hex(0x4A6A30), 2.5);
    // Bands at y 60, 74 and 88 run from x 30 to 94, close to the body's edges at 28 and 96, and
    // are drawn after the body so that they show on it.
    for (int k = -1; k <= 1; ++k) Brush::line(cr, 30, 74 + k * 14, 94, 74 + k * 14, 2, Rgb::hex(0x2A4A1A), 0.7);
    cairo_rectangle(cr, 50, 26, 24, 16);
    Brush::blob(cr, Rgb::hex(0x808080), 2);
    Brush::line(cr, 74, 32, 96, 22, 3, Rgb::hex(0x808080));
    Brush::starPath(cr, 100, 20, 12, 5, 6);
    Brush::blob(cr, Rgb::hex(0xFFD040), 1.5);
    return p;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> PowerUpPictures::write(const std::string& dir) {
    std::filesystem::create_directories(dir);
    std::vector<std::pair<std::string, Picture>> pictures = {
        {"PowerUpHeader", MenuKit::header("強化", "貨幣で自分と村人を強くしよう")},
        {"PowerUpRowPanel", rowPanel()},
        {"PowerUpRowPenetration", rowTitle("貫通", "penetration")},
        {"PowerUpRowTargetting", rowTitle("瞄準", "targetting")},
        {"PowerUpRowGrenade", rowTitle("手榴弾", "grenade")},
        {"PowerUpRowRange", rowTitle("射程", "range")},
        {"PowerUpRowTrigger", rowTitle("連射", "trigger")},
        {"PowerUpRowPower", rowTitle("威力", "power")},
        {"PowerUpLevelLabel", levelLabel()},
        {"PowerUpCoin", coin(26)},
        {"PowerUpMaxIcon", maxIcon()},
        {"PowerUpDarkenRow", darken(280, 80)},
        {"PowerUpDarkenRows", darken(440, 250)},
        {"PowerUpTapArea", tapArea(140, 56)},
        {"PowerUpSlotTapArea", tapArea(74, 74)},
        {"PowerUpVillagerArt", villagerArt()},
        {"PowerUpPlayerArt", playerArt()},
        {"PowerUpPlaceCostPanel", costPanel()},
        {"PowerUpLiterPanel", literPanel()},
        {"GrenadeExplainPicture", grenadeExplain()},
    };
    // Adds the looks under names ending in 1 to 3, such as PowerUpTabPlayer3. The number's meaning
    // depends on the helper: 3 is the shown tab for tab but the greyed button for place.
    for (int look = 1; look <= 3; ++look) {
        const std::string n = std::to_string(look);
        pictures.push_back({"PowerUpTabPlayer" + n, tab("プレイヤー", look)});
        pictures.push_back({"PowerUpTabVillager" + n, tab("村人", look)});
        pictures.push_back({"PowerUpBuy" + n, MenuKit::button(140, 56, "強化", kBuy, 24, look)});
        pictures.push_back({"PowerUpUnlock" + n, MenuKit::button(140, 56, "解放", kUnlock, 24, look)});
        pictures.push_back({"PowerUpPlace" + n, place(look)});
    }
    std::vector<std::pair<std::string, std::string>> items;
    for (const auto& [name, picture] : pictures) items.push_back(MenuKit::item(dir, name, picture));
    return items;
}

}  // namespace assetgen
