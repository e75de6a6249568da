#pragma once
// Encodes a bitmap as PNG into memory, with the same encoder the game writes its PNG files with.
#include <cstdint>
#include <vector>

#include "platform/image/BitmapData.h"

namespace sproutfall::extensions::_ShareManager {

class PngBytes {
public:
    // Throws std::runtime_error when the encoder fails.
    static std::vector<uint8_t> encode(const platform::image::BitmapData& bitmap);
};

}  // namespace sproutfall::extensions::_ShareManager
