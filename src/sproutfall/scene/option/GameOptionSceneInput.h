#pragma once
// The inputs of the options screen: its buttons and switches, the dialogs' answers and the game
// server's answers to the data transfer.
#include <string>

#include "lattix/util/EnumType.h"

namespace sproutfall::scene::option {

struct GameOptionSceneInput {
    LATTIX_ENUM(BackScene, ToCreditsScene, ChangeBgmToggle, ChangeSeToggle, Tweet, Review, PressDataSuccesionButton,
                PressSuccesionCodeButton, PressAgreementButton, PressContactButton, PressLicenseButton, RequestRecord,
                AcceptRecord, JsonRecordSucceed, JsonRecordFailed, RequestRead, AcceptRead, JsonReadSucceed,
                JsonReadFailed, ContactConfirm);
    static lattix::util::EnumValue jsonRecordSucceed(const std::string& relationCode, const std::string& password) {
        return type().value(JsonRecordSucceed, {relationCode, password});
    }
    static lattix::util::EnumValue requestRead(const std::string& relationCode, const std::string& password) {
        return type().value(RequestRead, {relationCode, password});
    }
    static lattix::util::EnumValue jsonReadSucceed(const std::string& saveText) {
        return type().value(JsonReadSucceed, {saveText});
    }
};

}  // namespace sproutfall::scene::option
