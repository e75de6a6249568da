#pragma once
// The common ground of the result overlays on a battle view's UI layer: everything they show sits
// in one wrapper (hidden or shown at once for the screenshot); an authored timeline plays once,
// stepped by the result scene's frames; numbers and buttons appear at fixed frames of that play;
// the battle results count their total up in steps of 13 with a tick every fourth step.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "lattix/core/GearHolderImpl.h"
#include "platform/gpu/Button.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/TextField.h"
#include "sproutfall/clipweave/Playhead.h"

namespace sproutfall::clipweave::display {
class Container;
class ExtendedGpuOperator;
}  // namespace sproutfall::clipweave::display
namespace sproutfall::util {
class SoundManager;
}

namespace sproutfall::scene::battle {

class GameResultClipweaveView : public lattix::core::GearHolderImpl {
public:
    static constexpr int32_t TOTAL_SCORE_DISPLAY_UP_NUMBER = 13;
    static constexpr const char* SHARE_BUTTON_UP = "GameResult\\texture\\shareButton1.png";
    static constexpr const char* SHARE_BUTTON_DOWN = "GameResult\\texture\\shareButton2.png";
    static constexpr const char* OK_BUTTON_UP = "GameResult\\texture\\okButton1.png";
    static constexpr const char* OK_BUTTON_DOWN = "GameResult\\texture\\okButton2.png";

    // Where and when an overlay shows one of its texts: placed by its left edge, or by its right
    // edge (then placed again whenever its text changes), and shown from its frame on.
    struct TextSpec {
        double size;
        uint32_t color;
        bool rightEdge;
        double x;
        double y;
        int32_t frame;
    };
    // What an overlay plays and where it puts things: the one section of its timeline, which ends
    // at `lastFrame`; its texts; `total`, the index of the text that counts the total up; the row
    // of its buttons and the frame they come at. Without a total (the tutorial) there is no
    // count-up and no share button.
    struct Layout {
        int32_t lastFrame;
        std::span<const TextSpec> texts;
        std::optional<size_t> total;
        int32_t buttonY;
        double shareX;
        double okX;
        int32_t buttonFrame;
    };

    // One step of the overlay: the timeline, then what appears at this frame, then the count-up.
    void draw();
    // Hides or shows the whole overlay at once.
    void changeVisible(bool visible);

    // The playhead's current frame.
    int32_t currentFrame() const { return playhead.currentFrame; }
    // The atlas key of the timeline it plays.
    const std::string& timelineKey() const { return key; }
    std::string toString() const override = 0;

    platform::gpu::SpritePtr layer;
    std::function<void()> sureCallback;
    std::function<void()> twitCallBack;
    clipweave::Playhead playhead;
    platform::gpu::SpritePtr wrapper;
    std::shared_ptr<clipweave::display::Container> display;
    std::vector<std::shared_ptr<platform::gpu::TextField>> texts;
    platform::gpu::ButtonPtr shareButton;
    platform::gpu::ButtonPtr okButton;

    // The count-up of a battle result: the total T, the step counter c, and whether T is shown.
    int32_t totalScore = 0;
    int32_t countUp = 0;
    bool finished = false;

protected:
    // `texts` are what the layout's texts say at first, in its order; the total the count runs up
    // to is the score and the bonus, added as 32-bit numbers.
    GameResultClipweaveView(platform::gpu::SpritePtr layer_, std::string key_, const Layout& layout_,
                            std::vector<std::string> texts_, int32_t score, int32_t bonus,
                            std::function<void()> sureCallback_, std::function<void()> twitCallBack_);

private:
    void run();
    void setText(size_t index, const std::string& text);
    platform::gpu::ButtonPtr makeButton(const char* up, const char* down, double x, std::function<void()>* callback);
    void countUpStep();

    std::string key;
    Layout layout;
    std::vector<std::string> initialTexts;
    std::shared_ptr<clipweave::display::ExtendedGpuOperator> gpuOperator;
    std::shared_ptr<util::SoundManager> soundManager;
};

}  // namespace sproutfall::scene::battle
