#pragma once
// A named run of timeline frames, begin to end inclusive (frames count from 1), with the rule
// that applies at its end.
#include <cstdint>
#include <optional>
#include <string>

#include "lattix/util/EnumValue.h"
#include "lattix/util/serial/SerialText.h"
#include "sproutfall/clipweave/SectionKind.h"

namespace sproutfall::clipweave {

class Section : public lattix::util::serial::Record {
    LATTIX_RECORD(Section)
public:
    static constexpr const char* kQualifiedName = "clipweave.Section";

    std::string name;
    std::optional<lattix::util::EnumValue> kind;  // a SectionKind
    int32_t begin = 0;
    int32_t end = 0;

    explicit Section(std::string name_ = {}, std::optional<lattix::util::EnumValue> kind_ = std::nullopt,
                     int32_t begin_ = 0, int32_t end_ = 0)
        : name(std::move(name_)), kind(std::move(kind_)), begin(begin_), end(end_) {}
};

}  // namespace sproutfall::clipweave
