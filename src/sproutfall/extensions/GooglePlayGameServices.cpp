/*
 * Turns method calls into named operations on one extension context, and that context's status
 * texts into typed events for listeners. The single instance is made by getInstance(), which opens
 * the context and registers onStatus() as its listener. Requests return nothing; their outcomes
 * come back later through onStatus(), while authenticated() is answered at once.
 */
#include "sproutfall/extensions/GooglePlayGameServices.h"

#include <array>
#include <stdexcept>

#include "sproutfall/extensions/ExtensionContextFactory.h"
#include "sproutfall/extensions/GooglePlayGameServicesEvent.h"
#include "sproutfall/gaming/IntegerTextUtil.h"
#include "sproutfall/util/PlatformContext.h"

namespace sproutfall::extensions {

using lattix::util::Value;

namespace {

std::shared_ptr<GooglePlayGameServices>& instance() {
    static std::shared_ptr<GooglePlayGameServices> i;
    return i;
}
// Set while the constructor of the instance runs, so that a second construction is told apart.
bool& constructing() {
    static bool c = false;
    return c;
}

}  // namespace

// On an Android maker text this is true even when the factory has no maker, in which case
// getInstance() still fails.
bool GooglePlayGameServices::isSupported() {
    return util::PlatformContext::runtime().manufacturer().find("Android") != std::string::npos ||
           ExtensionContextFactory::provides(EXTENSION_ID);
}

// The reference is to the static pointer itself, so it reads null after resetForTest(); copy the
// pointer to keep the instance.
const std::shared_ptr<GooglePlayGameServices>& GooglePlayGameServices::getInstance() {
    if (!instance()) {
        // make_shared needs a public constructor, so this flag is what lets the constructor tell
        // this call from a direct one.
        constructing() = true;
        try {
            instance() = std::make_shared<GooglePlayGameServices>();
        } catch (...) {
            // A failed construction leaves no instance, so the next call tries again; were the
            // flag left set, a direct construction would pass the constructor's check.
            constructing() = false;
            throw;
        }
        constructing() = false;
    }
    return instance();
}

void GooglePlayGameServices::resetForTest() { instance().reset(); }

GooglePlayGameServices::GooglePlayGameServices() {
    if (instance() || !constructing())
        throw std::runtime_error("This is a singleton, use getInstance(), do not call the constructor directly.");
    _context = ExtensionContextFactory::createExtensionContext(EXTENSION_ID);
    if (!_context)
        throw std::runtime_error(
            "ERROR - Extension context is null. Please check if extension.xml is setup correctly.");
    // The listener captures a bare this, so the context must not outlive this object; as a member
    // it normally ends with it.
    _context->setStatusListener([this](const std::string& code, const std::string& level) { onStatus(code, level); });
}

bool GooglePlayGameServices::authenticated() {
    Value answer = _context->call("isSigned", {});
    return answer.isBool() && answer.asBool();
}

// Support is asked anew at each call, so off Android, removing the maker from the factory silences
// an instance whose context is already open.
void GooglePlayGameServices::callIfSupported(const std::string& operation, const std::vector<Value>& args) {
    if (isSupported()) _context->call(operation, args);
}

void GooglePlayGameServices::signIn() { callIfSupported("signIn"); }

void GooglePlayGameServices::signOut() { callIfSupported("signOut"); }

void GooglePlayGameServices::reportAchievement(const std::string& achievementId, double percent) {
    // The extension's own spelling of the operation.
    callIfSupported("reportAchievemnt", {achievementId, percent});
}

void GooglePlayGameServices::showStandardAchievements() { callIfSupported("showAchievements"); }

void GooglePlayGameServices::reportLeaderboard(const std::string& leaderboardId, double value) {
    callIfSupported("reportLeaderboard", {leaderboardId, value});
}

void GooglePlayGameServices::showStandardLeaderboards(const std::string& category) {
    callIfSupported("showLeaderboards", {category});
}

void GooglePlayGameServices::onStatus(const std::string& code, const std::string& level) {
    static const std::array<const char*, 8> codes = {
        GooglePlayGameServicesEvent::ON_SIGN_IN_SUCCESS,  GooglePlayGameServicesEvent::ON_SIGN_IN_FAIL,
        GooglePlayGameServicesEvent::ON_SIGN_OUT_SUCCESS, GooglePlayGameServicesEvent::ON_SIGN_OUT_FAIL,
        GooglePlayGameServicesEvent::ON_ACHIEVEMENT_FAIL, GooglePlayGameServicesEvent::ON_ACHIEVEMENT_SUCCESS,
        GooglePlayGameServicesEvent::ON_LEADERBOARD_FAIL, GooglePlayGameServicesEvent::ON_LEADERBOARD_SUCCESS,
    };
    // The comparison is by content, not by pointer. Code "ON_SIGN_IN_FAIL" with level "1" matches
    // the second entry and is dispatched as an event of that type with status code 1.
    for (const char* known : codes) {
        if (code != known) continue;
        GooglePlayGameServicesEvent event(code, gaming::IntegerTextUtil::leadingInteger(level));
        dispatchEvent(event);
        return;
    }
}

}  // namespace sproutfall::extensions
