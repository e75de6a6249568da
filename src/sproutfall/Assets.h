#pragma once
// The asset-set table: the two sets of authored animation data compiled into the program. A
// set's record names the source files its four items are built from and is, at run time, the
// identity by which loaders are handed a set.
#include <string>

namespace sproutfall {

class Assets {
public:
    struct Set {
        std::string texture;    // the atlas picture
        std::string xml;        // the atlas description
        std::string structure;  // the structure map, serialized text
        std::string timeline;   // the timeline map, serialized text
    };

    static const Set Level0;
    static const Set Level1;
};

}  // namespace sproutfall
