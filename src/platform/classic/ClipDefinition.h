#pragma once
// A clip class as its file describes it (see ClipLibrary for the file format): frames, labels,
// and the children with their placement on each frame.
#include <optional>
#include <string>
#include <vector>

#include "platform/gpu/TextField.h"
#include "platform/text/TextFormat.h"

namespace platform::classic {

enum class ChildKind { Clip, Button, Text, Picture };
enum class Playback { Stop, Loop, Once };

struct FrameLabel {
    std::string name;
    int frame = 1;
};

// Values a key sets; unset ones keep what the frames before gave.
struct ChildPlacement {
    std::optional<double> x, y, scaleX, scaleY, rotationDegrees, alpha;
    std::optional<bool> visible;
    std::optional<int> childFrame;  // the frame a child clip stands on
};

struct ChildKey {
    int frame = 1;
    ChildPlacement placement;
};

struct TextSettings {
    std::string text;
    double width = 100;
    double height = 20;
    text::TextFormat format;
    gpu::TextAutoSize autoSize = gpu::TextAutoSize::None;
    bool wordWrap = false;
    bool input = false;
    bool password = false;
    int maxChars = 0;
};

struct ChildDefinition {
    ChildKind kind = ChildKind::Clip;
    std::string name;
    std::string className;  // clip and button
    std::string picture;    // picture
    bool smoothing = false;
    TextSettings text;
    ChildPlacement base;
    std::vector<ChildKey> keys;  // ascending frames
};

struct ClipDefinition {
    std::string className;
    std::string sourceName;
    int frames = 1;
    Playback playback = Playback::Stop;
    std::vector<FrameLabel> labels;  // ascending frames
    std::vector<ChildDefinition> children;
};

}  // namespace platform::classic
