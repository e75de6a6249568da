#pragma once
// The root of every game object that can stand in a message: it has a text form.
#include <string>

namespace lattix::util {

class Object {
public:
    virtual ~Object() = default;
    // The text form in messages and notes; the default names the object's class.
    virtual std::string toString() const;
};

}  // namespace lattix::util
