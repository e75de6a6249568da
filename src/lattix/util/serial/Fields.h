#pragma once
// Builds the field list of a stored record class C from member pointers, so that each field's
// type is checked by the compiler and has a codec. Members of C's base classes may be named.
#include <type_traits>

#include "lattix/util/serial/Codec.h"
#include "lattix/util/serial/FieldDesc.h"

namespace lattix::util::serial {

template <typename C>
struct Fields {
    template <typename T, typename Owner>
    static FieldDesc field(const char* name, T Owner::*member, FieldHint hint = {}) {
        static_assert(std::is_base_of_v<Owner, C>, "the member belongs to another class");
        static_assert(!std::is_same_v<T, EnumValue>, "an enumeration field may be null: use std::optional<EnumValue>");
        T C::*m = member;
        return FieldDesc{
            name, [m, hint](Writer& w, const Record& r) { Codec<T>::write(w, static_cast<const C&>(r).*m, hint); },
            [m, hint](Reader& r, Record& rec) { static_cast<C&>(rec).*m = Codec<T>::read(r, hint); },
            [m](Record& rec) { Codec<T>::clear(static_cast<C&>(rec).*m); },
            [hint](TypeRegistry& reg) { Codec<T>::collect(reg, hint); }};
    }
    // A field whose enumeration values (the value, list items or map keys) belong to `type`.
    template <typename T, typename Owner>
    static FieldDesc field(const char* name, T Owner::*member, const EnumType& type) {
        return field(name, member, FieldHint{&type});
    }
};

}  // namespace lattix::util::serial
