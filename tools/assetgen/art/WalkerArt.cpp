// The walking enemies: a vegetable body with a face, shoes and gloves, posed frame by frame for
// each section, with the body's hit circle and the carried bomb's place as marker layers.
#include <cmath>
#include <stdexcept>

#include "../Rig.h"
#include "Art.h"
#include "Vegetables.h"

namespace assetgen {

namespace {

constexpr double kPi = M_PI;

// One frame's pose as offsets from a standing rest pose, filled by poseOf and turned into
// placements by pose. The defaults give an upright, open-eyed walker with shoes and gloves and no
// effects, so a motion sets just what differs.
struct Pose {
    double bx = 0, by = 0, rot = 0, sx = 1, sy = 1, swell = 1;
    // The names here and in face must match names registered in parts. "podOpen" is registered for
    // the bean alone, so the motions that select it depend on that kind.
    std::string body = "body";
    std::string face = "faceOpen";
    double flx = 0, fly = 0, frx = 0, fry = 0;  // shoes, from their rest places
    double hlx = 0, hly = 0, hrx = 0, hry = 0;  // gloves
    bool handsOnBomb = false;
    bool feet = true, hands = true, showFace = true;
    int glow = 0;  // 0 none, 1 faint, 2 strong
    // Added after the body's transform, so this shift is not scaled or turned with the body.
    double bombDX = 0, bombDY = 0;
    bool guard = false;
    int shards = -1;    // frame of the guard breaking apart
    double charge = 0;  // the onion's shot gathering over its head
    int split = -1;     // frame of the bean splitting
};

// Works in two stages: parts sizes and registers the pictures for one vegetable, then pose places
// them for a frame, using the numbers poseOf computes. Coordinates have their origin on the ground
// between the feet with y growing downwards, so everything above the ground has a negative y.
class WalkerPainter : public Painter {
protected:
    void parts(const ManifestEntry& e, Rig& rig) override {
        s_ = Vegetables::spec(e.arg(0));
        last_ = e.hasArg("last");
        const double r = s_.r;
        // The body centre's height over the ground: its half-height plus a gap of 0.2 r for the
        // shoes. With r = 24 and ry = 1 that is 24 + 4.8 = 28.8.
        bodyCY_ = r * s_.ry + r * 0.2;
        // The bomb's centre sits 0.55 of its radius above the body's top, so the ball sinks a
        // little into the head. With r = 24, ry = 1 and bombR = 14: -(28.8 + 24 + 7.7) = -60.5.
        bombY_ = -(bodyCY_ + r * s_.ry + s_.bombR * 0.55);
        if (s_.kind == "onion") bombY_ = -(bodyCY_ + r * 1.45);
        bombX_ = s_.kind == "nasu" ? -r * 0.25 : 0;

        rig.part("body", Vegetables::body(s_));
        rig.part("bodyBurnt", Vegetables::body(s_, "burnt"));
        rig.part("bodyFlat", Vegetables::body(s_, "flat"));
        for (const char* mood : {"open", "blink", "hurt", "dead", "angry"}) {
            // Capitalises the mood's first letter by ASCII arithmetic and appends the rest, so
            // "open" becomes "faceOpen". The moods must start with a lower-case letter, and the
            // results are the face names that poseOf uses.
            std::string name = std::string("face") + char(mood[0] - 'a' + 'A') + (mood + 1);
            rig.part(name, Vegetables::face(s_, mood));
        }
        double fr = r * 0.2 + 2;
        {
            Picture shoe(int(fr * 3) + 6, int(fr * 2) + 6, fr * 1.5 + 3, fr + 3);
            Draw cr(shoe);
            Brush::ellipsePath(cr, 0, 0, fr * 1.25, fr * 0.75);
            Brush::blob(cr, Rgb::hex(0x6A3F22), 1.5);
            Brush::shine(cr, -fr * 0.4, -fr * 0.25, fr * 0.4, fr * 0.2, 0.35);
            rig.part("shoe", shoe);
        }
        double hr = r * 0.16 + 1.8;
        {
            Picture glove(int(hr * 2) + 6, int(hr * 2) + 6, hr + 3, hr + 3);
            Draw cr(glove);
            Brush::ellipsePath(cr, 0, 0, hr, hr);
            Brush::blob(cr, {0.97, 0.97, 0.95}, 1.4);
            rig.part("glove", glove);
        }
        for (int level = 1; level <= 2; ++level) {
            double gr = r * 1.2;
            Picture glow(int(gr * 2.4) + 8, int(gr * 2.4) + 8, gr * 1.2 + 4, gr * 1.2 + 4);
            Draw cr(glow);
            cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, gr);
            double a = level == 1 ? 0.45 : 0.85;
            // The colour stops fade to alpha 0 at radius gr. Cairo extends a gradient's last stop
            // outwards by default, so painting the whole picture leaves its corners transparent.
            cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.9, a);
            cairo_pattern_add_color_stop_rgba(g, 0.7, 1, 0.95, 0.7, a * 0.7);
            cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.9, 0.6, 0);
            cairo_set_source(cr, g);
            cairo_paint(cr);
            cairo_pattern_destroy(g);
            rig.part(level == 1 ? "glowFaint" : "glowStrong", glow);
        }
        if (last_) {
            // Sized from the wider of the two body extents so that the ring clears the body on
            // both axes.
            double ar = r * std::max(s_.rx, s_.ry) * 1.28;
            Picture aura(int(ar * 2) + 12, int(ar * 2) + 12, ar + 6, ar + 6);
            {
                Draw cr(aura);
                // Both end stops are transparent, which leaves a ring instead of a disc. For r =
                // 24 and rx = ry = 1, ar is 30.72, the gradient runs from 18.4 to 34.7 and is
                // strongest near 27.4, just outside the body.
                cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, ar * 0.6, 0, 0, ar + 4);
                cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.85, 0.1, 0.0);
                cairo_pattern_add_color_stop_rgba(g, 0.55, 1, 0.85, 0.15, 0.75);
                cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.7, 0.0, 0);
                cairo_set_source(cr, g);
                cairo_paint(cr);
                cairo_pattern_destroy(g);
            }
            rig.part("aura", aura);
            double br = std::max(6.0, r * 0.3);
            Picture badge(int(br * 2) + 6, int(br * 2) + 6, br + 3, br + 3);
            {
                Draw cr(badge);
                Brush::starPath(cr, 0, 0, br, br * 0.45, 5);
                Brush::blob(cr, Rgb::hex(0xFFD21E), 1.5);
            }
            rig.part("badge", badge);
        }
        // The test is on the entry's key, not on the kind, and it is case-sensitive. Entries that
        // fail it have no guard or shard part, which is why pose asks hasPart before placing
        // either.
        if (e.key.find("Pepper") != std::string::npos || e.key.find("Paprika") != std::string::npos) {
            double g = s_.bombR * 1.45;
            Picture guard(int(g * 2) + 10, int(g * 2) + 10, g + 5, g + 5);
            {
                Draw cr(guard);
                cairo_new_sub_path(cr);
                cairo_arc(cr, 0, 0, g, 0, 2 * kPi);
                cairo_set_line_width(cr, std::max(3.0, g * 0.22));
                Brush::color(cr, Rgb::hex(0x9AA4AE));
                // Keeps the circle's path, so that the thin dark line below is stroked along the
                // middle of the thick grey ring.
                cairo_stroke_preserve(cr);
                cairo_set_line_width(cr, 1.2);
                Brush::color(cr, Rgb::hex(0x3C444C));
                cairo_stroke(cr);
                for (int i = 0; i < 8; ++i) {
                    double a = i * kPi / 4;
                    Brush::disc(cr, std::cos(a) * g, std::sin(a) * g, std::max(1.5, g * 0.09), Rgb::hex(0xE8ECEF));
                }
            }
            rig.part("guard", guard);
            double sh = g * 0.7;
            Picture shard(int(sh) + 8, int(sh * 0.6) + 8, sh / 2 + 4, sh * 0.3 + 4);
            {
                Draw cr(shard);
                cairo_move_to(cr, -sh / 2, -sh * 0.2);
                cairo_line_to(cr, sh / 2, -sh * 0.3);
                cairo_line_to(cr, sh * 0.3, sh * 0.3);
                cairo_line_to(cr, -sh * 0.4, sh * 0.2);
                cairo_close_path(cr);
                Brush::blob(cr, Rgb::hex(0x9AA4AE), 1.2);
            }
            rig.part("shard", shard);
        }
        if (s_.kind == "onion") {
            double cr0 = r * 0.42;
            Picture orb(int(cr0 * 2.6) + 8, int(cr0 * 2.6) + 8, cr0 * 1.3 + 4, cr0 * 1.3 + 4);
            {
                Draw cr(orb);
                cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, cr0 * 1.3);
                cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 1, 1);
                cairo_pattern_add_color_stop_rgba(g, 0.4, 0.85, 0.4, 1, 0.9);
                cairo_pattern_add_color_stop_rgba(g, 1, 0.5, 0.1, 0.8, 0);
                cairo_set_source(cr, g);
                cairo_paint(cr);
                cairo_pattern_destroy(g);
            }
            rig.part("charge", orb);
        }
        // The splitting bean needs two extra pictures: a miniBean body that stands for each
        // released pea, and the opened pod that replaces the bean's own body.
        if (s_.kind == "bean") {
            rig.part("pea", Vegetables::body(Vegetables::spec("miniBean")));
            Picture pod(int(r * 3.6), int(r * 1.6), r * 1.8, r * 0.8);
            {
                Draw cr(pod);
                for (int side = -1; side <= 1; side += 2) {
                    cairo_save(cr);
                    cairo_translate(cr, side * r * 0.6, 0);
                    cairo_rotate(cr, side * 0.25);
                    Brush::roundRectPath(cr, -r * 0.75, -r * 0.28, r * 1.5, r * 0.56, r * 0.28);
                    Brush::blob(cr, s_.skin.darker(0.2), 1.5);
                    cairo_restore(cr);
                }
            }
            rig.part("podOpen", pod);
        }
    }

    // Computes the pose of frame i of n without touching the rig. The section's motion picks the
    // branch, and lengths are mostly shares of r so that they suit each vegetable's size.
    Pose poseOf(const ManifestSection& sec, int i, int n) const {
        Pose p;
        const double r = s_.r;
        // Runs from 0 on the first frame to exactly 1 on the last, for motions that play once. A
        // single frame stays at 0, which avoids dividing by zero.
        const double t = n > 1 ? double(i) / double(n - 1) : 0;
        // Divides by n, not n - 1, so the last frame stops one step short of a full turn and a
        // loop does not show its first pose twice. With n = 8 the steps are 45 degrees. n must not
        // be 0.
        const double ph = 2 * kPi * double(i) / double(n);
        const std::string& m = sec.motion;
        for (const auto& a : sec.args) p.guard = p.guard || a == "guard";
        if (m == "appearance") {
            p.sy = 1.1, p.sx = 0.92, p.fly = 3, p.fry = 3;
            p.hly = p.hry = -r * 0.55;
            p.bx = (i % 2) ? 0.8 : -0.8;
            p.face = "faceHurt";
        } else if (m == "pop") {
            static const double squash[] = {0.72, 0.8, 0.92, 1.06, 1.08, 1.03, 0.98, 1.0, 1.0, 1.0};
            // Frames past the table's end hold its last value, 1.0. The width takes up what the
            // height gives: 0.72 high on frame 0 means 1.28 wide.
            p.sy = squash[std::min(i, 9)];
            p.sx = 2 - p.sy;
            p.hly = p.hry = r * 0.1;
            p.hlx = -r * 0.1, p.hrx = r * 0.1;
        } else if (m == "wait") {
            p.sy = 1 + 0.035 * std::sin(ph), p.sx = 1 - 0.02 * std::sin(ph);
            // The blink covers two frames and ends before the last, so the loop closes with open
            // eyes: frames 5 and 6 of 8. Loops shorter than six frames do not blink.
            if (n >= 6 && (i == n - 3 || i == n - 2)) p.face = "faceBlink";
        } else if (m == "walk" || m == "run") {
            double amp = m == "run" ? 1.6 : 1.0;
            // The absolute value gives two hops in each loop, one for each step, while the shoes
            // below swing once in opposite phase. Each shoe is raised just during the half in
            // which it is shifted towards +x.
            p.by = -2.5 * amp * std::fabs(std::sin(ph));
            p.rot = (m == "run" ? 0.14 : 0) + 0.05 * amp * std::sin(ph);
            p.flx = 3.5 * amp * std::sin(ph), p.fly = -2 * amp * std::max(0.0, std::sin(ph));
            p.frx = -3.5 * amp * std::sin(ph), p.fry = -2 * amp * std::max(0.0, -std::sin(ph));
            p.hly = 2.5 * std::sin(ph), p.hry = -2.5 * std::sin(ph);
            if (m == "run") p.face = "faceAngry";
        } else if (m == "attain") {
            p.by = -3 * std::fabs(std::sin(ph)), p.face = "faceAngry", p.handsOnBomb = true;
            p.sy = 1 + 0.04 * std::sin(ph);
        } else if (m == "shoot") {
            p.face = "faceAngry";
            // Frames 0 to 2 lift the bomb by 4, 8 and 12 while the body leans back; frames 3 and 4
            // swing it forward and down. From frame 5 the hands let go, and the lean eases from
            // 0.1 to 0 at frame 8.
            if (i < 3) {
                p.handsOnBomb = true, p.bombDY = -4.0 * (i + 1), p.rot = -0.06 * (i + 1), p.sy = 1.05;
            } else if (i < 5) {
                p.handsOnBomb = true, p.bombDY = i == 3 ? -4 : 4, p.bombDX = i == 3 ? 0 : 2;
                p.rot = 0.12, p.by = 2, p.sy = 0.94;
            } else {
                p.hly = p.hry = r * 0.35, p.hlx = r * 0.15, p.hrx = -r * 0.15;
                p.rot = 0.1 * (1 - double(i - 5) / 3.0);
            }
        } else if (m == "damage") {
            // The recoil is full on frame 0 and has faded to the rest position by the last frame.
            p.rot = -0.3 * (1 - t), p.by = -4 * (1 - t), p.face = "faceHurt";
            p.hly = p.hry = -r * 0.35 * (1 - t);
            p.glow = i < 2 ? 1 : 0;
        } else if (m == "bulletDead") {
            p.swell = 1 + 0.3 * t, p.bx = (i % 2) ? 2 : -2, p.face = "faceDead";
            p.glow = i < n / 2 ? 1 : 2;
            p.hly = p.hry = -r * 0.4;
        } else if (m == "explosionDead") {
            p.body = "bodyBurnt", p.face = "faceDead", p.swell = 1 + 0.1 * t, p.bx = (i % 2) ? 1.5 : -1.5;
        } else if (m == "corpse" || m == "splitCorpse") {
            if (m == "splitCorpse") {
                p.body = "podOpen", p.showFace = false, p.feet = false, p.hands = false;
            } else if (i < 3) {
                // Frames 0 to 2 squash the body to 0.8, 0.6 and 0.4 of its height while it widens
                // to 1.12, 1.24 and 1.36. The flat picture then takes over.
                p.sy = 1 - 0.2 * (i + 1), p.sx = 1 + 0.12 * (i + 1), p.face = "faceDead";
            } else {
                p.body = "bodyFlat", p.showFace = false, p.feet = false, p.hands = false;
            }
        } else if (m == "attackWait") {
            p.rot = -0.08, p.sy = 1.06 + 0.03 * std::sin(ph), p.face = "faceAngry";
            p.hly = p.hry = -r * 0.7, p.hlx = r * 0.1, p.hrx = -r * 0.1;
            p.charge = 0.8 + 0.25 * std::sin(ph);
        } else if (m == "attack") {
            p.face = "faceAngry";
            if (i < 6) {
                double k = double(i) / 5.0;
                p.by = 3 * k, p.sy = 1 - 0.08 * k, p.rot = 0.12 * k;
                p.hly = p.hry = r * (0.35 * k - 0.5 * (1 - k));
                // The gathered shot shrinks from 1.1 to 0.7 and is gone from frame 2 on, while the
                // lunge continues to frame 5.
                p.charge = i < 2 ? 1.1 - 0.4 * i : 0;
            } else {
                // Runs the lunge backwards: k is 1 on frame 6, matching where frame 5 ended, and 0
                // on the last frame. The max keeps the divisor from being 0 when n is 7.
                double k = 1 - double(i - 6) / double(std::max(1, n - 7));
                p.by = 3 * k, p.sy = 1 - 0.08 * k, p.rot = 0.12 * k;
                p.hly = p.hry = r * 0.35 * k;
            }
        } else if (m == "wait2") {
            p.sy = 1 - 0.16 * std::sin(kPi * t), p.sx = 2 - p.sy;
        } else if (m == "walkLoop") {
            p.sy = 1.08, p.sx = 0.95, p.fly = p.fry = -3, p.by = -2 - std::sin(ph);
            p.hly = p.hry = -r * 0.25;
        } else if (m == "walk2") {
            static const double land[] = {0.8, 0.88, 0.96, 1.02, 1.0};
            p.sy = land[std::min(i, 4)], p.sx = 2 - p.sy;
        } else if (m == "guardBreak") {
            p.shards = i, p.face = "faceHurt", p.rot = -0.15 * (1 - t);
        } else if (m == "split") {
            p.split = i, p.face = "faceHurt";
            // The stretch is complete at frame 3, at 1.35 wide and 0.8 high. It stays in force
            // after the pod replaces the body, so the pod is drawn stretched too.
            p.sx = 1 + 0.35 * std::min(1.0, i / 3.0), p.sy = 1 - 0.2 * std::min(1.0, i / 3.0);
            if (i >= 4) p.body = "podOpen", p.showFace = false, p.feet = false, p.hands = false;
        } else {
            // A motion without a branch stops the run, so a misspelt name in the manifest cannot
            // pass as a standing pose.
            throw std::runtime_error("the walker has no motion " + m);
        }
        return p;
    }

    // Places one frame's parts and then the two markers. It relies on parts having run for the
    // same entry, since the sizes and rest positions come from the fields set there.
    void pose(const ManifestEntry&, const ManifestSection* sec, int i, int n, int, Rig& rig) override {
        if (!sec) throw std::runtime_error("a walker needs its sections");
        Pose p = poseOf(*sec, i, n);
        const double r = s_.r;
        // The rightmost factor applies first: scale, then turn, both about the ground point, then
        // shift. Squashing therefore lowers the head towards the feet instead of shrinking the
        // body around its middle.
        Affine B =
            Affine::translate(p.bx, p.by) * Affine::rotate(p.rot) * Affine::scale(p.sx * p.swell, p.sy * p.swell);
        Affine centre = B * Affine::translate(0, -bodyCY_);
        // The flattened body and the open pod lose the aura and badge and get a fixed hit circle.
        // A burnt body does not count as dead here.
        bool dead = p.body == "bodyFlat" || p.body == "podOpen";
        if (last_ && !dead) rig.place("aura", centre);
        double footSpread = s_.kind == "bean" ? r * 0.75 : r * 0.4;
        if (p.feet) {
            // The shoes follow the sideways shift alone, not by, the turn or the squash, so they
            // stay on the ground while the body bobs above them.
            rig.place("shoe", Affine::translate(-footSpread + p.flx + p.bx, -2 + p.fly), "L");
            rig.place("shoe", Affine::translate(footSpread + p.frx + p.bx, -2 + p.fry) * Affine::scale(-1, 1), "R");
        }
        rig.place(p.body, centre);
        if (last_ && !dead) rig.place("badge", centre * Affine::translate(r * 0.45 * s_.rx, r * 0.3));
        if (p.showFace) rig.place(p.face, centre * Affine::translate(s_.faceX * r, s_.faceY * r));
        double bx = 0, by = 0;
        // Carries the bomb's rest place through the body's transform, so it follows leaning,
        // squashing and swelling. At height 0.72, a rest place of -60.5 moves to -43.6.
        B.apply(bombX_, bombY_, bx, by);
        bx += p.bombDX, by += p.bombDY;
        if (p.hands) {
            double hx = r * s_.rx + r * 0.12, hy = -bodyCY_ + r * 0.15;
            // Gloves either grip the bomb's two sides and move with it, or hang beside the body.
            // Hanging gloves take the body's shift but not its turn or scale.
            if (p.handsOnBomb) {
                rig.place("glove", Affine::translate(bx - s_.bombR - 1, by + 2), "L");
                rig.place("glove", Affine::translate(bx + s_.bombR + 1, by + 2), "R");
            } else {
                rig.place("glove", Affine::translate(-hx + p.hlx + p.bx, hy + p.hly + p.by), "L");
                rig.place("glove", Affine::translate(hx + p.hrx + p.bx, hy + p.hry + p.by), "R");
            }
        }
        // The charge stands at a fixed place over the ground and ignores the body's bob and lean.
        // Zero means no charge.
        if (p.charge > 0 && rig.hasPart("charge"))
            rig.place("charge", Affine::translate(0, -94) * Affine::scale(p.charge));
        if (p.guard && rig.hasPart("guard")) rig.place("guard", Affine::translate(bx, by));
        if (p.shards >= 0 && rig.hasPart("shard")) {
            for (int k = 0; k < 4; ++k) {
                // Four shards start on the diagonals close to the guard's ring and fly outwards 5
                // units a frame, turning half a radian each time. With bombR = 14 their distance
                // is 19.6 on frame 0 and 24.6 on frame 1.
                double a = kPi / 4 + k * kPi / 2, d = s_.bombR * 1.4 + 5.0 * p.shards;
                rig.place(
                    "shard",
                    Affine::translate(bx + std::cos(a) * d, by + std::sin(a) * d) * Affine::rotate(a + 0.5 * p.shards),
                    std::to_string(k));
            }
        }
        if (p.split >= 0 && rig.hasPart("pea") && p.split >= 2) {
            // The peas appear at frame 2 at the body's height, pass the middle of their hop at
            // frame 4 and land at frame 6, spread to 45, 0 and -45. Later frames hold them there.
            double k = std::min(1.0, (p.split - 2) / 4.0);
            const double xs[] = {45, 0, -45};
            for (int j = 0; j < 3; ++j)
                rig.place("pea", Affine::translate(xs[j] * k, -bodyCY_ * (1 - k) - 14 - 12 * std::sin(kPi * k)),
                          std::to_string(j));
        }
        if (p.glow == 1) rig.place("glowFaint", centre);
        if (p.glow == 2) rig.place("glowStrong", centre);

        double cx = 0, cy = 0;
        centre.apply(0, 0, cx, cy);
        // A circle cannot follow an uneven squash, so its radius uses the mean of both scales. A
        // pop frame of 1.28 by 0.72 keeps r, while a swell of 1.3 turns 24 into 31.2.
        double rr = r * p.swell * (p.sx + p.sy) / 2;
        if (dead) rr = r * 0.8;
        // Markers carry a position and a size without the body's turn. Scale 1 stands for a radius
        // of 50, so a body radius of 24 gives 0.48.
        rig.marker("marker_body", Affine::translate(cx, cy) * Affine::scale(rr / 50));
        rig.marker("marker_bomb", Affine::translate(bx, by) * Affine::scale(s_.bombR / 50));
    }

private:
    VegetableSpec s_;
    bool last_ = false;
    // Rest positions relative to the ground point, recomputed by parts for each entry and read by
    // pose.
    double bodyCY_ = 0, bombX_ = 0, bombY_ = 0;
};

}  // namespace

// The class is local to this source file, so this registration is how other code reaches it. The
// key must match the painter name used to look it up.
void WalkerArt::add(PainterTable& t) { t["walker"] = painterOf<WalkerPainter>(); }

}  // namespace assetgen
