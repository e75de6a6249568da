/*
 * Builds the version 1 field table on the first call and returns that same table afterwards,
 * without descriptionOfChangeDisplay, which this class lacks.
 */
#include "sproutfall/save/SaveDataVersion1.h"

#include "sproutfall/save/_SaveData/SaveDataFields.h"

namespace sproutfall::save {

const lattix::util::serial::RecordType& SaveDataVersion1::storedType() {
    static const lattix::util::serial::RecordType type = lattix::util::serial::RecordType::make<SaveDataVersion1>(
        nullptr, _SaveData::SaveDataFields::of<SaveDataVersion1>());
    return type;
}

}  // namespace sproutfall::save
