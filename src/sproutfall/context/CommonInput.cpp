/*
 * Declares what the application-wide inputs carry and packs their data into enum values. Each
 * maker method fills the parameters in the order the table gives them. Readers fetch them by
 * position, so the table, the makers and the readers must change together.
 */
#include "sproutfall/context/CommonInput.h"

#include "platform/geom/RectangleRecord.h"

namespace sproutfall::context {

using lattix::util::EnumValue;
using lattix::util::Value;
using lattix::util::ValueKind;

// Inputs left out of this table, such as Activate, carry no parameters.
LATTIX_ENUM_TYPE(CommonInput, "sproutfall.context.CommonInput",
                 {"SubmitLeaderboardComplete", {{"id", ValueKind::Text}}},
                 {"SubmitAchievementComplete",
                  {{"challenge", ValueKind::Enum, "sproutfall.scene.challenge.date.ChallengeListKind2"}}},
                 {"DecideContentsArea", {{"area", ValueKind::Object, platform::geom::RectangleRecord::kQualifiedName}}},
                 {"DecideScreenSize", {{"width", ValueKind::Real}, {"height", ValueKind::Real}}});

EnumValue CommonInput::submitLeaderboardComplete(const std::string& leaderboardId) {
    return type().value(SubmitLeaderboardComplete, {leaderboardId});
}

EnumValue CommonInput::submitAchievementComplete(const EnumValue& challengeKind) {
    return type().value(SubmitAchievementComplete, {challengeKind});
}

EnumValue CommonInput::decideContentsArea(const platform::geom::Rectangle& area) {
    // The rectangle travels as an object parameter, so it is wrapped in a shared record that
    // contentsAreaOf unwraps.
    return type().value(DecideContentsArea, {Value(std::make_shared<platform::geom::RectangleRecord>(area))});
}

EnumValue CommonInput::decideScreenSize(double width, double height) {
    return type().value(DecideScreenSize, {width, height});
}

platform::geom::Rectangle CommonInput::contentsAreaOf(const EnumValue& input) {
    auto record = input.param(0).asObjectOf<platform::geom::RectangleRecord>();
    // Reached when parameter 0 holds no RectangleRecord.
    if (!record) throw std::invalid_argument("DecideContentsArea carries no rectangle: " + input.toString());
    return record->rectangle();
}

}  // namespace sproutfall::context
