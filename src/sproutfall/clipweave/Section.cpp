/*
 * Describes a section for storage by four named fields. The kind also passes the SectionKind type,
 * because an EnumValue member alone does not say which enumeration it holds.
 */
#include "sproutfall/clipweave/Section.h"

namespace sproutfall::clipweave {

const lattix::util::serial::RecordType& Section::storedType() {
    using F = lattix::util::serial::Fields<Section>;
    static const lattix::util::serial::RecordType type = lattix::util::serial::RecordType::make<Section>(
        nullptr, {F::field("name", &Section::name), F::field("kind", &Section::kind, SectionKind::type()),
                  F::field("begin", &Section::begin), F::field("end", &Section::end)});
    return type;
}

}  // namespace sproutfall::clipweave
