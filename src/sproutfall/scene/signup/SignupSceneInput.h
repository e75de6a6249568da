#pragma once
// The inputs of the sign-up scene: the game server's sign-up and status-check answers, and the
// retry of the failure dialog.
#include <cstdint>
#include <string>

#include "lattix/util/EnumType.h"

namespace sproutfall::scene::signup {

struct SignupSceneInput {
    LATTIX_ENUM(SignupSucceed, SignupFailed, SignupRetry, StatusCheckSucceed, StatusCheckFailed, StatusCheckRetry);
    static lattix::util::EnumValue signupSucceed(const std::string& userId, const std::string& serverTime,
                                                 int32_t reportLevel) {
        return type().value(SignupSucceed, {userId, serverTime, reportLevel});
    }
    static lattix::util::EnumValue statusCheckSucceed(int32_t reportLevel) {
        return type().value(StatusCheckSucceed, {reportLevel});
    }
};

}  // namespace sproutfall::scene::signup
