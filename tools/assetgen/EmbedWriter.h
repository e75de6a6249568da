#pragma once
// Writes the assembler file that compiles the generated items into the program (.incbin) and the
// C++ table through which EmbeddedItems finds them by name.
#include <string>
#include <utility>
#include <vector>

namespace assetgen {

class EmbedWriter {
public:
    // items: full dotted name and the file holding its bytes.
    static void write(const std::vector<std::pair<std::string, std::string>>& items, const std::string& asmPath,
                      const std::string& tablePath);
};

}  // namespace assetgen
