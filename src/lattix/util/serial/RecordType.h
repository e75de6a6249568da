#pragma once
// The stored description of a record class: qualified name, stored base, fields in written order
// and how to make an empty instance.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "lattix/util/TypeName.h"
#include "lattix/util/serial/FieldDesc.h"
#include "lattix/util/serial/Record.h"

namespace lattix::util::serial {

class RecordType {
public:
    // C's qualified name is typeName<C>(): its kQualifiedName, else its C++ name with dots.
    template <typename C>
    static RecordType make(const RecordType* base, std::vector<FieldDesc> own) {
        static_assert(std::is_base_of_v<Record, C>, "a stored record derives from serial::Record");
        std::function<std::shared_ptr<Record>()> maker;
        if constexpr (std::is_default_constructible_v<C> && !std::is_abstract_v<C>)
            maker = [] { return std::shared_ptr<Record>(std::make_shared<C>()); };
        return RecordType(typeName<C>(), typeid(C), sizeof(C), base, std::move(own), std::move(maker));
    }

    RecordType(const RecordType&) = delete;
    RecordType& operator=(const RecordType&) = delete;
    RecordType(RecordType&&) = default;

    const std::string& name() const { return name_; }
    const std::type_info& cppType() const { return *cppType_; }
    size_t instanceSize() const { return size_; }
    const RecordType* base() const { return base_; }
    // All stored fields, the base classes' first.
    const std::vector<FieldDesc>& fields() const { return fields_; }
    const FieldDesc* findField(std::string_view name) const;

    // This class or one derived from `other`.
    bool isA(const RecordType& other) const;
    // Abstract classes and those without a default constructor cannot be read.
    bool canMake() const { return bool(maker_); }
    // A new instance whose every stored field holds the empty value of its type: the defaults
    // of the constructor do not survive, so a field missing from a text reads as empty.
    std::shared_ptr<Record> makeEmpty() const;

private:
    RecordType(std::string name, const std::type_info& cppType, size_t size, const RecordType* base,
               std::vector<FieldDesc> own, std::function<std::shared_ptr<Record>()> maker);

    std::string name_;
    const std::type_info* cppType_;
    size_t size_;
    const RecordType* base_;
    std::vector<FieldDesc> fields_;
    std::function<std::shared_ptr<Record>()> maker_;
};

}  // namespace lattix::util::serial
