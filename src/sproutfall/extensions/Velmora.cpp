/*
 * Gives the session flag its one definition, initially false.
 */
#include "sproutfall/extensions/Velmora.h"

namespace sproutfall::extensions {

bool Velmora::isStarted = false;

}  // namespace sproutfall::extensions
