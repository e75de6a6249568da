#pragma once
// One challenge's record of three flags. Records are shared: the list hands out the record it
// holds, and the game-service client hands the same record back for its confirmation flag.
#include "lattix/util/EnumValue.h"
#include "lattix/util/serial/Record.h"

namespace sproutfall::scene::challenge::date {

class ChallengeListDate : public lattix::util::serial::Record {
    LATTIX_RECORD(ChallengeListDate)
public:
    static constexpr const char* kQualifiedName = "sproutfall.scene.challenge.date.ChallengeListDate";

    bool conditionFlag = false;
    bool payFlag = false;
    bool googlePlayResult = false;

    // Sets the flag that a ChallengeListDateKind names; no flag is ever cleared.
    void flagTrue(const lattix::util::EnumValue& flag);

    std::string toString() const override;
};

}  // namespace sproutfall::scene::challenge::date
