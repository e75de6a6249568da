#pragma once
// The layout settings of a debug panel: scale of the controls, padding, gap below each control
// and the side of the column.
#include <memory>
#include <optional>

#include "debugpanel/AlignH.h"
#include "lattix/util/serial/SerialText.h"

namespace debugpanel {

class Config : public lattix::util::serial::Record {
    LATTIX_RECORD(Config)
public:
    double scale = 1;
    int32_t padding = 10;
    int32_t childMargin = 5;
    std::optional<lattix::util::EnumValue> alignH = AlignH::of(AlignH::Left);

    // Left unless the settings say Right.
    AlignH::Index align() const;
    // A deep copy, through the settings' serialized text.
    std::shared_ptr<Config> clone() const;
    std::string toString() const override;
};

}  // namespace debugpanel
