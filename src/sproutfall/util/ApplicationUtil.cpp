/*
 * Passes the compiled-in version text through a check that throws on an empty text and returns any
 * other text unchanged.
 */
#include "sproutfall/util/ApplicationUtil.h"

#include <stdexcept>

#include "Version.h"

namespace sproutfall::util {

std::string ApplicationUtil::getVersion() { return versionFrom(SPROUTFALL_VERSION); }

std::string ApplicationUtil::versionFrom(const std::string& descriptorVersion) {
    if (descriptorVersion.empty())
        throw std::runtime_error("バージョン情報がアプリケーション定義ファイルに存在しません。");
    return descriptorVersion;
}

}  // namespace sproutfall::util
