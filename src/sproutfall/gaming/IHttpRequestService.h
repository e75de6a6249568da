#pragma once
// The game server's four requests as the scenes make them. No operation returns an answer: each
// raises exactly one input of the calling scene later, through the hook, success or not.
#include <string>

#include "lattix/core/GearHolderLow.h"

namespace sproutfall::gaming {

class IHttpRequestService : public virtual lattix::core::GearHolder {
public:
    // Answer: SignupSceneInput.StatusCheckSucceed(level), whatever happens.
    virtual void statusCheck(const std::string& usrId, const std::string& uuid) = 0;
    // Answer: SignupSceneInput.SignupSucceed(userId, serverTime, level) or SignupFailed.
    virtual void signup(const std::string& uuid) = 0;
    // Answer: GameOptionSceneInput.JsonRecordSucceed(relationCode, password) or JsonRecordFailed.
    virtual void jsonRecord(const std::string& usrId, const std::string& uuid, const std::string& saveData) = 0;
    // Answer: GameOptionSceneInput.JsonReadSucceed(saveText) or JsonReadFailed.
    virtual void jsonRead(const std::string& uuid, const std::string& relationCode, const std::string& password) = 0;
};

}  // namespace sproutfall::gaming
