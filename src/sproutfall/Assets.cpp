/*
 * Fills the two asset-set records with their source paths, the same four file names under each
 * level's folder.
 */
#include "sproutfall/Assets.h"

namespace sproutfall {

// Values go in by position: texture, xml, structure, timeline.
const Assets::Set Assets::Level0{"lib/clipweaveOut/@level0/e.png", "lib/clipweaveOut/@level0/a.xml",
                                 "lib/clipweaveOut/@level0/a.structure", "lib/clipweaveOut/@level0/a.timeline"};
const Assets::Set Assets::Level1{"lib/clipweaveOut/@level1/e.png", "lib/clipweaveOut/@level1/a.xml",
                                 "lib/clipweaveOut/@level1/a.structure", "lib/clipweaveOut/@level1/a.timeline"};

}  // namespace sproutfall
