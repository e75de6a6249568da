/*
 * Narrows the generic list to argument-free handlers, which execute() calls in list order through
 * run().
 */
#include "lattix/core/handler/GearDispatcher.h"

namespace lattix::core {

void GearDispatcher::autoAdd(const AnyHandler& handler, const logging::SourcePos& pos) {
    // A ToolHandler is refused at registration, since execute() has no tool to pass it.
    if (!std::holds_alternative<PlainHandler>(handler))
        throw logging::TolvaError(
            "引数を取るハンドラは引数のないハンドラリストに登録できません: " + pos.className + "." + pos.methodName,
            LATTIX_POS);
    add(std::get<PlainHandler>(handler), pos);
}

void GearDispatcher::execute(const logging::SourcePos&) {
    run([](const Record& r) { r.func(); });
}

}  // namespace lattix::core
