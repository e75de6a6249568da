/*
 * Gives objects a default text from their runtime class: a sproutfall::Top reads "[object Top]".
 */
#include "lattix/util/Object.h"

#include "lattix/util/TypeName.h"

namespace lattix::util {

std::string Object::toString() const {
    std::string name = qualifiedNameOf(typeid(*this));
    size_t dot = name.rfind('.');
    return "[object " + (dot == std::string::npos ? name : name.substr(dot + 1)) + "]";
}

}  // namespace lattix::util
