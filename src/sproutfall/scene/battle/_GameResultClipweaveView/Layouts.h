#pragma once
// Where each result overlay shows what, and when. The texts of the three battle results, in the
// order they appear, each as its size, colour, whether it is placed by its right edge, x, y and
// the frame from which it shows; then each overlay's play: its last frame, its texts, the one
// counted up, the row of its buttons, the share and OK buttons' x and the frame they come at.
// The tutorial's end has no texts and shows its OK button alone.
#include <optional>

#include "sproutfall/scene/battle/GameResultClipweaveView.h"

namespace sproutfall::scene::battle::_GameResultClipweaveView {

using TextSpec = GameResultClipweaveView::TextSpec;
using Layout = GameResultClipweaveView::Layout;

// clang-format off
// The kills and the run's points; the bonus and the total.
inline constexpr TextSpec ENDLESS_TEXTS[] = {
    {36, 0xFF1252, true,  173, 367, 26}, {28, 0xFFFFFF, true,  368, 379, 31},
    {28, 0xFFFFFF, true,  327, 432, 36}, {36, 0xFFFFFF, true,  337, 530, 41}};
// The play score and the bonus; the total and the hint.
inline constexpr TextSpec LOSE_TEXTS[] = {
    {28, 0xFFFFFF, true,  327, 380, 30}, {28, 0xFFFFFF, true,  327, 430, 35},
    {36, 0xFFFFFF, true,  337, 478, 40}, {18, 0xFFFFFF, false,  40, 600, 45}};
// The clear time and the clear score; the bonus and the total.
inline constexpr TextSpec WIN_TEXTS[] = {
    {32, 0x000000, false, 260, 376, 25}, {28, 0xFFFFFF, false, 267, 489, 40},
    {28, 0xFFFFFF, true,  327, 538, 45}, {36, 0xFFFFFF, true,  337, 588, 50}};

inline constexpr Layout ENDLESS{60, ENDLESS_TEXTS, 3, 647, 115, 259, 51};
inline constexpr Layout LOSE{60, LOSE_TEXTS, 2, 673, 106, 270, 50};
inline constexpr Layout WIN{70, WIN_TEXTS, 3, 673, 106, 270, 60};
inline constexpr Layout TUTORIAL_END{36, {}, std::nullopt, 608, 0, 185, 26};
// clang-format on

}  // namespace sproutfall::scene::battle::_GameResultClipweaveView
