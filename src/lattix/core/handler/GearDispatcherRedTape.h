#pragma once
// An input table: routes an input to the one handler registered for its enumeration type.
#include <functional>
#include <map>
#include <string>

#include "lattix/core/handler/GearDispatcherHandler.h"
#include "lattix/util/EnumValue.h"

namespace lattix::core {

using InputHandler = std::function<void(const util::EnumValue&)>;

class GearDispatcherRedTape {
public:
    explicit GearDispatcherRedTape(logging::SourcePos pos) : dispatcherPos_(std::move(pos)) {}

    void setFromName(const std::string& typeName, InputHandler handler, const logging::SourcePos& pos);
    void execute(const util::EnumValue& input, const logging::SourcePos& pos);
    bool handles(const std::string& typeName) const { return roleMap_.count(typeName) != 0; }
    // The table as text: "{type=[Handler ...], ...}".
    std::string tableText() const;

private:
    std::map<std::string, GearDispatcherHandlerOf<InputHandler>> roleMap_;
    logging::SourcePos dispatcherPos_;
};

}  // namespace lattix::core
