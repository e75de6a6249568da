#include "sproutfall/clipweave/SectionKind.h"

#include "lattix/util/Value.h"

namespace sproutfall::clipweave {

using lattix::util::EnumType;
using lattix::util::EnumValue;
using lattix::util::ValueKind;

const EnumType& SectionKind::type() {
    static const EnumType t(kQualifiedName, {"Loop", "Once", "Pass", "Stop", {"Goto", {{"name", ValueKind::Text}}}});
    return t;
}

EnumValue SectionKind::goTo(const std::string& sectionName) { return type().value(Goto, {sectionName}); }

}  // namespace sproutfall::clipweave
