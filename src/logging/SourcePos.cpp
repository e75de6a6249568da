/*
 * Turns what the compiler says about a call site into a short file name, a dotted class name and a
 * method name. The class has to be cut out of the full function signature, since the plain
 * function name does not carry it.
 */
#include "logging/SourcePos.h"

#include "lattix/util/TypeName.h"

namespace logging {

namespace {

// "void sproutfall::Top::frame(int)" -> "sproutfall::Top"; free functions give "".
std::string enclosingClass(std::string_view pretty, std::string_view function) {
    // Cut the parameter list: the first '(' that follows the function's own name.
    size_t nameAt = std::string_view::npos;
    // The name may also occur earlier as part of the scope. In "sproutfall::Top::Top()" the first
    // "Top" is followed by ':' and skipped, and the second, before '(', is taken.
    for (size_t at = pretty.find(function); at != std::string_view::npos; at = pretty.find(function, at + 1)) {
        size_t after = at + function.size();
        if (after < pretty.size() && pretty[after] == '(') {
            nameAt = at;
            break;
        }
    }
    if (nameAt == std::string_view::npos || nameAt < 2 || pretty.substr(nameAt - 2, 2) != "::") return "";
    std::string_view scope = pretty.substr(0, nameAt - 2);
    // The return type and qualifiers stand before the scope, separated by a blank outside templates.
    int depth = 0;
    size_t start = 0;
    // Runs from the right, so '>' opens a template list and '<' closes it; the blank in "Pool<int,
    // 4>" is passed over. Without an outer blank, as for constructors, start stays 0 and the whole
    // scope is kept.
    for (size_t i = scope.size(); i-- > 0;) {
        char c = scope[i];
        if (c == '>')
            ++depth;
        else if (c == '<')
            --depth;
        else if (c == ' ' && depth == 0) {
            start = i + 1;
            break;
        }
    }
    return std::string(scope.substr(start));
}

// "src/logging/Note.cpp" gives "Note.cpp"; a name without a slash is kept whole.
std::string baseName(const char* file) {
    std::string_view f(file);
    size_t slash = f.rfind('/');
    return std::string(slash == std::string_view::npos ? f : f.substr(slash + 1));
}

}  // namespace

SourcePos SourcePos::fromCallSite(const char* file, int line, std::string_view prettyFunction, const char* function) {
    SourcePos pos;
    pos.fileName = baseName(file);
    pos.lineNumber = line;
    pos.className = lattix::util::qualifiedNameFromCpp(enclosingClass(prettyFunction, function));
    pos.methodName = function;
    return pos;
}

std::string SourcePos::toString() const {
    return "{ fileName : " + fileName + ", lineNumber : " + std::to_string(lineNumber) + ", className : " + className +
           ", methodName : " + methodName + " }";
}

}  // namespace logging
