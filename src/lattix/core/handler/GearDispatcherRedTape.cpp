/*
 * Routes an input by the type name of its enumeration, so all values of one enumeration reach the
 * same handler, which has to tell them apart itself.
 */
#include "lattix/core/handler/GearDispatcherRedTape.h"

#include <stdexcept>

#include "lattix/util/EnumType.h"
#include "logging/TolvaError.h"

namespace lattix::core {

void GearDispatcherRedTape::setFromName(const std::string& typeName, InputHandler handler,
                                        const logging::SourcePos& pos) {
    // A second handler for a type throws and the first stays; emplace alone would drop the new one
    // without a word.
    if (roleMap_.count(typeName))
        throw std::runtime_error("既に設定されている担当Enumです " + typeName + ", " + pos.toString());
    roleMap_.emplace(typeName, GearDispatcherHandlerOf<InputHandler>{std::move(handler), pos});
}

void GearDispatcherRedTape::execute(const util::EnumValue& input, const logging::SourcePos& pos) {
    auto it = roleMap_.find(input.typeName());
    if (it == roleMap_.end())
        throw logging::TolvaError("対応していないEnumが呼び出されました command=" + input.toString() +
                                      " roleMap=" + tableText() + " dispatcherPos=" + dispatcherPos_.toString(),
                                  pos);
    // A copy: the handler may replace the scene that owns this table.
    InputHandler handler = it->second.func;
    handler(input);
}

// Entries come out in type name order, because the map is sorted by it, and an empty table gives
// "{}". The text also goes into the error that execute() throws for an unregistered type.
std::string GearDispatcherRedTape::tableText() const {
    std::string out = "{";
    bool first = true;
    for (const auto& [name, record] : roleMap_) {
        if (!first) out += ", ";
        first = false;
        out += name + "=" + record.toString();
    }
    return out + "}";
}

}  // namespace lattix::core
