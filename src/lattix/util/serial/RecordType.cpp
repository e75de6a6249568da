/*
 * Describes a record class at run time by a flat field list, the base's fields first, which serves
 * name lookup and the making of empty instances.
 */
#include "lattix/util/serial/RecordType.h"

#include <stdexcept>

namespace lattix::util::serial {

RecordType::RecordType(std::string name, const std::type_info& cppType, size_t size, const RecordType* base,
                       std::vector<FieldDesc> own, std::function<std::shared_ptr<Record>()> maker)
    : name_(std::move(name)), cppType_(&cppType), size_(size), base_(base), maker_(std::move(maker)) {
    if (base_) fields_ = base_->fields_;
    for (auto& f : own) {
        // fields_ already holds the base's fields and the earlier own ones, so redeclaring an
        // inherited name fails too.
        if (findField(f.name))
            throw std::logic_error("stored record " + name_ + " declares the field " + f.name + " twice");
        fields_.push_back(std::move(f));
    }
}

const FieldDesc* RecordType::findField(std::string_view name) const {
    for (const auto& f : fields_)
        if (f.name == name) return &f;
    return nullptr;
}

bool RecordType::isA(const RecordType& other) const {
    for (const RecordType* t = this; t; t = t->base_)
        if (t == &other) return true;
    return false;
}

std::shared_ptr<Record> RecordType::makeEmpty() const {
    if (!maker_) throw std::logic_error("stored record " + name_ + " cannot be made empty");
    std::shared_ptr<Record> r = maker_();
    for (const auto& f : fields_) f.clear(*r);
    return r;
}

}  // namespace lattix::util::serial
