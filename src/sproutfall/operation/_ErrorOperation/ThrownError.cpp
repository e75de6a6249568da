/*
 * Rethrows a captured exception to learn its type, then fills in a number, text form and message
 * for it. The handlers run from specific to general: std::system_error derives from std::exception
 * and would lose its number if that handler came first.
 */
#include "sproutfall/operation/_ErrorOperation/ThrownError.h"

#include <system_error>

#include "logging/TolvaError.h"

namespace sproutfall::operation::_ErrorOperation {

ThrownError ThrownError::read(const std::exception_ptr& thrown) {
    ThrownError out;
    try {
        if (thrown) std::rethrow_exception(thrown);
        out.textForm = out.message = "null";
    } catch (const std::system_error& e) {
        out.numbered = true;
        out.errorId = e.code().value();
        out.message = e.what();
        // With error number 2 the text form starts "Error #2: ", while message stays without that
        // prefix.
        out.textForm = "Error #" + std::to_string(out.errorId) + ": " + out.message;
    } catch (const logging::TolvaError& e) {
        out.message = e.message();
        out.textForm = e.toString();
    } catch (const std::exception& e) {
        out.textForm = out.message = e.what();
    } catch (const std::string& text) {
        out.textForm = out.message = text;
    } catch (const char* text) {
        // Building a std::string from a null pointer is undefined, so a thrown null reads "null".
        out.textForm = out.message = text ? text : "null";
    } catch (...) {
        out.textForm = out.message = "[a thrown value that is not an error]";
    }
    return out;
}

}  // namespace sproutfall::operation::_ErrorOperation
