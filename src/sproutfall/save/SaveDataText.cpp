/*
 * Turns save records into text and back, with the registry naming the record types the reader may
 * build. Reading fails in two distinct ways, and SaveDataManagerImpl::getContent relies on that:
 * it catches a SerialError so the backup can stand in, while BROKEN ends the load.
 */
#include "sproutfall/save/SaveDataText.h"

#include <stdexcept>

#include "lattix/util/serial/SerialText.h"
#include "sproutfall/save/SaveDataCheck.h"
#include "sproutfall/save/SaveDataVersion1.h"
#include "sproutfall/save/SaveDataVersion2.h"
#include "sproutfall/save/SaveDataVersion3.h"

namespace sproutfall::save {

using lattix::util::serial::SerialText;
using lattix::util::serial::TypeRegistry;

const TypeRegistry& SaveDataText::registry() {
    static TypeRegistry reg;
    // A static initialiser runs once, so later calls do not add the types again.
    static const bool built = (reg.add<SaveDataVersion1>().add<SaveDataVersion2>().add<SaveDataVersion3>(), true);
    (void)built;
    return reg;
}

std::string SaveDataText::write(const SaveData& record) { return SerialText::write(record); }

std::shared_ptr<SaveData> SaveDataText::read(std::string_view text) {
    const lattix::util::Value root = SerialText::read(text, registry());
    std::shared_ptr<SaveData> record = root.asObjectOf<SaveData>();
    if (!record) throw std::runtime_error(SaveDataCheck::BROKEN);
    return record;
}

}  // namespace sproutfall::save
