/*
 * Joins the configured hosts with the fixed paths and queries of the web pages.
 */
#include "sproutfall/gaming/WebPageHosts.h"

#include "sproutfall/gaming/HttpUtil.h"

namespace sproutfall::gaming {

const std::string& WebPageHosts::forBuild(config::BuildKind::Index kind) const {
    switch (kind) {
        case config::BuildKind::Release: return production;
        case config::BuildKind::Beta: return staging;
        // A kind outside the three named ones also lands on the development host.
        case config::BuildKind::Debug:
        default: return development;
    }
}

std::string WebPageHosts::contactUrl() const { return portal + CONTACT_PATH + "?game_id=" + CONTACT_GAME_ID; }

// Encoding keeps the text one value: "a&b" becomes "a%26b", so the ampersand starts no second
// parameter.
std::string WebPageHosts::shareUrl(const std::string& text) const {
    return socialNetwork + SHARE_PATH + "?status=" + HttpUtil::encodeURIComponent(text);
}

}  // namespace sproutfall::gaming
