/*
 * Builds the version 2 field table once, on first use; descriptionOfChangeDisplay is included
 * because the class declares it.
 */
#include "sproutfall/save/SaveDataVersion2.h"

#include "sproutfall/save/_SaveData/SaveDataFields.h"

namespace sproutfall::save {

const lattix::util::serial::RecordType& SaveDataVersion2::storedType() {
    static const lattix::util::serial::RecordType type = lattix::util::serial::RecordType::make<SaveDataVersion2>(
        nullptr, _SaveData::SaveDataFields::of<SaveDataVersion2>());
    return type;
}

}  // namespace sproutfall::save
