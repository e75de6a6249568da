/*
 * Paints the pictures of the challenge list and returns them as pairs of item name and file path.
 * One table of regions drives both the parts sheet and its XML, so a part's rectangle is entered
 * once and used for painting and description alike. Row faces, digits and the scrollbar go onto
 * that sheet, while the header and the trophy button become pictures of their own.
 */
#include "ChallengeSelectPictures.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "AssetSetWriter.h"
#include "MenuKit.h"

namespace assetgen {

namespace {

// The faces of a row, 360 by 86: the badge well at the left, the number at x 88, the plate of
// the title cell from x 120, and the reward line under it.
struct Face {
    // The two ends of the vertical gradient, then the colour of the outline.
    Rgb top, bottom, rim;
};
const Face kNotYet{Rgb::hex(0x4A5666), Rgb::hex(0x2C3440), Rgb::hex(0x161B22)};
const Face kComplete{Rgb::hex(0xE8A020), Rgb::hex(0xB0680E), Rgb::hex(0x5A3000)};
const Face kPaid{Rgb::hex(0x4E7A44), Rgb::hex(0x2E4A28), Rgb::hex(0x182814)};

enum class Look { NotYet, Complete, CompleteDown, Paid };

void face(cairo_t* cr, Look look) {
    // Both complete looks share one set of colours; the pressed one is darkened further down.
    const Face& f = look == Look::NotYet ? kNotYet : look == Look::Paid ? kPaid : kComplete;
    const bool down = look == Look::CompleteDown;
    // The larger inset shrinks the pressed face from 358 by 84 to 354 by 80 within the same
    // region, so the two states can be swapped without moving the row.
    const double inset = down ? 3 : 1;
    Brush::roundRectPath(cr, inset, inset, 360 - 2 * inset, 86 - 2 * inset, 14);
    // The gradient covers the full 86 units whatever the inset. fillPath releases it.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 86);
    const Rgb top = down ? f.top.darker(0.25) : f.top, bottom = down ? f.bottom.darker(0.25) : f.bottom;
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    Brush::fillPath(cr, g, f.rim, 2.5);
    // The plate the title cell stands on, and the reward's caption and coin.
    Brush::roundRectPath(cr, 120, 4, 232, 56, 8);
    Brush::blob(cr, down ? MenuKit::kPlate.darker(0.12) : MenuKit::kPlate, 1.5);
    Brush::textLeft(cr, "報酬", 126, 70, 13, {1, 1, 1}, {0, 0, 0}, 2.5);
    Brush::shadedEllipse(cr, 232, 70, 9, 9, MenuKit::kGold, 1);
    // The badge: a lock, a ribbon to claim, a check mark.
    Brush::roundRectPath(cr, 10, 8, 70, 70, 12);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
    cairo_fill(cr);
    // Pressing moves the symbol down by 2, while its dark well stays in place.
    const double cx = 45, cy = 43 + (down ? 2 : 0);
    if (look == Look::NotYet) {
        cairo_new_sub_path(cr);
        // With y pointing down, going backwards from 0 to pi passes over the top, which gives the
        // shackle. The body is drawn afterwards from the height where the arc ends and covers
        // those ends.
        cairo_arc_negative(cr, cx, cy - 6, 12, 0, M_PI);
        cairo_set_line_width(cr, 5);
        Brush::color(cr, Rgb::hex(0x9AA4B0));
        cairo_stroke(cr);
        cairo_rectangle(cr, cx - 16, cy - 6, 32, 24);
        Brush::blob(cr, Rgb::hex(0x9AA4B0), 2);
    } else if (look == Look::Paid) {
        cairo_move_to(cr, cx - 18, cy);
        cairo_line_to(cr, cx - 5, cy + 14);
        cairo_line_to(cr, cx + 20, cy - 16);
        cairo_set_line_width(cr, 8);
        Brush::color(cr, Rgb::hex(0xD8F0C0));
        cairo_stroke(cr);
        Brush::text(cr, "済", cx + 18, cy + 20, 14, {1, 1, 1}, {0, 0, 0}, 2);
    } else {
        // The star sits 6 above the centre to leave room for the caption under it.
        Brush::starPath(cr, cx, cy - 6, 22, 10, 5);
        Brush::blob(cr, Rgb::hex(0xFFF2A0), 2);
        Brush::text(cr, "受取", cx, cy + 24, 15, {1, 1, 1}, Rgb::hex(0x5A3000), 3);
    }
}

void digit(cairo_t* cr, int d, double w, double h, double size, const Rgb& fill, const Rgb& outline, double stroke) {
    Brush::text(cr, std::to_string(d), w / 2, h / 2, size, fill, outline, stroke);
}

// Name and rectangle of a part on the sheet. The painter works in local coordinates, with (0, 0)
// at the part's upper left corner.
struct Region {
    std::string name;
    int x, y, w, h;
    std::function<void(cairo_t*)> paint;
};

// Positions are set by hand and nothing checks for overlap, so a new or larger part needs free
// space of its own. The digits start at y 176, below the second row of buttons, which ends at 88 +
// 86 = 174.
std::vector<Region> partsRegions() {
    const Rgb white{1, 1, 1}, black{0, 0, 0};
    std::vector<Region> r = {
        {"button-notYet", 0, 0, 360, 86, [](cairo_t* cr) { face(cr, Look::NotYet); }},
        {"button-complete-up", 362, 0, 360, 86, [](cairo_t* cr) { face(cr, Look::Complete); }},
        {"button-complete-down", 0, 88, 360, 86, [](cairo_t* cr) { face(cr, Look::CompleteDown); }},
        {"button-paid", 362, 88, 360, 86, [](cairo_t* cr) { face(cr, Look::Paid); }},
        {"scrollbar", 1010, 0, 8, 120,
         [](cairo_t* cr) {
             Brush::roundRectPath(cr, 0, 0, 8, 120, 4);
             cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
             cairo_fill(cr);
         }},
    };
    for (int d = 0; d < 10; ++d) {
        // Names count from 1, not from the digit shown: digit 0 is stored as 0001 and digit 9 as
        // 0010.
        const std::string n = std::to_string(d + 1);
        const std::string pad = std::string(4 - n.size(), '0') + n;
        // The painters run after this function has returned, so they capture the digit and the
        // colours by value.
        r.push_back({"number-white-big" + pad, 18 * d, 176, 16, 26,
                     [d, white, black](cairo_t* cr) { digit(cr, d, 16, 26, 24, white, black, 3); }});
        // Digits 12 wide stand 13 apart. The last yellow one covers 307 to 319, clear of the white
        // row that starts at 330.
        r.push_back({"number-yellow" + pad, 190 + 13 * d, 176, 12, 20,
                     [d, black](cairo_t* cr) { digit(cr, d, 12, 20, 17, Rgb::hex(0xFFD840), black, 2); }});
        r.push_back({"number-red" + pad, 190 + 13 * d, 200, 12, 20, [d](cairo_t* cr) {
                         digit(cr, d, 12, 20, 17, Rgb::hex(0xE8322B), {1, 1, 1}, 2);
                     }});
        r.push_back({"number-white" + pad, 330 + 13 * d, 176, 12, 20,
                     [d, white, black](cairo_t* cr) { digit(cr, d, 12, 20, 17, white, black, 2); }});
    }
    return r;
}

void writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + path);
}

// The parts sheet leaves everything from y = 294 down free: the game draws its title cells there.
void parts(const std::string& dir) {
    const auto regions = partsRegions();
    Picture sheet(1024, 294);
    {
        // The inner block ends the drawing object's life before the sheet is written to disk.
        Draw cr(sheet);
        for (const Region& r : regions) {
            // Stops on a part that reaches over the edge, which would otherwise be cut off in the
            // picture while the XML still gave its full size.
            if (r.y + r.h > 294 || r.x + r.w > 1024)
                throw std::logic_error("a challenge list part leaves its sheet: " + r.name);
            cairo_save(cr);
            cairo_rectangle(cr, r.x, r.y, r.w, r.h);
            // A clip can only be narrowed, so each part is wrapped in save and restore; otherwise
            // the second part would be confined to the first one's rectangle. The clip also keeps
            // text and outlines out of neighbouring parts.
            cairo_clip(cr);
            cairo_translate(cr, r.x, r.y);
            r.paint(cr);
            cairo_restore(cr);
        }
    }
    sheet.writePng(dir + "/ChallengeButtonPartsI.png");
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas imagePath=\"ChallengeButtonPartsI.png\">\n";
    // Uses the same list as the painting loop, in sheet coordinates.
    for (const Region& r : regions)
        xml += "  <SubTexture name=\"" + AssetSetWriter::xmlEscape(r.name) + "\" x=\"" + std::to_string(r.x) +
               "\" y=\"" + std::to_string(r.y) + "\" width=\"" + std::to_string(r.w) + "\" height=\"" +
               std::to_string(r.h) + "\"/>\n";
    xml += "</TextureAtlas>\n";
    writeText(dir + "/ChallengeSelectButtonAtlus.xml", xml);
}

Picture trophyButton() {
    Picture p(100, 56);
    Draw cr(p);
    const Rgb c = Rgb::hex(0x3A4250);
    Brush::roundRectPath(cr, 2, 2, 96, 52, 14);
    Brush::fillPath(cr, Brush::litGradient(30, 8, 50, 28, 60, c, 0.4, 0.35), c.darker(0.6), 2.5);
    const double cx = 50, top = 10;
    cairo_move_to(cr, cx - 15, top);
    cairo_line_to(cr, cx + 15, top);
    // The two curves mirror each other around cx and meet at the bottom of the cup, 25 below its
    // rim.
    cairo_curve_to(cr, cx + 15, top + 20, cx + 7, top + 25, cx, top + 25);
    cairo_curve_to(cr, cx - 7, top + 25, cx - 15, top + 20, cx - 15, top);
    cairo_close_path(cr);
    Brush::blob(cr, MenuKit::kGold, 2);
    // The stem covers y 35 to 41 and the foot 41 to 46, so cup, stem and foot touch without a gap.
    cairo_rectangle(cr, cx - 3, top + 25, 6, 6);
    Brush::blob(cr, MenuKit::kGold.darker(0.2), 1.5);
    cairo_rectangle(cr, cx - 11, top + 31, 22, 5);
    Brush::blob(cr, MenuKit::kGold.darker(0.2), 1.5);
    return p;
}

}  // namespace

// Creates the folder first, since the file streams do not. The first two entries repeat the file
// names used in parts, so a name changed there must be changed here too.
std::vector<std::pair<std::string, std::string>> ChallengeSelectPictures::write(const std::string& dir) {
    std::filesystem::create_directories(dir);
    parts(dir);
    std::vector<std::pair<std::string, std::string>> items = {
        {"picture.ChallengeButtonPartsI", dir + "/ChallengeButtonPartsI.png"},
        {"picture.ChallengeSelectButtonAtlus", dir + "/ChallengeSelectButtonAtlus.xml"},
        MenuKit::item(dir, "ChallengeHeader", MenuKit::header("チャレンジ", "目標を達成して報酬を受け取ろう")),
        MenuKit::item(dir, "ChallengeTrophyButton", trophyButton()),
    };
    return items;
}

}  // namespace assetgen
