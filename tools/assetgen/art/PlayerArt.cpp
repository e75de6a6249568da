// The rifleman and the villagers on their crossbow posts, one picture per frame, aimed along
// the sector that each section names (M left of straight up, P right of it).
#include <cmath>
#include <stdexcept>

#include "Art.h"

namespace assetgen {

namespace {

constexpr double kPi = M_PI;

// The middle of a sector, in radians on screen (straight up is -pi/2).
double sectorAngle(const std::string& sector, int sectors) {
    int k = 0;
    if (sector != "0") {
        if (sector.size() != 2 || (sector[0] != 'M' && sector[0] != 'P'))
            throw std::runtime_error("no sector " + sector);
        k = (sector[0] == 'M' ? -1 : 1) * (sector[1] - '0');
    }
    // The sectors share the half circle above the figure, so nine of them lie 20 degrees apart and
    // five lie 36 apart. "M3" of nine gives -90 - 60 = -150 degrees, to the left and slightly up.
    double step = kPi / sectors;
    return -kPi / 2 + k * step;
}

// Everything is measured from the grip at (sx, sy) along the angle, so moving that one point
// carries the whole weapon. The thicker band goes on last, over the barrel.
void rifle(cairo_t* cr, double sx, double sy, double angle, double length) {
    double cs = std::cos(angle), sn = std::sin(angle);
    // Stock behind the shoulder, then the barrel.
    Brush::line(cr, sx - cs * 10, sy - sn * 10, sx + cs * 8, sy + sn * 8, 6, Rgb::hex(0x7A4A24));
    Brush::line(cr, sx, sy, sx + cs * length, sy + sn * length, 3.4, Rgb::hex(0x2A2A30));
    Brush::line(cr, sx + cs * length * 0.55, sy + sn * length * 0.55, sx + cs * length * 0.8, sy + sn * length * 0.8,
                4.5, Rgb::hex(0x3A3A42));
}

// Works in axes moved to the muzzle and turned to the aim, so that size reaches forward along x;
// the save and restore keep this from shifting whatever is drawn later.
void flash(cairo_t* cr, double x, double y, double angle, double size) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    Brush::starPath(cr, size * 0.4, 0, size, size * 0.35, 6);
    Brush::color(cr, Rgb::hex(0xFFE060), 0.95);
    cairo_fill(cr);
    Brush::disc(cr, size * 0.35, 0, size * 0.35, {1, 1, 0.9});
    cairo_restore(cr);
}

class PlayerPainter : public Painter {
protected:
    Picture frame(const ManifestEntry&, const ManifestSection* s, int i, int n, int) override {
        if (!s) throw std::runtime_error("the player needs its sections");
        const std::string& m = s->motion;
        // These three motions are aimed in nine sectors, the others in five; the wrong count would
        // turn "P1" by 36 degrees instead of 20.
        bool nine = m == "ready" || m == "readyEnd" || m == "shot";
        // A throw faces straight up and does not read its arguments. Other sections must carry a
        // sector name first, since at(0) throws on an empty list.
        double aim = m == "throw" ? -kPi / 2 : sectorAngle(s->args.at(0), nine ? 9 : 5);
        // Runs from 0 on the first frame to 1 on the last; a single frame counts as finished,
        // which also avoids dividing by zero.
        const double t = n > 1 ? double(i) / double(n - 1) : 1;
        Picture p(200, 200, 100, 108);
        Draw cr(p);
        cairo_scale(cr, 1.45, 1.45);
        Brush::ellipsePath(cr, 0, 16, 20, 8);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
        cairo_fill(cr);
        // Dividing by n, not n - 1, lets the last frame lead back into the first without repeating
        // a pose.
        double breathe = m == "neutral" ? std::sin(2 * kPi * i / n) * 0.8 : 0;
        // Boots and coat.
        for (int side = -1; side <= 1; side += 2) {
            Brush::ellipsePath(cr, side * 7, 13, 5, 4);
            Brush::blob(cr, Rgb::hex(0x5A3A22), 1.2);
        }
        // The centre rises by as much as the half-height grows, so the lower edge stays at 18
        // while the chest breathes.
        Brush::shadedEllipse(cr, 0, 2 - breathe * 0.3, 15, 16 + breathe * 0.3, Rgb::hex(0x2F6FB8), 2);
        Brush::line(cr, -10, -4, 10, 8, 3, Rgb::hex(0x6A4020));  // the belt with its pouches
        Brush::disc(cr, 4, 5, 2.5, Rgb::hex(0x8A6030));
        // The rifle: low in the hands at rest, raised to the shoulder when aiming.
        double raise = m == "neutral" ? 0 : m == "ready" ? t : m == "reload" ? 0.3 : 1;
        // At rest the grip is at (7, 5), fully raised at (0, -6); the 0.3 of a reload puts it at
        // about (4.9, 1.7).
        double sx = 7 * (1 - raise), sy = 5 * (1 - raise) - 6 * raise;
        double length = 28 + 18 * raise;
        double angle = aim;
        // Leans the resting barrel 0.2 radians further from the vertical; an aim straight up leans
        // right.
        if (m == "neutral") angle = aim + 0.5 * (aim < -kPi / 2 ? -1 : 1) * 0.4;
        if (m == "reload") angle = aim + 0.55;
        double recoil = 0;
        if (m == "shot") recoil = i == 0 ? -4 : i == 1 ? -2.5 : i == 2 ? -1 : 0;
        if (m == "readyEnd") sx += 0.6 * std::sin(2 * kPi * i / n);
        // The kick runs back along the barrel, so it needs the final angle, and it must be added
        // before the rifle, hands and flash are drawn for them to move together.
        sx += std::cos(angle) * recoil, sy += std::sin(angle) * recoil;
        if (m != "throw") {
            rifle(cr, sx, sy, angle, length);
            // The hands on the rifle.
            Brush::disc(cr, sx + std::cos(angle) * 14, sy + std::sin(angle) * 14, 3.6, Rgb::hex(0xF2C9A0));
            // The absolute sine gives two pulls per reload: with n = 8 the offset is 4, 10, 4 and
            // 10 at frames 0, 2, 4 and 6.
            double bolt = m == "reload" ? 4 + 6 * std::fabs(std::sin(kPi * 2 * i / n)) : 0;
            Brush::disc(cr, sx - std::cos(angle) * (2 + bolt), sy - std::sin(angle) * (2 + bolt), 3.6,
                        Rgb::hex(0xF2C9A0));
            if (m == "reload" && i == 2) {
                Brush::roundRectPath(cr, sx + 10, sy - 8, 3, 6, 1);
                Brush::blob(cr, Rgb::hex(0xE0B030), 0.8);
            }
            if (m == "shot" && i < 2)
                flash(cr, sx + std::cos(angle) * length, sy + std::sin(angle) * length, angle, i == 0 ? 13 : 8);
        } else {
            // Throwing the grenade: wind up behind the head, swing, let go.
            rifle(cr, 9, 8, kPi * 0.35, 26);
            double swing = std::min(1.0, double(i) / 7.0);
            double ha = kPi * 0.75 - swing * kPi * 0.95;  // from behind the right shoulder to up front
            // The hand starts near (-3, -17), rises to about -23 and ends near (12, -1) at frame
            // 7, the last one that still shows the grenade.
            double hx = 10 * std::cos(ha) + 4, hy = -6 - 16 * std::sin(ha) - 4 * swing;
            Brush::line(cr, 6, -2, hx, hy, 5, Rgb::hex(0x2F6FB8));
            Brush::disc(cr, hx, hy, 3.8, Rgb::hex(0xF2C9A0));
            if (i < 8) {
                Brush::shadedEllipse(cr, hx, hy - 4, 5, 5, Rgb::hex(0x4A7A2A), 1.2);
                Brush::line(cr, hx, hy - 9, hx + 2, hy - 11, 1.5, {0.8, 0.8, 0.8});
            }
        }
        // Head with the hunter's cap, its peak turned to the aim.
        double headX = std::cos(aim) * 2.5 * raise, headY = -14 + std::sin(aim) * 2.5 * raise - breathe * 0.5;
        // Drawn after the rifle and the arm, so the head covers them where they cross.
        Brush::shadedEllipse(cr, headX, headY, 9, 9, Rgb::hex(0xF2C9A0), 1.5);
        Brush::ellipsePath(cr, headX, headY - 2, 9.5, 8);
        Brush::blob(cr, Rgb::hex(0x3E7A2E), 1.5);
        Brush::ellipsePath(cr, headX + std::cos(aim) * 8, headY - 2 + std::sin(aim) * 8, 6, 3.5);
        Brush::blob(cr, Rgb::hex(0x2E5A22), 1.2);
        return p;
    }
};

class TowerPainter : public Painter {
protected:
    Picture frame(const ManifestEntry&, const ManifestSection* s, int i, int n, int) override {
        if (!s) throw std::runtime_error("the post needs its sections");
        double aim = sectorAngle(s->args.at(0), 5);
        bool shot = s->motion == "shot";
        Picture p(140, 140, 70, 72);
        Draw cr(p);
        cairo_scale(cr, 1.2, 1.2);
        // The post: a round wooden platform on its pole.
        Brush::ellipsePath(cr, 0, 12, 24, 10);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
        cairo_fill(cr);
        Brush::shadedEllipse(cr, 0, 4, 22, 18, Rgb::hex(0x9A6A3A), 2);
        for (int k = -2; k <= 2; ++k) Brush::line(cr, k * 8, -10, k * 8, 18, 1, Rgb::hex(0x6A4422), 0.8);
        double bob = shot ? 0 : std::sin(2 * kPi * i / n) * 0.6;
        // The villager in a straw hat.
        Brush::shadedEllipse(cr, 0, 2 + bob, 11, 12, Rgb::hex(0xB85A3A), 1.5);
        double cs = std::cos(aim), sn = std::sin(aim);
        double recoil = shot ? (i == 0 ? -3 : i == 1 ? -1.5 : 0) : 0;
        // The grip sits 8 units out along the aim, less the recoil. Bow, string, bolt and hand are
        // all placed from it and so move together.
        double bx = cs * (8 + recoil), by = -4 + sn * (8 + recoil) + bob;
        // The crossbow: a stock along the aim and a bow across it.
        Brush::line(cr, bx - cs * 6, by - sn * 6, bx + cs * 18, by + sn * 18, 3.5, Rgb::hex(0x6A4020));
        // The aim turned by a quarter, used to reach both bow tips: for an aim straight up it is
        // (1, 0), so the bow lies level.
        double px = -sn, py = cs;
        double tipX = bx + cs * 16, tipY = by + sn * 16;
        // For the first four frames of a shot the string runs straight between the tips. Otherwise
        // its middle is drawn back 5 units, and only then is a bolt laid on it.
        double pull = shot && i < 4 ? 0 : 5;
        cairo_move_to(cr, tipX + px * 11, tipY + py * 11);
        cairo_curve_to(cr, tipX + cs * 4 + px * 6, tipY + sn * 4 + py * 6, tipX + cs * 4 - px * 6,
                       tipY + sn * 4 - py * 6, tipX - px * 11, tipY - py * 11);
        cairo_set_line_width(cr, 2.8);
        Brush::color(cr, Rgb::hex(0x3A2A1A));
        cairo_stroke(cr);
        Brush::line(cr, tipX + px * 11, tipY + py * 11, tipX - cs * pull, tipY - sn * pull, 0.9, {0.9, 0.9, 0.85});
        Brush::line(cr, tipX - px * 11, tipY - py * 11, tipX - cs * pull, tipY - sn * pull, 0.9, {0.9, 0.9, 0.85});
        if (!shot || i >= 4)
            Brush::line(cr, tipX - cs * pull, tipY - sn * pull, tipX + cs * 12, tipY + sn * 12, 1.6,
                        Rgb::hex(0xD8D0B0));
        if (shot && i == 0) flash(cr, tipX + cs * 6, tipY + sn * 6, aim, 6);
        Brush::disc(cr, bx, by, 3, Rgb::hex(0xF2C9A0));
        // Straw hat.
        Brush::ellipsePath(cr, 0, -6 + bob, 12, 11);
        Brush::blob(cr, Rgb::hex(0xE8C860), 1.5);
        Brush::ellipsePath(cr, 0, -7 + bob, 5.5, 5);
        Brush::blob(cr, Rgb::hex(0xD0A840), 1.2);
        Brush::line(cr, -5, -5 + bob, 5, -5 + bob, 1.5, Rgb::hex(0xB83A2A));
        return p;
    }
};

}  // namespace

// Both painters are private to this file, so these keys are the way to reach them.
void PlayerArt::add(PainterTable& t) {
    t["player"] = painterOf<PlayerPainter>();
    t["tower"] = painterOf<TowerPainter>();
}

}  // namespace assetgen
