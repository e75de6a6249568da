#pragma once
// Where the report endpoint lives for each report sender: scheme and host, nothing else. A
// setting of the build; the senders put the path after it. Reports carry the player's id and
// the play log, so they go over HTTPS with the peer checked, like the game server's requests.
#include <string>

namespace sproutfall::operation::serverLog {

struct ReportHosts {
    static constexpr const char* PATH = "/sproutfall/report_play_data/save";

    std::string production = "https://report.sproutfall.example.invalid";
    std::string staging = "https://staging.report.sproutfall.example.invalid";
    std::string development = "https://dev.report.sproutfall.example.invalid";
};

}  // namespace sproutfall::operation::serverLog
