/*
 * Builds each picture in memory first and then saves the set: two small helpers draw the switch
 * and the rule, while the header, panel and buttons come from MenuKit. The names in write's table
 * go to MenuKit::item together with their pictures, and its results are returned in table order.
 * No picture is saved until the whole table has been drawn.
 */
#include "OptionPictures.h"

#include <filesystem>

#include "MenuKit.h"

namespace assetgen {

namespace {

// A switch 140 by 52: a lit knob on the right over green when on, on the left over grey when off.
Picture toggle(bool on) {
    Picture p(140, 52);
    Draw cr(p);
    const Rgb track = on ? Rgb::hex(0x3C9A30) : Rgb::hex(0x5A5A5A);
    Brush::roundRectPath(cr, 2, 2, 136, 48, 24);
    Brush::fillPath(cr, Brush::litGradient(40, 10, 70, 26, 90, track, 0.35, 0.3), track.darker(0.55), 2.5);
    // Knob and word mirror around the middle, x 70: the knob sits 42 to one side and the word 18
    // to the other. On puts the knob at 112, and its radius of 20 takes it to 132, inside the
    // track's end at 138.
    const double knob = on ? 112 : 28;
    Brush::shadedEllipse(cr, knob, 26, 20, 20, Rgb::hex(0xF4F0E4), 2);
    Brush::text(cr, on ? "ON" : "OFF", on ? 52 : 88, 26, 20, {1, 1, 1}, track.darker(0.6), 3);
    return p;
}

// The line under a section title.
Picture rule() {
    Picture p(400, 6);
    Draw cr(p);
    Brush::line(cr, 0, 3, 400, 3, 2, Rgb::hex(0xC8A050), 0.8);
    return p;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> OptionPictures::write(const std::string& dir) {
    std::filesystem::create_directories(dir);
    const Rgb page = Rgb::hex(0x4A6A8A), share = Rgb::hex(0x2E8AB8), transfer = Rgb::hex(0xB0702A),
              credits = Rgb::hex(0x7A4A9A);
    // Copying a Picture out of the initializer list shares its surface, so the table costs no
    // second set of pixels.
    const std::vector<std::pair<std::string, Picture>> pictures = {
        {"OptionHeader", MenuKit::header("設定", "サウンドと各種リンク")},
        {"OptionPanel", MenuKit::panel(440, 500)},
        {"OptionRule", rule()},
        {"OptionToggleOff", toggle(false)},
        {"OptionToggleOn", toggle(true)},
        {"OptionTweetButton", MenuKit::button(196, 56, "シェア", share)},
        {"OptionReviewButton", MenuKit::button(196, 56, "レビュー", share)},
        {"OptionAgreementButton", MenuKit::button(196, 56, "利用規約", page)},
        {"OptionLicenseButton", MenuKit::button(196, 56, "ライセンス", page)},
        {"OptionContactButton", MenuKit::button(196, 56, "お問い合わせ", page, 20)},
        {"OptionCreditsButton", MenuKit::button(196, 56, "クレジット", credits)},
        {"OptionSuccesionCodeButton", MenuKit::button(196, 56, "データ引継ぎ設定", transfer, 18)},
        {"OptionDataSuccesionButton", MenuKit::button(196, 56, "存檔繼承", transfer)},
    };
    std::vector<std::pair<std::string, std::string>> items;
    for (const auto& [name, picture] : pictures) items.push_back(MenuKit::item(dir, name, picture));
    return items;
}

}  // namespace assetgen
