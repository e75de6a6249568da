#pragma once
// A container of one still picture whose registration point is placed at `at`: scenery and other
// pictures that views place by their top-left corner or their centre.
#include "../Painter.h"
#include "../Rig.h"

namespace assetgen {

class StillPainter : public Painter {
protected:
    // The picture, with its registration point at the symbol's origin.
    virtual Picture still(const ManifestEntry& e) = 0;

    void parts(const ManifestEntry& e, Rig& rig) override { rig.part("picture", still(e)); }
    void pose(const ManifestEntry&, const ManifestSection*, int, int, int, Rig& rig) override {
        rig.place("picture", Affine());
    }
};

}  // namespace assetgen
