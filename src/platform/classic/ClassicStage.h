#pragma once
// The root of the classic layer, in screen pixels, drawn over the GPU picture. It is the
// application's root display object: its "enterFrame" event is the frame event of the game.
// Each frame it moves playing clips on and then sends "enterFrame" to every object in it that
// listens, itself first. Pointer events become mouse events on the object under the pointer;
// a press on an input text field gives it the focus, and typed text goes to the focused field.
#include <functional>
#include <memory>

#include "platform/gpu/Stage.h"
#include "platform/gpu/TextField.h"
#include "platform/runtime/EntryGuard.h"

namespace platform::classic {

class ClassicStage : public gpu::Stage {
public:
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* FOCUS_IN = "focusIn";
    static constexpr const char* FOCUS_OUT = "focusOut";
    static constexpr const char* CHANGE = "change";

    static std::shared_ptr<ClassicStage> create(double width, double height) {
        return std::shared_ptr<ClassicStage>(new ClassicStage(width, height));
    }

    void enterFrame(const runtime::EntryGuard& guard = runtime::callDirectly);

    // Pointer positions in screen pixels.
    void pointerDown(double x, double y, const runtime::EntryGuard& guard = runtime::callDirectly);
    void pointerMove(double x, double y, const runtime::EntryGuard& guard = runtime::callDirectly);
    void pointerUp(double x, double y, const runtime::EntryGuard& guard = runtime::callDirectly);
    // Whether the pointer is over a button clip.
    bool wantsHandCursor() const { return handCursor_; }

    gpu::TextField* focus() const { return focus_.get(); }
    // Moves the focus ("focusOut" on the field that had it, "focusIn" on the new one; null: none).
    void setFocus(const std::shared_ptr<gpu::TextField>& field);
    // Typing: goes to the focused input field, which then sends "change".
    void textInput(const std::string& utf8);
    void backspace();
    // Told when typing should be switched on (an input field has the focus) or off.
    void setTextInputSwitch(std::function<void(bool)> f) { textInputSwitch_ = std::move(f); }

private:
    ClassicStage(double width, double height) : gpu::Stage(width, height) {}
    gpu::DisplayObjectPtr targetAt(double x, double y);
    void send(const gpu::DisplayObjectPtr& to, const char* type, double x, double y, bool bubbles,
              const runtime::EntryGuard& guard);
    void changeOver(const gpu::DisplayObjectPtr& now, double x, double y, const runtime::EntryGuard& guard);

    // Weak, as either may be the stage itself.
    std::weak_ptr<gpu::DisplayObject> downTarget_;
    std::weak_ptr<gpu::DisplayObject> overTarget_;
    std::shared_ptr<gpu::TextField> focus_;
    std::function<void(bool)> textInputSwitch_;
    bool handCursor_ = false;
};

}  // namespace platform::classic
