/*
 * Shows a non-negative number as a row of digit pictures beside a label. The constructor chooses
 * the picture keys, run fetches the label and shows a first 0, and every later value arrives
 * through callDisplayUpdate, which compares it with the digits on show. displayDigitList and
 * lastNumberDigitList run in step, index by index, because a picture is handed back under the key
 * of the digit it shows.
 */
#include "sproutfall/scene/battle/system/TimeCountClipweaveView.h"

#include <stdexcept>

#include "lattix/core/handler/GearDispatcherKind.h"
#include "sproutfall/Resolver.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"

namespace sproutfall::scene::battle::system {

using lattix::core::GearDispatcherKind;
using platform::gpu::DisplayObject;

LATTIX_GEAR_META_TABLE(TimeCountClipweaveView, lattix::core::GearHolderImpl,
                       M::absorb("gpuOperator", &TimeCountClipweaveView::gpuOperator),
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run), &TimeCountClipweaveView::run))

TimeCountClipweaveView::TimeCountClipweaveView(std::shared_ptr<platform::gpu::DisplayObjectContainer> layer_,
                                               std::shared_ptr<TimeCountPeek> peek_,
                                               TimeCountViewPattern::Index glaphicPattern_)
    : layer(std::move(layer_)), peek(std::move(peek_)), glaphicPattern(glaphicPattern_) {
    // Both key lists are in digit order, since a digit's value is used directly as the index. Any
    // pattern other than Kill gets the time pictures.
    if (glaphicPattern == TimeCountViewPattern::Kill) {
        labelKey = Resolver::BattleKillCount;
        battleTimeNumberList = {Resolver::BattleKillCountNumber0, Resolver::BattleKillCountNumber1,
                                Resolver::BattleKillCountNumber2, Resolver::BattleKillCountNumber3,
                                Resolver::BattleKillCountNumber4, Resolver::BattleKillCountNumber5,
                                Resolver::BattleKillCountNumber6, Resolver::BattleKillCountNumber7,
                                Resolver::BattleKillCountNumber8, Resolver::BattleKillCountNumber9};
    } else {
        labelKey = Resolver::BattleTime;
        battleTimeNumberList = {Resolver::BattleTimeNumber0, Resolver::BattleTimeNumber1, Resolver::BattleTimeNumber2,
                                Resolver::BattleTimeNumber3, Resolver::BattleTimeNumber4, Resolver::BattleTimeNumber5,
                                Resolver::BattleTimeNumber6, Resolver::BattleTimeNumber7, Resolver::BattleTimeNumber8,
                                Resolver::BattleTimeNumber9};
    }
    // The counter holds this view as its order: the peek goes when the view is let go.
    gear.releaseTask([this] { peek = nullptr; });
}

void TimeCountClipweaveView::run() {
    displayTimeLabel = gpuOperator->getObject(labelKey);
    layer->addChild(displayTimeLabel);
    displayTimeLabel->setPosition(POINT.x, POINT.y);
    // The task reads the members when it runs, so it also covers digits added or swapped long
    // after this point.
    gear.disposeTask([this] { releaseDisplays(); }, LATTIX_POS);
    callDisplayUpdate(0);
}

void TimeCountClipweaveView::releaseDisplays() {
    // A display that went with its layer is not handed back: the pool must not give it out again.
    auto release = [this](const std::string& key, const std::shared_ptr<DisplayObject>& display) {
        if (display && !display->isDisposed()) gpuOperator->releaseObject(key, display);
    };
    release(labelKey, displayTimeLabel);
    for (size_t i = 0; i < displayDigitList.size(); ++i)
        release(battleTimeNumberList[size_t(lastNumberDigitList[i])], displayDigitList[i]);
    displayTimeLabel = nullptr;
    displayDigitList.clear();
    lastNumberDigitList.clear();
}

// Sets only the y; the caller places the picture horizontally once it knows the widths to its
// left.
std::shared_ptr<DisplayObject> TimeCountClipweaveView::showDigit(int32_t digit) {
    auto display = gpuOperator->getObject(battleTimeNumberList[size_t(digit)]);
    layer->addChild(display);
    display->setY(POINT.y);
    return display;
}

void TimeCountClipweaveView::callDisplayUpdate(int32_t value) {
    if (value < 0) throw std::invalid_argument("the battle counter shows no negative value: " + std::to_string(value));
    // Ten places are enough for the largest int32_t, 2147483647. They fill from the units up: 305
    // is stored as 5, 0, 3.
    std::array<int32_t, 10> digits{};
    size_t count = 0;
    // The body runs once before the test, so that 0 still yields one digit.
    do {
        digits[count++] = value % 10;
        value /= 10;
    } while (value > 0);

    double x = POINT.x + TIME_DISPLAY_X;
    for (size_t i = 0; i < count; ++i) {
        const int32_t d = digits[count - 1 - i];
        if (i >= displayDigitList.size()) {
            displayDigitList.push_back(showDigit(d));
            lastNumberDigitList.push_back(d);
        } else if (lastNumberDigitList[i] != d) {
            // The old digit must still be in lastNumberDigitList here, as it names the key the
            // picture goes back under.
            gpuOperator->releaseObject(battleTimeNumberList[size_t(lastNumberDigitList[i])], displayDigitList[i]);
            displayDigitList[i] = showDigit(d);
            lastNumberDigitList[i] = d;
        }
        // Unchanged digits are moved too, because a new digit to their left may differ in width:
        // from 10 to 20 the 0 stays the same picture but shifts from 11 to 13 past the start.
        displayDigitList[i]->setX(x);
        x += NUMBER_GRAPHIC_WIDTH[size_t(d)];
    }
}

}  // namespace sproutfall::scene::battle::system
