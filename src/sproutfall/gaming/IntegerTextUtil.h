#pragma once
// Reads the integer at the head of a text, as the game server's levels and the game-service
// extension's status codes are read.
#include <cstdint>
#include <string>

namespace sproutfall::gaming {

class IntegerTextUtil {
public:
    // Blanks, an optional sign, then digits: "2" and "2abc" give 2, " -3" gives -3. 0 for a text
    // without leading digits and for a value beyond 32 bits.
    static int32_t leadingInteger(const std::string& text);
};

}  // namespace sproutfall::gaming
