#pragma once
// The clip classes of the classic layer, read from clip files, and the clips made from them.
//
// Clip file, version 1 (JSON, UTF-8):
//   {
//     "format": "sproutfall-clips",      required, exactly this
//     "version": 1,                      required; 1 is the only version
//     "clips": [ clip, ... ]             the classes of the file
//   }
// clip:
//   "class"     text, required: the class name clips are made by; unique in a library
//   "frames"    whole number >= 1, default 1
//   "playback"  "stop" (default: made standing on frame 1), "loop" (plays from frame 1 and starts
//               again after the last), "once" (plays from frame 1 and stops on the last)
//   "labels"    [ {"name": text, "frame": n}, ... ]: names unique, frames within the clip
//   "children"  [ child, ... ], the first lowest
// child:
//   "kind"      "clip" | "button" | "text" | "picture", required
//   "name"      text: how code finds it; unique among the clip's children when given
//   "class"     clip and button: the class of the child clip (a button is a clip hit as a whole,
//               with the hand cursor)
//   "picture"   picture: the name the picture source knows it by; "smoothing": true | false
//   text only:  "text", "width", "height" (box, default 100 x 20), "font" (default the game's
//               font), "size" (pixels, default 12), "color" (0xRRGGBB as a number or "#RRGGBB"),
//               "bold", "align" ("left" | "center" | "right"), "autoSize" ("none" | "horizontal" |
//               "vertical" | "both"), "wordWrap", "input" (takes typed text), "password" (shows
//               '*'), "maxChars" (0: no limit)
//   placement:  "x", "y" (default 0), "scaleX", "scaleY" (default 1), "rotation" (degrees,
//               clockwise, default 0), "alpha" (0..1, default 1), "visible" (default true),
//               "childFrame" (clip and button: the frame the child clip stands on)
//   "keys"      [ {"frame": n, placement...}, ... ]: from that frame on, the values given replace
//               the ones before; frames ascending, within the clip. A child with keys is placed
//               anew on every frame change; one without keeps what code sets on it.
// Unknown keys are errors, so a misspelt key is caught when the file is read.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/classic/ClipDefinition.h"
#include "platform/classic/MovieClip.h"
#include "platform/classic/PictureSource.h"

namespace platform::classic {

class ClipLibrary {
public:
    explicit ClipLibrary(std::shared_ptr<const PictureSource> pictures = nullptr) : pictures_(std::move(pictures)) {}

    // Reads a clip file; throws std::runtime_error naming the source and where the fault is.
    // Nothing of a faulty file is kept.
    void addJson(const std::string& json, const std::string& sourceName);
    void addFile(const std::string& path);
    bool has(const std::string& className) const { return definitions_.count(className) != 0; }
    std::vector<std::string> classNames() const;

    // A new clip of the class; throws std::runtime_error for an unknown class, a missing picture
    // or a class that holds itself.
    MovieClipPtr create(const std::string& className) const;

private:
    MovieClipPtr build(const std::string& className, std::set<std::string>& making) const;
    std::shared_ptr<const PictureSource> pictures_;
    std::map<std::string, std::shared_ptr<const ClipDefinition>> definitions_;
};

}  // namespace platform::classic
