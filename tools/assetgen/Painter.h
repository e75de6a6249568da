#pragma once
// Draws one manifest entry: the base of every painter, with the three ways a symbol is made
// (a single image, a frame animation, a container of posed parts) and the family of textures
// of a prefix.
#include <memory>
#include <string>

#include "Manifest.h"
#include "Picture.h"
#include "SymbolSink.h"

namespace assetgen {

class Rig;

class Painter {
public:
    virtual ~Painter() = default;
    // Draws the entry into the sink, as its kind asks.
    void paint(const ManifestEntry& e, SymbolSink& out);

protected:
    // The picture of an Image key.
    virtual Picture image(const ManifestEntry& e);
    // Frame `frame` (from 1) of an Animation key; `section` is null for keys without a timeline,
    // `i` the frame's index in its section (or in the animation) and `n` that length.
    virtual Picture frame(const ManifestEntry& e, const ManifestSection* section, int i, int n, int frame);
    // The parts of a Container key, then each frame's pose.
    virtual void parts(const ManifestEntry& e, Rig& rig);
    virtual void pose(const ManifestEntry& e, const ManifestSection* section, int i, int n, int frame, Rig& rig);
    // Member `index` (from 1) of a prefix family.
    virtual Picture member(const ManifestEntry& e, int index);

private:
    static Picture topLeft(const ManifestEntry& e, const Picture& p);
    void paintImage(const ManifestEntry& e, SymbolSink& out);
    void paintAnimation(const ManifestEntry& e, SymbolSink& out);
    void paintContainer(const ManifestEntry& e, SymbolSink& out);
};

// The painter that an `art` line names; fails for an unknown one.
class PainterRegistry {
public:
    static std::unique_ptr<Painter> make(const std::string& name);
};

}  // namespace assetgen
