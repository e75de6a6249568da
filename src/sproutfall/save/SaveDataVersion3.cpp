/*
 * Builds the version 3 field table once, on first use, and hands out the same object on every
 * later call.
 */
#include "sproutfall/save/SaveDataVersion3.h"

#include "sproutfall/save/_SaveData/SaveDataFields.h"

namespace sproutfall::save {

const lattix::util::serial::RecordType& SaveDataVersion3::storedType() {
    static const lattix::util::serial::RecordType type = lattix::util::serial::RecordType::make<SaveDataVersion3>(
        nullptr, _SaveData::SaveDataFields::of<SaveDataVersion3>());
    return type;
}

}  // namespace sproutfall::save
