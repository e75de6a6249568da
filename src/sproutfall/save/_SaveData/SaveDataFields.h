#pragma once
// The stored fields of a save record version, in constructor order: the three versions share
// them but for the type of their challenge list and the change-notice flag of versions 2 and 3.
#include <vector>

#include "lattix/util/serial/SerialText.h"

namespace sproutfall::save::_SaveData {

class SaveDataFields {
public:
    template <typename C>
    static std::vector<lattix::util::serial::FieldDesc> of() {
        using F = lattix::util::serial::Fields<C>;
        std::vector<lattix::util::serial::FieldDesc> fields = {
            F::field("villageStatus", &C::villageStatus),
            F::field("challengeList", &C::challengeList),
            F::field("stageInfo", &C::stageInfo),
            F::field("seOn", &C::seOn),
            F::field("bgmOn", &C::bgmOn),
        };
        if constexpr (requires { &C::descriptionOfChangeDisplay; })
            fields.push_back(F::field("descriptionOfChangeDisplay", &C::descriptionOfChangeDisplay));
        for (auto& f : {F::field("uuid", &C::uuid), F::field("userId", &C::userId),
                        F::field("servertime", &C::servertime), F::field("version", &C::version)})
            fields.push_back(f);
        return fields;
    }
};

}  // namespace sproutfall::save::_SaveData
