#pragma once
// "select" on a combo box: the player picked the item at `index`.
#include "platform/runtime/Event.h"

namespace debugpanel::controls {

struct SelectEvent : platform::runtime::Event {
    static constexpr const char* SELECT = "select";
    explicit SelectEvent(int i) : platform::runtime::Event(SELECT), index(i) {}
    int index;
};

}  // namespace debugpanel::controls
