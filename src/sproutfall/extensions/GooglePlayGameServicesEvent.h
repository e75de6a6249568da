/*
 * Carries one outcome of the game-service extension to listeners: the code text becomes the
 * event's type and the number travels beside it. The type texts equal the extension's status
 * codes, so GooglePlayGameServices can compare a code and pass it on unchanged.
 */
#pragma once
// An outcome announced by the game-service extension: its type, and the extension's status code.
#include <cstdint>
#include <string>

#include "platform/runtime/Event.h"

namespace sproutfall::extensions {

struct GooglePlayGameServicesEvent : platform::runtime::Event {
    // LocalGameServicesExtension spells these texts out itself, so a spelling changed only here
    // would leave its events unrecognized.
    static constexpr const char* ON_SIGN_IN_SUCCESS = "ON_SIGN_IN_SUCCESS";
    static constexpr const char* ON_SIGN_IN_FAIL = "ON_SIGN_IN_FAIL";
    static constexpr const char* ON_SIGN_OUT_SUCCESS = "ON_SIGN_OUT_SUCCESS";
    static constexpr const char* ON_SIGN_OUT_FAIL = "ON_SIGN_OUT_FAIL";
    static constexpr const char* ON_ACHIEVEMENT_FAIL = "ON_ACHIEVEMENT_FAIL";
    static constexpr const char* ON_ACHIEVEMENT_SUCCESS = "ON_ACHIEVEMENT_SUCCESS";
    static constexpr const char* ON_LEADERBOARD_FAIL = "ON_LEADERBOARD_FAIL";
    static constexpr const char* ON_LEADERBOARD_SUCCESS = "ON_LEADERBOARD_SUCCESS";

    explicit GooglePlayGameServicesEvent(std::string type_, int32_t statusCode_ = 0)
        : Event(std::move(type_)), statusCode(statusCode_) {}

    int32_t statusCode = 0;
};

}  // namespace sproutfall::extensions
