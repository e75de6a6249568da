/*
 * Turns one random real from the platform into an integer seed, one timer step after the request,
 * and reports it to the hook as a splash scene input.
 */
#include "sproutfall/context/RandomSeedInitializer.h"

#include <cmath>

#include "sproutfall/scene/splash/SplashSceneInput.h"
#include "sproutfall/util/PlatformContext.h"

namespace sproutfall::context {

LATTIX_GEAR_META_TABLE(RandomSeedInitializer, lattix::core::GearHolderImpl,
                       M::absorb("hook", &RandomSeedInitializer::hook))

void RandomSeedInitializer::initialize() {
    // The timer holds a weak pointer, so a holder released before it fires is not kept alive and
    // nothing is drawn.
    std::weak_ptr<RandomSeedInitializer> self = sharedAs<RandomSeedInitializer>();
    util::PlatformContext::setTimeout(1, [self] {
        if (auto s = self.lock()) s->initialize_();
    });
}

int32_t RandomSeedInitializer::seedFromUnitReal(double unit) {
    // For example 0.5 gives floor(1073741823.5) = 1073741823.
    return static_cast<int32_t>(std::floor(unit * 2147483647.0));
}

void RandomSeedInitializer::initialize_() {
    const int32_t seed = seedFromUnitReal(util::PlatformContext::runtime().platformRandom());
    hook->randomSeedInitialized(scene::splash::SplashSceneInput::randomSeedCreated(seed), LATTIX_POS);
}

}  // namespace sproutfall::context
