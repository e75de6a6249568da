#pragma once
// Where the web pages that the options screen opens live, by kind of build: the terms of use and
// the licence on the game's web host, the portal's contact form and the social network's share
// page. Scheme and host are settings of the build, as the game server's are; the paths and
// queries belong to the pages.
//
//   page      Debug                  Beta               Release              path and query
//   terms     http://<development>   http://<staging>   https://<production>  /sproutfall/kiyaku
//   licence   http://<development>   http://<staging>   https://<production>  /sproutfall/copyright
//   contact   https://<portal> for every kind               /sp/inquiry/game/form.php?game_id=mire015
//                                                           &entry_os=..&entry_appli=..&entry_model=..
//   share     http://<socialNetwork> for every kind         /home?status=<share text, percent-encoded>
#include <string>

#include "sproutfall/config/BuildKind.h"

namespace sproutfall::gaming {

struct WebPageHosts {
    static constexpr const char* AGREEMENT_PATH = "/sproutfall/kiyaku";
    static constexpr const char* LICENSE_PATH = "/sproutfall/copyright";
    static constexpr const char* CONTACT_PATH = "/sp/inquiry/game/form.php";
    static constexpr const char* CONTACT_GAME_ID = "mire015";
    static constexpr const char* SHARE_PATH = "/home";

    // The game's web host, holding the terms and the licence: plain http for development and
    // staging, https for the release.
    std::string development = "http://dev.web.sproutfall.example.invalid";
    std::string staging = "http://staging.web.sproutfall.example.invalid";
    std::string production = "https://sproutfall.portal.example.invalid";
    // The portal, whose inquiry form takes the contact, over https.
    std::string portal = "https://portal.example.invalid";
    // The social network's web host; its share page is opened over plain http.
    std::string socialNetwork = "http://social.example.invalid";

    // Release: production; Beta: staging; Debug: development.
    const std::string& forBuild(config::BuildKind::Index kind) const;
    std::string agreementUrl(config::BuildKind::Index kind) const { return forBuild(kind) + AGREEMENT_PATH; }
    std::string licenseUrl(config::BuildKind::Index kind) const { return forBuild(kind) + LICENSE_PATH; }
    // The contact form with the game's id; the device fields follow it.
    std::string contactUrl() const;
    // The share page with the text, percent-encoded, as its one query value.
    std::string shareUrl(const std::string& text) const;
};

}  // namespace sproutfall::gaming
