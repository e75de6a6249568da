#pragma once
// The base of every class whose instances are stored in serialized text as `c` records.
#include <type_traits>

#include "lattix/util/Object.h"

namespace lattix::util::serial {

class RecordType;

class Record : public virtual Object {
public:
    // The stored description of the object's own class (LATTIX_RECORD provides it).
    virtual const RecordType& recordType() const = 0;
};

// The RecordType of a record class's base, or none when it derives from Record directly.
template <typename Base>
const RecordType* baseRecordType() {
    if constexpr (std::is_same_v<Base, Record>)
        return nullptr;
    else
        return &Base::storedType();
}

}  // namespace lattix::util::serial

// In the class body of a stored record: declares its RecordType.
#define LATTIX_RECORD(Class)                                                                       \
public:                                                                                            \
    static const ::lattix::util::serial::RecordType& storedType();                                 \
    const ::lattix::util::serial::RecordType& recordType() const override { return storedType(); } \
                                                                                                   \
private:

// In a source file: the fields of Class in their written order, after those of Base (which is
// ::lattix::util::serial::Record for a class without a stored base). Inside, `F` is
// ::lattix::util::serial::Fields<Class>. A class declared wholly in a header (a test fixture)
// uses LATTIX_RECORD_TABLE_INLINE there instead.
#define LATTIX_RECORD_TABLE_BODY(Class, Base, ...)                                                              \
    {                                                                                                           \
        using F = ::lattix::util::serial::Fields<Class>;                                                        \
        (void)sizeof(F);                                                                                        \
        static const ::lattix::util::serial::RecordType type = ::lattix::util::serial::RecordType::make<Class>( \
            ::lattix::util::serial::baseRecordType<Base>(), {__VA_ARGS__});                                     \
        return type;                                                                                            \
    }
#define LATTIX_RECORD_TABLE(Class, Base, ...) \
    const ::lattix::util::serial::RecordType& Class::storedType() LATTIX_RECORD_TABLE_BODY(Class, Base, __VA_ARGS__)
#define LATTIX_RECORD_TABLE_INLINE(Class, Base, ...)                     \
    inline const ::lattix::util::serial::RecordType& Class::storedType() \
        LATTIX_RECORD_TABLE_BODY(Class, Base, __VA_ARGS__)
