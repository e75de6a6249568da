/*
 * Takes ids from libuuid; the text buffer holds the 36 characters and a terminating zero.
 */
#include "sproutfall/util/UIDUtil.h"

#include <uuid/uuid.h>

namespace sproutfall::util {

std::string UIDUtil::createUID() {
    uuid_t id;
    uuid_generate(id);
    char text[37];
    uuid_unparse_upper(id, text);
    return std::string(text);
}

}  // namespace sproutfall::util
