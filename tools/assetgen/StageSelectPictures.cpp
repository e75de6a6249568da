/*
 * Paints the pictures of the stage select screen with cairo and writes them as PNG files. Rows,
 * stars, digits and small marks share one sheet: a table of regions gives each its cell and
 * painter, and the same table produces the XML atlas, so the two agree on positions. The remaining
 * pictures are painted whole, one file apiece. The entry point creates the folder, writes the
 * sheet and atlas, then the single pictures, and returns the item names paired with their files.
 */
#include "StageSelectPictures.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "AssetSetWriter.h"
#include "Brush.h"
#include "Picture.h"

namespace assetgen {

namespace {

// The row faces: a dark face that white digits stand out on, a light plate for the title and,
// on the stage rows, a light plate for the black target-time digits.
struct Face {
    // The face runs as a vertical gradient from top to bottom; rim colours its outline.
    Rgb top, bottom, rim;
};
const Face kNormal{Rgb::hex(0x5E8A34), Rgb::hex(0x35561D), Rgb::hex(0x1E3210)};
const Face kTutorial{Rgb::hex(0x3F78B8), Rgb::hex(0x22497E), Rgb::hex(0x122A4C)};
const Face kExtra{Rgb::hex(0x9A3E78), Rgb::hex(0x5E1E48), Rgb::hex(0x35102A)};
const Face kLeaderboard{Rgb::hex(0x3A4250), Rgb::hex(0x1E232C), Rgb::hex(0x0C0F14)};
const Rgb kPlate = Rgb::hex(0xFFF4D6);
const Rgb kInk = Rgb::hex(0x4A2A10);
const Rgb kGold = Rgb::hex(0xFFC83A);

void face(cairo_t* cr, double w, double h, const Face& f, bool down) {
    // A pressed face is drawn smaller and darker: a row 360 wide gets a face of 354 instead of
    // 358, so it seems to sink while its cell keeps its size.
    const double inset = down ? 3 : 1;
    Brush::roundRectPath(cr, inset, inset, w - 2 * inset, h - 2 * inset, 14);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    const Rgb top = down ? f.top.darker(0.25) : f.top;
    const Rgb bottom = down ? f.bottom.darker(0.25) : f.bottom;
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    Brush::fillPath(cr, g, f.rim, 2.5);
    // The pale sheen over the upper part belongs to the raised look, so a pressed face goes
    // without it.
    if (!down) {
        Brush::roundRectPath(cr, 8, 4, w - 16, h * 0.3, 10);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
        cairo_fill(cr);
    }
}

void plate(cairo_t* cr, double x, double y, double w, double h, bool down) {
    Brush::roundRectPath(cr, x, y, w, h, 8);
    Brush::blob(cr, down ? kPlate.darker(0.12) : kPlate, 1.5);
}

// A stage row: the star well at the left, the title plate, the target time and the best time.
void stageButton(cairo_t* cr, const Face& f, bool down, bool times) {
    face(cr, 360, 86, f, down);
    // The well spans 72 by 78, which leaves room for a star cell of 56 by 50.
    Brush::roundRectPath(cr, 10, 4, 72, 78, 10);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.22);
    cairo_fill(cr);
    // The title plate is 230 by 36 here and on the endless rows; just its left edge differs, 120
    // here and 56 there.
    plate(cr, 120, 6, 230, 36, down);
    // Tutorial rows stop here and carry neither the target plate nor the BEST label.
    if (!times) return;
    plate(cr, 90, 46, 92, 22, down);
    // The label and the unit stand at opposite ends of the plate, from x = 95 and x = 164, which
    // keeps the middle clear for the digits. The best time below is spaced the same way, between
    // 232 and 330.
    Brush::textLeft(cr, "目標", 95, 57, 12, kInk, kInk, 0);
    Brush::textLeft(cr, "秒", 164, 57, 12, kInk, kInk, 0);
    Brush::textLeft(cr, "BEST", 232, 59, 13, Rgb::hex(0xE8F0D0), {0, 0, 0}, 0);
    Brush::textLeft(cr, "秒", 330, 60, 13, Rgb::hex(0xE8F0D0), {0, 0, 0}, 0);
}

void endlessButton(cairo_t* cr, bool down) {
    face(cr, 288, 86, kExtra, down);
    plate(cr, 56, 6, 230, 36, down);
}

void leaderboardButton(cairo_t* cr, bool down) {
    // All shapes hang from top, so a pressed button moves its trophy and caption down two pixels
    // together. The centre 38 is half the cell's width of 76.
    face(cr, 76, 86, kLeaderboard, down);
    // A trophy.
    const double cx = 38, top = down ? 16 : 14;
    cairo_move_to(cr, cx - 18, top);
    cairo_line_to(cr, cx + 18, top);
    cairo_curve_to(cr, cx + 18, top + 26, cx + 8, top + 32, cx, top + 32);
    cairo_curve_to(cr, cx - 8, top + 32, cx - 18, top + 26, cx - 18, top);
    cairo_close_path(cr);
    Brush::blob(cr, kGold, 2);
    cairo_rectangle(cr, cx - 4, top + 32, 8, 8);
    Brush::blob(cr, kGold.darker(0.2), 1.5);
    cairo_rectangle(cr, cx - 13, top + 40, 26, 6);
    Brush::blob(cr, kGold.darker(0.2), 1.5);
    Brush::text(cr, "RANK", cx, top + 58, 13, {1, 1, 1}, {0, 0, 0}, 0);
}

void star(cairo_t* cr, const Rgb& c, bool lit) {
    // The outer radius of 24 round (28, 27) keeps the star inside its cell of 56 by 50.
    Brush::starPath(cr, 28, 27, 24, 11, 5);
    if (lit) {
        Brush::fillPath(cr, Brush::litGradient(20, 16, 28, 27, 26, c, 0.55, 0.25), c.darker(0.55), 2.5);
    } else {
        // The unlit star is a dark translucent hollow with a grey edge and ignores the colour
        // passed in. The fill has to preserve the path, or the stroke after it would have nothing
        // to draw.
        cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
        cairo_fill_preserve(cr);
        Brush::color(cr, Rgb::hex(0x9A9A9A));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
}

void noticeIcon(cairo_t* cr) {
    // The white disc shows 2.5 pixels beyond the red one and forms the ring round the mark.
    Brush::disc(cr, 16, 16, 15, {1, 1, 1});
    Brush::disc(cr, 16, 16, 12.5, Rgb::hex(0xE02A20));
    Brush::text(cr, "!", 16, 16, 20, {1, 1, 1}, {1, 1, 1}, 0);
}

void digit(cairo_t* cr, int d, double w, double h, double size, const Rgb& fill, const Rgb& outline, double stroke) {
    // The digit is centred in its cell, so digits of different widths still line up when cells are
    // set side by side.
    Brush::text(cr, std::to_string(d), w / 2, h / 2, size, fill, outline, stroke);
}

// One cell of the sheet: its atlas name, its rectangle in sheet pixels, and a painter that draws
// with (0, 0) at the cell's own top-left corner.
struct Region {
    std::string name;
    int x, y, w, h;
    std::function<void(cairo_t*)> paint;
};

std::vector<Region> partsRegions() {
    const Rgb white{1, 1, 1}, black{0, 0, 0};
    // The cells are packed by hand in rows starting at y = 0, 88 and 176, and the sizes here must
    // match those written into the painters. The scrollbar is 120 high and reaches down past the
    // second row's top, so that row has to end before x = 1010.
    std::vector<Region> r = {
        {"button-normal-up", 0, 0, 360, 86, [](cairo_t* cr) { stageButton(cr, kNormal, false, true); }},
        {"button-normal-down", 362, 0, 360, 86, [](cairo_t* cr) { stageButton(cr, kNormal, true, true); }},
        {"button-googlePlay-up", 724, 0, 76, 86, [](cairo_t* cr) { leaderboardButton(cr, false); }},
        {"button-googlePlay-down", 802, 0, 76, 86, [](cairo_t* cr) { leaderboardButton(cr, true); }},
        {"star-none", 880, 0, 56, 50, [](cairo_t* cr) { star(cr, {}, false); }},
        {"star-silver", 938, 0, 56, 50, [](cairo_t* cr) { star(cr, Rgb::hex(0xD8DEE6), true); }},
        {"scrollbar", 1010, 0, 8, 120,
         [](cairo_t* cr) {
             // The radius is half the width, which makes both ends full half circles.
             Brush::roundRectPath(cr, 0, 0, 8, 120, 4);
             cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
             cairo_fill(cr);
         }},
        {"button-tutorial-up", 0, 88, 360, 86, [](cairo_t* cr) { stageButton(cr, kTutorial, false, false); }},
        {"button-tutorial-down", 362, 88, 360, 86, [](cairo_t* cr) { stageButton(cr, kTutorial, true, false); }},
        {"star-gold", 724, 88, 56, 50, [](cairo_t* cr) { star(cr, kGold, true); }},
        {"notice-icon", 782, 88, 32, 32, noticeIcon},
        {"clear-message", 830, 88, 64, 20,
         [](cairo_t* cr) { Brush::text(cr, "CLEAR", 32, 10, 16, kGold, Rgb::hex(0x3A2200), 3); }},
        {"killCount-text", 830, 110, 64, 22,
         [](cairo_t* cr) { Brush::textLeft(cr, "KILLS", 2, 13, 15, kGold, Rgb::hex(0x3A2200), 3); }},
        {"number-white-big-empty", 900, 88, 24, 26,
         [](cairo_t* cr) {
             Brush::text(cr, "--", 12, 13, 22, {1, 1, 1}, {0, 0, 0}, 3);
         }},
        {"number-white-extra", 944, 88, 36, 26,
         [](cairo_t* cr) { Brush::text(cr, "EX", 18, 13, 21, kGold, Rgb::hex(0x3A0020), 3); }},
        {"button-extra-up", 0, 176, 288, 86, [](cairo_t* cr) { endlessButton(cr, false); }},
        {"button-extra-down", 290, 176, 288, 86, [](cairo_t* cr) { endlessButton(cr, true); }},
    };
    for (int d = 0; d < 10; ++d) {
        // Suffixes count from 1 while digits count from 0: digit 0 is "0001" and digit 9 is
        // "0010", padded to four places.
        const std::string n = std::to_string(d + 1);
        const std::string pad = std::string(4 - n.size(), '0') + n;
        // The painters run after this function has returned, so they capture the digit and the
        // colours by value. Big digits step by 18 with a width of 16; the last one ends at 580 +
        // 162 + 16 = 758.
        r.push_back({"number-white-big" + pad, 580 + 18 * d, 176, 16, 26,
                     [d, white, black](cairo_t* cr) { digit(cr, d, 16, 26, 24, white, black, 3); }});
        r.push_back({"number-black" + pad, 580 + 12 * d, 206, 11, 18,
                     [d, black](cairo_t* cr) { digit(cr, d, 11, 18, 16, black, black, 0); }});
        // This strip starts at 712, clear of the black digits, which end at 580 + 108 + 11 = 699.
        // The red digits use the same columns 24 pixels lower.
        r.push_back({"number-white" + pad, 712 + 13 * d, 206, 12, 20,
                     [d, white, black](cairo_t* cr) { digit(cr, d, 12, 20, 17, white, black, 2); }});
        r.push_back({"number-red" + pad, 712 + 13 * d, 230, 12, 20,
                     [d, black](cairo_t* cr) { digit(cr, d, 12, 20, 17, Rgb::hex(0xE8322B), black, 2); }});
    }
    return r;
}

void writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // A failed open also leaves the stream in a failed state, so this one test covers it too.
    if (!out) throw std::runtime_error("cannot write " + path);
}

// The parts sheet leaves everything from y = 294 down free: the game draws its title cells there.
void parts(const std::string& dir) {
    const auto regions = partsRegions();
    Picture sheet(1024, 294);
    {
        Draw cr(sheet);
        for (const Region& r : regions) {
            // A region outside the sheet is a mistake in the table, hence a logic error. Just the
            // outer edges are tested; keeping cells apart is up to the table's numbers.
            if (r.y + r.h > 294 || r.x + r.w > 1024)
                throw std::logic_error("a stage select part leaves its sheet: " + r.name);
            // The clip is set in sheet coordinates before the origin moves to the cell, and cuts
            // off whatever a painter draws beyond its cell. Clips can only shrink, so without the
            // restore the next cell would be cut by this one as well.
            cairo_save(cr);
            cairo_rectangle(cr, r.x, r.y, r.w, r.h);
            cairo_clip(cr);
            cairo_translate(cr, r.x, r.y);
            r.paint(cr);
            cairo_restore(cr);
        }
    }
    sheet.writePng(dir + "/StageButtonPartsI.png");
    // The atlas names its picture by file name alone, so it must stay the name the sheet was just
    // saved under. The gold star, for example, is listed with x 724, y 88, width 56 and height 50.
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas imagePath=\"StageButtonPartsI.png\">\n";
    for (const Region& r : regions)
        xml += "  <SubTexture name=\"" + AssetSetWriter::xmlEscape(r.name) + "\" x=\"" + std::to_string(r.x) +
               "\" y=\"" + std::to_string(r.y) + "\" width=\"" + std::to_string(r.w) + "\" height=\"" +
               std::to_string(r.h) + "\"/>\n";
    xml += "</TextureAtlas>\n";
    // The list in write repeats this file name and the sheet's, so a change has to be made in both
    // places.
    writeText(dir + "/StageSelectButtonAtlus.xml", xml);
}

void band(cairo_t* cr, double w, double h, bool top) {
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    // The outer edge of the screen gets the denser 0.92 and the inner edge 0.55: the header fades
    // downwards, the footer upwards.
    cairo_pattern_add_color_stop_rgba(g, 0, 0.10, 0.16, 0.07, top ? 0.92 : 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.10, 0.16, 0.07, top ? 0.55 : 0.92);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // A row of sprouts along the inner edge.
    for (double x = 20; x < w; x += 40) {
        const double y = top ? h - 14 : 14;
        Brush::ellipsePath(cr, x - 5, y, 6, 3);
        Brush::ellipsePath(cr, x + 5, y, 6, 3);
        cairo_set_source_rgba(cr, 0.45, 0.75, 0.3, 0.7);
        cairo_fill(cr);
    }
    // The line is 4 thick and centred 2 pixels from the edge, so its whole thickness lies inside
    // the picture.
    Brush::line(cr, 0, top ? h - 2 : 2, w, top ? h - 2 : 2, 4, Rgb::hex(0xC8A050));
}

Picture header() {
    Picture p(480, 150);
    Draw cr(p);
    band(cr, 480, 150, true);
    Brush::text(cr, "STAGE SELECT", 240, 66, 30, Rgb::hex(0xFFE060), Rgb::hex(0x4A2A10), 6);
    Brush::text(cr, "ステージをえらんでください", 240, 118, 17, {1, 1, 1}, {0, 0, 0}, 3);
    return p;
}

Picture footer() {
    Picture p(480, 125);
    Draw cr(p);
    band(cr, 480, 125, false);
    return p;
}

// The rim round the list pane, open in the middle.
Picture frame() {
    Picture p(412, 516);
    Draw cr(p);
    // Half of the 4-pixel stroke falls outside the path, so an inset of 2 puts the rim's outer
    // side exactly on the picture's border: 2 + 408 + 2 = 412.
    Brush::roundRectPath(cr, 2, 2, 408, 512, 12);
    cairo_set_line_width(cr, 4);
    Brush::color(cr, Rgb::hex(0xC8A050));
    cairo_stroke(cr);
    return p;
}

Picture smallButton(const std::string& label, const std::string& icon, const Rgb& c) {
    Picture p(100, 56);
    Draw cr(p);
    Brush::roundRectPath(cr, 2, 2, 96, 52, 14);
    Brush::fillPath(cr, Brush::litGradient(30, 8, 50, 28, 60, c, 0.4, 0.35), c.darker(0.6), 2.5);
    // The word "gear" selects a drawn cogwheel, an eight-pointed star with a darker hub; any other
    // icon string is printed as text.
    if (icon == "gear") {
        Brush::starPath(cr, 24, 28, 12, 8.5, 8);
        Brush::blob(cr, {1, 1, 1}, 1.5);
        Brush::disc(cr, 24, 28, 4, c.darker(0.3));
    } else {
        Brush::text(cr, icon, 24, 28, 20, {1, 1, 1}, c.darker(0.6), 3);
    }
    Brush::text(cr, label, 62, 28, 18, {1, 1, 1}, c.darker(0.6), 3);
    return p;
}

// Frame 1 normal, 2 pressed, 3 disabled.
Picture bigButton(const std::string& label, const std::string& icon, const Rgb& c, int look) {
    Picture p(190, 84);
    Draw cr(p);
    // A disabled button takes grey in place of its own colour, and the outlines follow since they
    // derive from the fill. The icon stays gold.
    const Rgb fill = look == 3 ? Rgb::hex(0x707070) : look == 2 ? c.darker(0.25) : c;
    // Pressing lowers the face by 3 pixels, and the icon and label move along because they are
    // placed from y. The face then ends at 5 + 78 = 83 of the 84 rows, so it could hardly sink
    // further.
    const double y = look == 2 ? 5 : 2;
    Brush::roundRectPath(cr, 2, y, 186, 78, 18);
    Brush::fillPath(cr, Brush::litGradient(50, 14, 95, 42, 120, fill, 0.4, 0.35), fill.darker(0.6), 3);
    Brush::text(cr, icon, 44, y + 38, 30, kGold, fill.darker(0.6), 4);
    Brush::text(cr, label, 118, y + 38, 26, {1, 1, 1}, fill.darker(0.6), 4);
    return p;
}

// A glow of the same 190 by 84 size as the big buttons, so it can lie over one without an offset.
Picture bright() {
    Picture p(190, 84);
    Draw cr(p);
    // Four outlines step inwards by 2 pixels while their opacity falls from 0.5 to 0.2. The
    // strokes are 3 wide, so neighbours overlap and the glow shows no gaps.
    for (int k = 0; k < 4; ++k) {
        Brush::roundRectPath(cr, 1 + k * 2, 1 + k * 2, 188 - k * 4, 82 - k * 4, 18);
        cairo_set_source_rgba(cr, 1, 0.9, 0.3, 0.5 - k * 0.1);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    return p;
}

Picture arrow(bool up) {
    Picture p(40, 22);
    Draw cr(p);
    // The tip lies at y = 2 for up and y = 20 for down, with the base on the other side, so the
    // two arrows mirror each other.
    cairo_move_to(cr, 20, up ? 2 : 20);
    cairo_line_to(cr, 38, up ? 20 : 2);
    cairo_line_to(cr, 2, up ? 20 : 2);
    cairo_close_path(cr);
    Brush::blob(cr, kGold, 2);
    return p;
}

Picture badge() {
    Picture p(40, 40);
    Draw cr(p);
    // The same ringed disc as the notice icon but larger and without a mark, its white ring 3
    // pixels wide.
    Brush::disc(cr, 20, 20, 19, {1, 1, 1});
    Brush::disc(cr, 20, 20, 16, Rgb::hex(0xE02A20));
    return p;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> StageSelectPictures::write(const std::string& dir) {
    // This comes first because the writers below open files inside the folder; a folder that
    // already exists is fine.
    std::filesystem::create_directories(dir);
    parts(dir);
    // The last argument of bigButton picks the look: 1 for the Up picture, 2 for Down, 3 for Off.
    std::vector<std::pair<std::string, Picture>> pictures = {
        {"StageSelectHeader", header()},
        {"StageSelectFooter", footer()},
        {"StageSelectPaneFrame", frame()},
        {"StageSelectBackButton", smallButton("もどる", "◀", Rgb::hex(0xB04A30))},
        {"StageSelectConfigButton", smallButton("設定", "gear", Rgb::hex(0x4A6A8A))},
        {"StageSelectPowerUp", bigButton("強化", "▲", Rgb::hex(0xC0601E), 1)},
        {"StageSelectPowerDown", bigButton("強化", "▲", Rgb::hex(0xC0601E), 2)},
        {"StageSelectPowerOff", bigButton("強化", "▲", Rgb::hex(0xC0601E), 3)},
        {"StageSelectChallengeUp", bigButton("挑戦", "★", Rgb::hex(0x2E7A9A), 1)},
        {"StageSelectChallengeDown", bigButton("挑戦", "★", Rgb::hex(0x2E7A9A), 2)},
        {"StageSelectChallengeOff", bigButton("挑戦", "★", Rgb::hex(0x2E7A9A), 3)},
        {"StageSelectBright", bright()},
        {"StageSelectArrowUp", arrow(true)},
        {"StageSelectArrowDown", arrow(false)},
        {"StageSelectNoticeBadge", badge()},
    };
    // The sheet and its atlas are listed by hand, since parts has already written them.
    std::vector<std::pair<std::string, std::string>> items = {
        {"picture.StageButtonPartsI", dir + "/StageButtonPartsI.png"},
        {"picture.StageSelectButtonAtlus", dir + "/StageSelectButtonAtlus.xml"}};
    for (const auto& [name, picture] : pictures) {
        // One name yields both file and item: "StageSelectBright" becomes StageSelectBright.png
        // and "picture.StageSelectBright", so renaming an entry changes the two together.
        const std::string file = dir + "/" + name + ".png";
        picture.writePng(file);
        items.push_back({"picture." + name, file});
    }
    return items;
}

}  // namespace assetgen
