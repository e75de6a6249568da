#pragma once
// Keeps the secrets of the record log (the text parameters that their enumerations declare
// secret: transfer codes, passwords) out of texts that leave the game. An error's message may
// quote an input in full ("対応していないEnumが呼び出されました command=..."); its copies in
// trace lines and reports show the mask in place of each secret.
#include <string>
#include <vector>

#include "lattix/reproduce/LogWrapper.h"

namespace sproutfall::operation {

class SecretMask {
public:
    // The secret texts of the entries' inputs, at any depth of their parameters; longest first.
    static std::vector<std::string> collect(const lattix::reproduce::LogPartList& entries);
    // The text with every occurrence of each secret replaced by the mask.
    static std::string apply(std::string text, const std::vector<std::string>& secrets);
};

}  // namespace sproutfall::operation
