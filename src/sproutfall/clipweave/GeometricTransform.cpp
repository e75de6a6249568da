/*
 * Ties each stored name of the transform, a to ty, to the member it fills. The description is
 * built on the first call and kept, so every caller gets a reference to the same object.
 */
#include "sproutfall/clipweave/GeometricTransform.h"

namespace sproutfall::clipweave {

const lattix::util::serial::RecordType& GeometricTransform::storedType() {
    using F = lattix::util::serial::Fields<GeometricTransform>;
    static const lattix::util::serial::RecordType type = lattix::util::serial::RecordType::make<GeometricTransform>(
        nullptr, {F::field("a", &GeometricTransform::a), F::field("b", &GeometricTransform::b),
                  F::field("c", &GeometricTransform::c), F::field("d", &GeometricTransform::d),
                  F::field("tx", &GeometricTransform::tx), F::field("ty", &GeometricTransform::ty)});
    return type;
}

}  // namespace sproutfall::clipweave
