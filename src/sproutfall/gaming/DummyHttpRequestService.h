#pragma once
// The game-server client of the offline build: no network; every request is answered 1 ms later,
// between frames. Sign-up and status check succeed with level 0; the data transfer, which needs
// a server to keep the save, answers with its failure inputs.
#include <functional>
#include <memory>
#include <string>

#include "lattix/core/GearHolderImpl.h"
#include "lattix/util/EnumValue.h"
#include "sproutfall/context/HookPorts.h"
#include "sproutfall/gaming/IHttpRequestService.h"

namespace sproutfall::gaming {

class DummyHttpRequestService : public lattix::core::GearHolderImpl, public IHttpRequestService {
    LATTIX_GEAR_META(DummyHttpRequestService)
public:
    // StatusCheckSucceed(0), whatever the arguments.
    void statusCheck(const std::string& usrId, const std::string& uuid) override;
    // SignupSucceed(a fresh unique id, "0", 0); the id is drawn when the answer is made.
    void signup(const std::string& uuid) override;
    // JsonRecordFailed: nothing would keep the save for another device.
    void jsonRecord(const std::string& usrId, const std::string& uuid, const std::string& saveData) override;
    // JsonReadFailed: there is no uploaded save to give.
    void jsonRead(const std::string& uuid, const std::string& relationCode, const std::string& password) override;

    // Defined out of line: the class's vtables then live in its own source file.
    std::string toString() const override;

    std::shared_ptr<context::HttpRequestServiceToHook> hook;

private:
    void answerLater(std::function<lattix::util::EnumValue()> makeAnswer);
};

}  // namespace sproutfall::gaming
