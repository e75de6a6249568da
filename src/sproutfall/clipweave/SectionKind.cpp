/*
 * Defines the end rules' enumeration type; only Goto carries a parameter, the name of the section
 * to jump to.
 */
#include "sproutfall/clipweave/SectionKind.h"

#include "lattix/util/Value.h"

namespace sproutfall::clipweave {

using lattix::util::EnumValue;
using lattix::util::ValueKind;

LATTIX_ENUM_TYPE(SectionKind, kQualifiedName, {"Goto", {{"name", ValueKind::Text}}});

EnumValue SectionKind::goTo(const std::string& sectionName) { return type().value(Goto, {sectionName}); }

}  // namespace sproutfall::clipweave
