#pragma once
// The common pieces of the menu screens' pictures, so that the options, the power-up screen and
// the challenge list look like one game: the green bands across the top and the bottom, the
// header with its title, the dark panel the controls stand on, and labelled buttons.
#include <string>
#include <utility>
#include <vector>

#include "Brush.h"
#include "Picture.h"

namespace assetgen {

class MenuKit {
public:
    static const Rgb kGold;
    static const Rgb kInk;
    static const Rgb kPlate;

    // A band w by h: darker towards the screen's edge, a row of sprouts and a gold line along
    // its inner edge.
    static Picture band(int w, int h, bool top);
    // The top band, 480 by 150, with a title and a line under it.
    static Picture header(const std::string& title, const std::string& subtitle);
    // A translucent dark panel with a gold rim.
    static Picture panel(int w, int h);
    // A rounded, lit button face in colour c with its label; `look` 1 normal, 2 pressed, 3
    // disabled (grey).
    static Picture button(int w, int h, const std::string& label, const Rgb& c, double size = 22, int look = 1);
    // The pictures every menu screen of the kit uses: the bottom band "MenuFooter" and the
    // light "ButtonUpEffectGlow" of a purchase or a claim. Written into dir.
    static std::vector<std::pair<std::string, std::string>> writeShared(const std::string& dir);
    // Writes the picture into dir as NAME.png and returns the embedded item's name and file.
    static std::pair<std::string, std::string> item(const std::string& dir, const std::string& name,
                                                    const Picture& picture);
};

}  // namespace assetgen
