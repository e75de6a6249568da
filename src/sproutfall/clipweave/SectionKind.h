#pragma once
// The end rule of a timeline section, an enumeration with parameters: Loop, Once, Pass, Stop and
// Goto(name). The playhead compiles these rules into control codes.
#include <string>

#include "lattix/util/EnumType.h"

namespace sproutfall::clipweave {

struct SectionKind {
    LATTIX_ENUM_INDEX(Loop, Once, Pass, Stop, Goto);
    static constexpr const char* kQualifiedName = "clipweave.SectionKind";

    static lattix::util::EnumValue loop() { return type().value(Loop); }
    static lattix::util::EnumValue once() { return type().value(Once); }
    static lattix::util::EnumValue pass() { return type().value(Pass); }
    static lattix::util::EnumValue stop() { return type().value(Stop); }
    static lattix::util::EnumValue goTo(const std::string& sectionName);
};

}  // namespace sproutfall::clipweave
