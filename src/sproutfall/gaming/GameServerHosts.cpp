/*
 * Picks a stored host by build kind and returns it by reference, valid only while this object
 * lives and is not changed.
 */
#include "sproutfall/gaming/GameServerHosts.h"

namespace sproutfall::gaming {

const std::string& GameServerHosts::forBuild(config::BuildKind::Index kind) const {
    switch (kind) {
        case config::BuildKind::Release: return production;
        case config::BuildKind::Debug:
            if (development) return *development;
            return staging;
        case config::BuildKind::Beta:
        default: return staging;
    }
}

}  // namespace sproutfall::gaming
