#pragma once
// The fixed qualified names under which types that are not records of their own are stored.
namespace lattix::util::serial {

struct StoredNames {
    // util::EnumMap<V> and the nodes of its stored search tree.
    static constexpr const char* kEnumMap = "jp.tolva.lattix.util.EnumMap";
    static constexpr const char* kEnumMapNode = "jp.tolva.lattix.util.EnumMapNode";
    // The platform types that appear in stored data (touch points, the contents area, the
    // error list of reports); their record classes declare these as kQualifiedName.
    static constexpr const char* kPoint = "platform.geom.Point";
    static constexpr const char* kRectangle = "platform.geom.Rectangle";
    static constexpr const char* kErrorRecord = "platform.error.ErrorRecord";
    // The text that replaces a secret enumeration parameter in a masked copy.
    static constexpr const char* kMask = "********";
};

}  // namespace lattix::util::serial
