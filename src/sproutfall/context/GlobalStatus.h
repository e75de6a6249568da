#pragma once
// The application's shared status: the save in memory, the decided screen sizes, the report level
// the server gave, the review-prompt flag and the record or replay mode.
#include <memory>
#include <optional>
#include <string>

#include "lattix/util/EnumType.h"
#include "lattix/util/Object.h"
#include "platform/geom/Rectangle.h"

namespace sproutfall::save {
class SaveDataVersion3;
}

namespace sproutfall::context {

struct ReproduceMode {
    LATTIX_ENUM(Record, Replay);
};

// None: send nothing; ErrorMessage: the error list; ErrorReproduce: the error list and the record log.
struct ReportPlayDataLevel {
    LATTIX_ENUM(None, ErrorMessage, ErrorReproduce);
};

class GlobalStatus : public lattix::util::Object {
public:
    static constexpr int stageWidth = 480;
    static constexpr int stageHeight = 800;
    static constexpr const char* RESOURCE_VERSION = "000";
    // Set once at start-up to the application's version number.
    static std::string APP_VERSION;

    std::shared_ptr<save::SaveDataVersion3> saveData;
    double screenWidth = 0;
    double screenHeight = 0;
    std::optional<platform::geom::Rectangle> contentsArea;
    int reportPlayDataLevel = 0;
    // The store page the review prompt opens; a setting of the build.
    std::string reviewUrlString = "https://play.example.invalid/store/apps/details?id=sproutfall&hl=ja";
    bool reviewGuideDone = false;
    ReproduceMode::Index reproduseMode = ReproduceMode::Record;

    // 0, 1 and 2 map to their levels; anything else reads as None.
    ReportPlayDataLevel::Index getReportPlayDataLevel() const;
};

}  // namespace sproutfall::context
