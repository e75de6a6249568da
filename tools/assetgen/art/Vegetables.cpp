/*
 * Keeps the proportions and colours of each vegetable kind and paints bodies, faces and small
 * complete figures from them. The spec lookup comes first, and the drawing code scales nearly
 * everything by the radius it supplies. Body and face come out as separate pictures, so a face can
 * change over an unchanged body, while drawFigure puts a body and eyes straight onto a caller's
 * canvas. One shared routine shapes the body for both uses. A new kind needs an entry in the
 * lookup and, unless a plain ball will do, a branch in that routine.
 */
#include "Vegetables.h"

#include <cmath>
#include <stdexcept>

namespace assetgen {

// Fields that a branch leaves out keep the values a fresh VegetableSpec has: bamboo and boss set
// no bombR, and only nasu sets faceX. An unknown name throws, so a misspelt kind cannot yield a
// half-filled spec.
VegetableSpec Vegetables::spec(const std::string& kind) {
    VegetableSpec s;
    s.kind = kind;
    if (kind == "tomato") {
        // The factors rx and ry multiply r: here the half-width is 24 * 1.06 = 25.4 and the
        // half-height 24 * 0.94 = 22.6.
        s.r = 24, s.bombR = 14, s.rx = 1.06, s.ry = 0.94;
        s.skin = Rgb::hex(0xE8322B), s.accent = Rgb::hex(0x3C9A2E), s.juice = Rgb::hex(0xC8201C);
        s.faceY = 0.05;
    } else if (kind == "pumpkin") {
        s.r = 30, s.bombR = 15, s.rx = 1.12, s.ry = 0.9;
        s.skin = Rgb::hex(0xF08A1C), s.accent = Rgb::hex(0x6B4A22), s.juice = Rgb::hex(0xE07810);
        s.faceY = 0.08;
    } else if (kind == "pepper") {
        s.r = 26, s.bombR = 14, s.rx = 0.92, s.ry = 1.0;
        s.skin = Rgb::hex(0x2F9E3A), s.accent = Rgb::hex(0x1E5E22), s.juice = Rgb::hex(0x48B030);
        s.faceY = 0.05;
    } else if (kind == "paprika") {
        s.r = 30, s.bombR = 19, s.rx = 0.92, s.ry = 1.0;
        s.skin = Rgb::hex(0xF6C21C), s.accent = Rgb::hex(0x3C8A2A), s.juice = Rgb::hex(0xF0B010);
        s.faceY = 0.05;
    } else if (kind == "onion") {
        s.r = 26, s.bombR = 14, s.rx = 1.0, s.ry = 1.0;
        s.skin = Rgb::hex(0xC590C8), s.accent = Rgb::hex(0x8A6A3A), s.juice = Rgb::hex(0xE8D8EC);
        s.faceY = 0.12;
    } else if (kind == "bean") {
        s.r = 28, s.bombR = 14, s.rx = 1.3, s.ry = 0.62;
        s.skin = Rgb::hex(0x86C440), s.accent = Rgb::hex(0x4E8A20), s.juice = Rgb::hex(0x9AD050);
        s.faceY = 0.0;
    } else if (kind == "miniBean") {
        s.r = 14, s.bombR = 10, s.rx = 1.0, s.ry = 1.0;
        s.skin = Rgb::hex(0x62B83A), s.accent = Rgb::hex(0x3A7A1E), s.juice = Rgb::hex(0x78C848);
        s.faceY = 0.0;
    } else if (kind == "nasu") {
        s.r = 24, s.bombR = 13, s.rx = 1.45, s.ry = 0.86;
        s.skin = Rgb::hex(0x5A2C8A), s.accent = Rgb::hex(0x2E7A2A), s.juice = Rgb::hex(0x6A3A9A);
        // The round front is on the right, so the face moves that way by 0.55 * 24 = 13.2 units.
        s.faceY = -0.05, s.faceX = 0.55;
    } else if (kind == "bamboo") {
        s.r = 30, s.rx = 1, s.ry = 1;
        s.skin = Rgb::hex(0x5FAE3A), s.accent = Rgb::hex(0x2F6A1E), s.juice = Rgb::hex(0xB8D870);
    } else if (kind == "boss") {
        s.r = 62, s.rx = 1, s.ry = 1;
        s.skin = Rgb::hex(0x9CCB3A), s.accent = Rgb::hex(0x5E8A1E), s.juice = Rgb::hex(0xA8D040);
    } else {
        throw std::runtime_error("no vegetable named " + kind);
    }
    return s;
}

void Vegetables::drawFigure(cairo_t* cr, const std::string& kind, double x, double y, double scale, double turn,
                            const std::string& mood) {
    VegetableSpec s = spec(kind);
    cairo_save(cr);
    // In this order the figure is scaled and turned about its own centre and then moved to (x, y);
    // translating last would turn and scale the position too.
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn);
    cairo_scale(cr, scale, scale);
    drawBody(cr, s, s.r, s.skin, s.accent);
    // Only eyes are added here; mouths are drawn in face.
    Brush::eyes(cr, s.faceX * s.r, -s.r * 0.05, s.r * 0.32, s.r * 0.17, mood);
    cairo_restore(cr);
}

// Paints round the origin in whatever transform the caller has set. Colours must come from the
// skin and accent arguments, not from s, because body passes darkened ones for corpses and burnt
// vegetables.
void Vegetables::drawBody(cairo_t* cr, const VegetableSpec& s, double r, const Rgb& skin, const Rgb& accent) {
    const std::string& k = s.kind;
    if (k == "tomato") {
        Brush::shadedEllipse(cr, 0, 0, r * s.rx, r * s.ry, skin);
        Brush::starPath(cr, 0, -r * 0.78, r * 0.5, r * 0.2, 5);
        Brush::blob(cr, accent, 1.5);
        Brush::line(cr, 0, -r * 0.8, r * 0.08, -r * 1.1, r * 0.12, accent.darker(0.2));
        Brush::shine(cr, -r * 0.42, -r * 0.35, r * 0.22, r * 0.14);
    } else if (k == "pumpkin") {
        // The ribs are listed from the outside in, so the lighter middle one is painted last and
        // overlaps the rest. The outer pair reaches 0.62 + 0.5 = 1.12 of r, the same as the
        // pumpkin's rx.
        const double xs[] = {-0.62, 0.62, -0.33, 0.33, 0};
        const double ws[] = {0.5, 0.5, 0.5, 0.5, 0.46};
        for (int i = 0; i < 5; ++i)
            Brush::shadedEllipse(cr, xs[i] * r, 0, ws[i] * r, r * s.ry, i == 4 ? skin.lighter(0.08) : skin, 1.8);
        Brush::roundRectPath(cr, -r * 0.1, -r * 1.12, r * 0.2, r * 0.3, r * 0.06);
        Brush::blob(cr, accent, 1.5);
        Brush::shine(cr, -r * 0.5, -r * 0.4, r * 0.16, r * 0.12, 0.4);
    } else if (k == "pepper" || k == "paprika") {
        // A bell with three lobes at the bottom.
        Brush::shadedEllipse(cr, -r * 0.45, r * 0.22, r * 0.45, r * 0.7, skin.darker(0.08));
        Brush::shadedEllipse(cr, r * 0.45, r * 0.22, r * 0.45, r * 0.7, skin.darker(0.08));
        // The middle lobe covers the inner halves of the darker side lobes and reaches slightly
        // lower, 0.97 of r against 0.92.
        Brush::shadedEllipse(cr, 0, r * 0.05, r * 0.62, r * 0.92, skin);
        Brush::ellipsePath(cr, 0, -r * 0.72, r * 0.42, r * 0.18);
        Brush::blob(cr, accent, 1.5);
        cairo_move_to(cr, 0, -r * 0.75);
        cairo_curve_to(cr, 0, -r * 1.05, r * 0.25, -r * 1.2, r * 0.35, -r * 1.15);
        cairo_set_line_width(cr, r * 0.16);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        Brush::color(cr, accent.darker(0.2));
        cairo_stroke(cr);
        Brush::shine(cr, -r * 0.28, -r * 0.25, r * 0.12, r * 0.3, 0.45);
    } else if (k == "onion") {
        // The outline runs from the tip down the right side to the base and back up the left with
        // mirrored points. Change both sides together to keep the bulb even.
        cairo_move_to(cr, 0, -r * 1.5);
        cairo_curve_to(cr, r * 0.25, -r * 1.0, r * 1.1, -r * 0.75, r * 1.0, r * 0.1);
        cairo_curve_to(cr, r * 0.95, r * 0.8, r * 0.4, r * 0.98, 0, r * 0.98);
        cairo_curve_to(cr, -r * 0.4, r * 0.98, -r * 0.95, r * 0.8, -r * 1.0, r * 0.1);
        cairo_curve_to(cr, -r * 1.1, -r * 0.75, -r * 0.25, -r * 1.0, 0, -r * 1.5);
        cairo_close_path(cr);
        Brush::fillPath(cr, Brush::litGradient(-r * 0.3, -r * 0.3, 0, 0, r * 1.2, skin, 0.5, 0.2, 0.6),
                        skin.darker(0.55), 2);
        // The layers of the bulb.
        for (double f : {-0.45, 0.0, 0.45}) {
            // The factor f sets the sideways bend of each line; at 0 it is a straight line down
            // the middle.
            cairo_move_to(cr, f * r * 0.5, -r * 1.3);
            cairo_curve_to(cr, f * r * 1.6, -r * 0.5, f * r * 1.6, r * 0.5, f * r * 0.6, r * 0.95);
            cairo_set_line_width(cr, 1.2);
            Brush::color(cr, skin.lighter(0.4), 0.8);
            cairo_stroke(cr);
        }
        Brush::line(cr, 0, -r * 1.45, r * 0.12, -r * 1.75, r * 0.14, accent);
        for (int i = -2; i <= 2; ++i) Brush::line(cr, i * r * 0.1, r * 0.95, i * r * 0.2, r * 1.15, 1.2, accent);
        Brush::shine(cr, -r * 0.45, -r * 0.3, r * 0.15, r * 0.25, 0.4);
    } else if (k == "bean") {
        // A pod with three beans showing through.
        Brush::roundRectPath(cr, -r * s.rx, -r * s.ry, 2 * r * s.rx, 2 * r * s.ry, r * s.ry);
        Brush::blob(cr, skin, 2);
        for (int i = -1; i <= 1; ++i)
            Brush::shadedEllipse(cr, i * r * 0.75, -r * 0.05, r * 0.42, r * 0.44, skin.lighter(0.15), 1);
        Brush::line(cr, -r * s.rx + 2, r * 0.35, r * s.rx - 2, r * 0.35, 1.5, skin.darker(0.4));
        Brush::line(cr, -r * s.rx, 0, -r * s.rx - r * 0.3, -r * 0.25, r * 0.12, accent);
    } else if (k == "miniBean") {
        Brush::shadedEllipse(cr, 0, 0, r, r, skin, 1.5);
        Brush::line(cr, -r * 0.1, -r * 0.9, r * 0.15, -r * 1.2, r * 0.16, accent);
        Brush::shine(cr, -r * 0.4, -r * 0.4, r * 0.22, r * 0.16);
    } else if (k == "nasu") {
        // Narrow back with the cap, round front.
        cairo_move_to(cr, -r * s.rx, -r * 0.05);
        cairo_curve_to(cr, -r * 0.9, -r * 0.75, r * 0.3, -r * s.ry * 1.05, r * 0.95, -r * 0.55);
        cairo_curve_to(cr, r * 1.6, -r * 0.1, r * 1.4, r * 0.9, r * 0.55, r * s.ry);
        cairo_curve_to(cr, -r * 0.3, r * 1.0, -r * 1.0, r * 0.5, -r * s.rx, -r * 0.05);
        cairo_close_path(cr);
        Brush::fillPath(cr, Brush::litGradient(r * 0.3, -r * 0.4, r * 0.2, 0, r * 1.5, skin, 0.4, 0.35, 0.5),
                        skin.darker(0.6), 2);
        Brush::starPath(cr, -r * 1.05, -r * 0.05, r * 0.55, r * 0.25, 4, M_PI / 4);
        Brush::blob(cr, accent, 1.5);
        Brush::line(cr, -r * 1.3, -r * 0.05, -r * 1.7, -r * 0.2, r * 0.16, accent.darker(0.2));
        Brush::shine(cr, r * 0.4, -r * 0.45, r * 0.35, r * 0.1, 0.35);
    } else {
        // Bamboo and boss have no branch above, so they come out as a plain shaded ball in their
        // own colours.
        Brush::shadedEllipse(cr, 0, 0, r, r, skin);
    }
}

Picture Vegetables::body(const VegetableSpec& s, const std::string& look) {
    double r = s.r;
    // The side is 4.2 radii plus a margin because stems stick out well past r: the onion's ends at
    // 1.75 of r above the centre. For a tomato this gives 100 + 8 = 108.
    int size = int(r * 4.2) + 8;
    Picture p(size, size, size / 2.0, size / 2.0);
    Draw cr(p);
    if (look == "flat") {
        // The corpse: squashed flat with its juice around it.
        cairo_save(cr);
        // The squash applies to the juice and the body only. It is undone before the crossed eyes
        // are drawn, which would otherwise be flattened as well.
        cairo_scale(cr, 1.35, 0.42);
        Brush::disc(cr, 0, r * 0.5, r * 1.1, s.juice, 0.65);
        drawBody(cr, s, r, s.skin.darker(0.25), s.accent.darker(0.25));
        cairo_restore(cr);
        for (int side = -1; side <= 1; side += 2) {
            // The lower limit keeps the crosses readable on small kinds: a miniBean would get 14 *
            // 0.12 = 1.68 and is given 2.
            double x = side * r * 0.35, y = -r * 0.05, e = std::max(2.0, r * 0.12);
            Brush::line(cr, x - e, y - e, x + e, y + e, std::max(1.2, r * 0.07), {0.1, 0.05, 0.05});
            Brush::line(cr, x - e, y + e, x + e, y - e, std::max(1.2, r * 0.07), {0.1, 0.05, 0.05});
        }
        return p;
    }
    if (look == "burnt") {
        drawBody(cr, s, r, s.skin.mix({0.15, 0.1, 0.08}, 0.65), s.accent.mix({0.1, 0.1, 0.1}, 0.6));
        // Different angle steps for x and y scatter the soot spots instead of setting them in a
        // ring.
        for (int i = 0; i < 5; ++i)
            Brush::disc(cr, std::cos(i * 1.3) * r * 0.6, std::sin(i * 2.1) * r * 0.5, r * 0.12, {0.05, 0.05, 0.05},
                        0.7);
        return p;
    }
    // Any look other than "flat" or "burnt" gets the normal colours.
    drawBody(cr, s, r, s.skin, s.accent);
    return p;
}

// The face is centred in its own picture. The faceX and faceY offsets are not applied here, so
// placing it on the body is left to whoever uses the picture.
Picture Vegetables::face(const VegetableSpec& s, const std::string& mood) {
    double r = s.r;
    int size = int(r * 1.6) + 8;
    Picture p(size, size, size / 2.0, size / 2.0);
    Draw cr(p);
    double spread = r * 0.32, eye = std::max(2.2, r * 0.17);
    // The bean is long and low, so its eyes move apart from 0.32 to 0.45 of r, from about 9 to
    // 12.6 units.
    if (s.kind == "bean") spread = r * 0.45;
    Rgb ink{0.1, 0.06, 0.05};
    if (mood == "blink") {
        for (int side = -1; side <= 1; side += 2) {
            cairo_new_sub_path(cr);
            // With y pointing down, these angles trace the lower part of the circle, so a closed
            // eye curves downward.
            cairo_arc(cr, side * spread, -r * 0.05, eye * 0.9, 0.2, M_PI - 0.2);
            cairo_set_line_width(cr, std::max(1.2, eye * 0.4));
            Brush::color(cr, ink);
            cairo_stroke(cr);
        }
    } else {
        Brush::eyes(cr, 0, -r * 0.05, spread, eye, mood == "blink" ? "open" : mood);
    }
    double my = r * 0.32, mw = r * 0.3;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (mood == "open" || mood == "blink") {
        cairo_new_sub_path(cr);
        // The centre lies above the mouth line and the arc passes below it, which makes a smile. A
        // blink keeps this mouth, so only the eyes change.
        cairo_arc(cr, 0, my - mw * 0.6, mw, 0.35, M_PI - 0.35);
        cairo_set_line_width(cr, std::max(1.2, r * 0.07));
        Brush::color(cr, ink);
        cairo_stroke(cr);
    } else if (mood == "angry") {
        Brush::roundRectPath(cr, -mw, my - mw * 0.3, 2 * mw, mw * 0.6, mw * 0.2);
        Brush::color(cr, {1, 1, 1});
        // Preserving the path lets the same rectangle be outlined after it is filled; a plain fill
        // would clear it.
        cairo_fill_preserve(cr);
        Brush::color(cr, ink);
        cairo_set_line_width(cr, std::max(1.0, r * 0.05));
        cairo_stroke(cr);
        Brush::line(cr, 0, my - mw * 0.3, 0, my + mw * 0.3, std::max(0.8, r * 0.03), ink);
    } else if (mood == "hurt") {
        Brush::ellipsePath(cr, 0, my, mw * 0.55, mw * 0.7);
        Brush::color(cr, {0.35, 0.05, 0.05});
        cairo_fill(cr);
    } else {  // dead
        cairo_move_to(cr, -mw, my);
        // Odd points go up and even ones down, giving a wavy mouth: for a tomato, steps of 3.6
        // across and 1.8 up or down. A mood not matched above also gets this mouth.
        for (int i = 1; i <= 4; ++i) cairo_line_to(cr, -mw + i * mw / 2, my + ((i % 2) ? -mw * 0.25 : mw * 0.25));
        cairo_set_line_width(cr, std::max(1.2, r * 0.06));
        Brush::color(cr, ink);
        cairo_stroke(cr);
    }
    return p;
}

}  // namespace assetgen
