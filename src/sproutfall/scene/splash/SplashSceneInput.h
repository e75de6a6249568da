#pragma once
// The inputs of the splash scene: the recorded random seed and the loaded save text.
#include <cstdint>
#include <string>

#include "lattix/util/EnumType.h"

namespace sproutfall::scene::splash {

struct SplashSceneInput {
    LATTIX_ENUM_INDEX(RandomSeedCreated, SaveDataLoadComplete);
    static lattix::util::EnumValue randomSeedCreated(int32_t seed) { return type().value(RandomSeedCreated, {seed}); }
    static lattix::util::EnumValue saveDataLoadComplete(const std::string& saveText) {
        return type().value(SaveDataLoadComplete, {saveText});
    }
};

}  // namespace sproutfall::scene::splash
