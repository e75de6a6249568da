#pragma once
// Hands a message and a screenshot to the share extension.
#include "lattix/core/GearHolderImpl.h"

namespace sproutfall::extensions {

class ShareManager : public lattix::core::GearHolderImpl {};

}  // namespace sproutfall::extensions
