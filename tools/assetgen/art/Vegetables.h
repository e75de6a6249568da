#pragma once
// The look of each vegetable kind, shared by the walking enemies, their blood stains and their
// flying parts: size, colours and the body drawn around its centre.
#include <string>

#include "../Brush.h"
#include "../Picture.h"

namespace assetgen {

struct VegetableSpec {
    std::string kind;
    double r = 24;          // body radius: the body's hit circle
    double bombR = 14;      // the radius of the bomb it carries
    double rx = 1, ry = 1;  // the body's extent as a share of r
    Rgb skin, accent;       // main colour and leaf/stem colour
    Rgb juice;              // the colour of its stain
    double faceY = 0;       // the face's height over the body centre, as a share of r
    double faceX = 0;       // its offset to the front (the eggplant runs sideways)
};

class Vegetables {
public:
    // tomato, pumpkin, pepper, paprika, onion, bean, miniBean, nasu, bamboo, boss
    static VegetableSpec spec(const std::string& kind);
    // The body around its centre; "normal", "burnt" (caught in a blast) or "flat" (the corpse).
    static Picture body(const VegetableSpec& s, const std::string& look = "normal");
    // A face around its centre: "open", "blink", "hurt", "dead", "angry".
    static Picture face(const VegetableSpec& s, const std::string& mood);
    // Draws the body path and fill into cr around (0, 0) at radius r (no outline).
    static void drawBody(cairo_t* cr, const VegetableSpec& s, double r, const Rgb& skin, const Rgb& accent);
    // A whole vegetable of the kind, body and eyes of the mood (see Brush::eyes), centred on
    // (x, y), scaled and turned: the marching crowd of the menu pictures.
    static void drawFigure(cairo_t* cr, const std::string& kind, double x, double y, double scale, double turn = 0,
                           const std::string& mood = "angry");
};

}  // namespace assetgen
