#pragma once
// A gear's registry: instances published into a subtree by type or by enumeration key, fetched
// by climbing the chain of parent registries to the root.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "lattix/util/EnumValue.h"
#include "lattix/util/Object.h"
#include "lattix/util/TypeName.h"
#include "logging/SourcePos.h"

namespace lattix::core {

class GearHolderLow;

// A published instance, type-erased; it is only ever cast back to the type it was published as.
struct Published {
    std::shared_ptr<void> ptr;
    std::function<std::string()> text;
};

// The text form of any instance: its own where it is an Object, else its class named.
template <typename T>
std::string instanceText(const std::shared_ptr<T>& instance) {
    if (!instance) return "null";
    if constexpr (std::is_base_of_v<util::Object, T>)
        return instance->toString();
    else if constexpr (std::is_polymorphic_v<T>) {
        if (auto* o = dynamic_cast<const util::Object*>(instance.get())) return o->toString();
    }
    const std::string& name = util::typeName<T>();
    return "[object " + name.substr(name.rfind('.') + 1) + "]";
}

template <typename T>
Published publish(const std::shared_ptr<T>& instance) {
    return Published{std::static_pointer_cast<void>(instance), [instance] { return instanceText(instance); }};
}

class Diffuser {
public:
    explicit Diffuser(GearHolderLow* holder) : holder_(holder) {}

    void setParent(Diffuser* parent) { parent_ = parent; }
    Diffuser* parent() const { return parent_; }

    void add(const std::string& typeKey, Published instance);
    void addWithKey(const util::EnumValue& key, Published instance);
    // The instance under the key here or in the nearest ancestor; a miss at the root throws.
    const Published& get(const std::string& typeKey, const logging::SourcePos& pos) const;
    const Published& getWithKey(const util::EnumValue& key, const logging::SourcePos& pos) const;

    // "key:K =>value:V, " for every entry, type entries first.
    std::string getDictionaryCondition() const;
    void dispose();

private:
    const Published* findHere(const std::string& typeKey) const;
    const Published* findHere(const util::EnumValue& key) const;

    GearHolderLow* holder_;
    Diffuser* parent_ = nullptr;
    std::vector<std::pair<std::string, Published>> instanceClassDictionary_;
    std::vector<std::pair<util::EnumValue, Published>> instanceEnumDictionary_;
};

}  // namespace lattix::core
