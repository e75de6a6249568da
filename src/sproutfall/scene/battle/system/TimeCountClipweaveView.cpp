#include "sproutfall/scene/battle/system/TimeCountClipweaveView.h"

#include <array>

#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"

namespace sproutfall::scene::battle::system {

using clipweave::display::ExtendedGpuOperator;

namespace {
constexpr double kLabelX = 6;
constexpr double kLabelY = 98;
constexpr double kDigitsX = 82;
constexpr std::array<double, 10> kDigitWidth = {13, 11, 13, 12, 13, 14, 13, 13, 13, 12};
}  // namespace

TimeCountClipweaveView::TimeCountClipweaveView(platform::gpu::SpritePtr layer_, std::shared_ptr<TimeCountPeek> peek_,
                                               TimeCountViewPattern::Index pattern)
    : layer(std::move(layer_)), peek(std::move(peek_)), glaphicPattern(pattern) {
    gear.disableAutoInitialize();
    gear.runHandlerList().add([this] { run(); }, LATTIX_POS);
    gear.releaseTask([this] { gpuOperator = nullptr; });
}

std::string TimeCountClipweaveView::digitKey(int digit) const {
    return std::string(glaphicPattern == TimeCountViewPattern::Kill ? "BattleTime\\texture\\BattleKillCountNumber"
                                                                    : "BattleTime\\texture\\BattleTimeNumber") +
           char('0' + digit);
}

void TimeCountClipweaveView::run() {
    gpuOperator = gear.absorb<ExtendedGpuOperator>(LATTIX_POS);
    const std::string labelKey = glaphicPattern == TimeCountViewPattern::Kill ? "BattleTime\\texture\\BattleKillCount"
                                                                              : "BattleTime\\texture\\BattleTime";
    auto builder = gpuOperator;
    displayTimeLabel = builder->getObject(labelKey);
    auto label = displayTimeLabel;
    gear.disposeTask([builder, labelKey, label] { builder->releaseObject(labelKey, label); }, LATTIX_POS);
    gear.disposeTask([this] { clearDigits(); }, LATTIX_POS);
    displayTimeLabel->setVisible(true);
    displayTimeLabel->setPosition(kLabelX, kLabelY);
    layer->addChild(displayTimeLabel);
    callDisplayUpdate(0);
}

void TimeCountClipweaveView::clearDigits() {
    for (size_t i = 0; i < displayDigitList.size(); ++i) {
        const std::string key = displayDigitList[i]->name();
        gpuOperator->releaseObject(key, displayDigitList[i]);
    }
    displayDigitList.clear();
}

void TimeCountClipweaveView::callDisplayUpdate(int32_t value) {
    // The endless counter pushes every frame; an unchanged value changes nothing.
    if (shownValue_ && *shownValue_ == value) return;
    shownValue_ = value;
    clearDigits();
    const std::string digits = std::to_string(value < 0 ? 0 : value);
    double x = kDigitsX;
    for (char c : digits) {
        const int d = c - '0';
        const std::string key = digitKey(d);
        auto picture = gpuOperator->getObject(key);
        picture->setName(key);
        picture->setVisible(true);
        picture->setPosition(x, kLabelY);
        layer->addChild(picture);
        displayDigitList.push_back(picture);
        x += kDigitWidth[size_t(d)];
    }
}

}  // namespace sproutfall::scene::battle::system
