/*
 * Names the four settings for the serializer, and clone depends on that table because it copies by
 * writing and reading text.
 */
#include "debugpanel/Config.h"

namespace debugpanel {

LATTIX_RECORD_TABLE(Config, lattix::util::serial::Record, F::field("scale", &Config::scale),
                    F::field("padding", &Config::padding), F::field("childMargin", &Config::childMargin),
                    F::field("alignH", &Config::alignH, AlignH::type()))

AlignH::Index Config::align() const {
    // A missing alignH counts as Left.
    return alignH && alignH->index() == AlignH::Right ? AlignH::Right : AlignH::Left;
}

std::shared_ptr<Config> Config::clone() const {
    // Made on the first clone and never deleted, so it stays usable until the program ends.
    static const lattix::util::serial::TypeRegistry* types = [] {
        auto* r = new lattix::util::serial::TypeRegistry();
        r->add<Config>();
        return r;
    }();
    using lattix::util::serial::SerialText;
    return SerialText::readRecord<Config>(SerialText::write(*this), *types);
}

std::string Config::toString() const {
    // alignH is optional, so an unset one prints as null.
    return "[Config scale=" + lattix::util::realToText(scale) + " padding=" + std::to_string(padding) +
           " childMargin=" + std::to_string(childMargin) + " alignH=" + (alignH ? alignH->name() : "null") + "]";
}

}  // namespace debugpanel
