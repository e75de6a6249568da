#pragma once
// A button of two textures: it shows the down texture while a touch that began on it is held
// over it, and sends the bubbling event "triggered" when that touch is released over it. A
// disabled button ignores touches. Other children can be added on top of its picture.
#include <memory>

#include "platform/gpu/DisplayObjectContainer.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Texture.h"

namespace platform::gpu {

class Button : public DisplayObjectContainer {
public:
    static constexpr const char* TRIGGERED = "triggered";

    // Without a down texture the up texture is shown in both states.
    static std::shared_ptr<Button> create(std::shared_ptr<Texture> upState,
                                          std::shared_ptr<Texture> downState = nullptr);

    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    bool isDown() const { return down_; }
    // The button's alpha while disabled (1: no change).
    void setAlphaWhenDisabled(double a) { alphaWhenDisabled_ = a; }
    void setUpState(std::shared_ptr<Texture> t);
    void setDownState(std::shared_ptr<Texture> t);
    void render(Painter& painter, const RenderState& state) override;

protected:
    Button(std::shared_ptr<Texture> up, std::shared_ptr<Texture> down);

private:
    void setDown(bool d);
    void onTouch(runtime::Event& e);

    std::shared_ptr<Texture> up_;
    std::shared_ptr<Texture> downTexture_;
    std::shared_ptr<Image> body_;
    bool enabled_ = true;
    bool down_ = false;
    double alphaWhenDisabled_ = 1;
};

using ButtonPtr = std::shared_ptr<Button>;

}  // namespace platform::gpu
