#pragma once
// The serialized text of save records, and the registry of every type a save file may name.
#include <memory>
#include <string>
#include <string_view>

#include "lattix/util/serial/TypeRegistry.h"
#include "sproutfall/save/SaveData.h"

namespace sproutfall::save {

class SaveDataText {
public:
    // The three record versions and every class and enumeration they hold.
    static const lattix::util::serial::TypeRegistry& registry();
    static std::string write(const SaveData& record);
    // The record of any stored version that the text holds. A text that does not follow the
    // serialized form fails with the reader's error; one that holds something other than a save
    // record fails with SaveDataCheck::BROKEN.
    static std::shared_ptr<SaveData> read(std::string_view text);
};

}  // namespace sproutfall::save
