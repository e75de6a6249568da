/*
 * Stores a gear's published instances in two lists, by type name and by enumeration key, and
 * answers a lookup by climbing the parent registries until one holds the key. A duplicate is
 * refused only within the same registry. A child may therefore publish under a key its parent also
 * has, and its own instance then wins for lookups that start at or below it.
 */
#include "lattix/core/Diffuser.h"

#include "lattix/core/GearHolderLow.h"
#include "logging/TolvaError.h"

namespace lattix::core {

const Published* Diffuser::findHere(const std::string& typeKey) const {
    for (const auto& [k, v] : instanceClassDictionary_)
        if (k == typeKey) return &v;
    return nullptr;
}

const Published* Diffuser::findHere(const util::EnumValue& key) const {
    for (const auto& [k, v] : instanceEnumDictionary_)
        if (k.sameValue(key)) return &v;
    return nullptr;
}

void Diffuser::add(const std::string& typeKey, Published instance) {
    if (const Published* existing = findHere(typeKey))
        throw logging::TolvaError("既に登録されているクラスを登録しようとしました" + existing->text(), LATTIX_POS);
    instanceClassDictionary_.emplace_back(typeKey, std::move(instance));
}

void Diffuser::addWithKey(const util::EnumValue& key, Published instance) {
    if (const Published* existing = findHere(key))
        throw logging::TolvaError("既に登録されているEnumを登録しようとしました" + existing->text(), LATTIX_POS);
    instanceEnumDictionary_.emplace_back(key, std::move(instance));
}

// The returned reference points into a registry's vector, so it must not be kept past the next
// addition to that registry or its disposal.
const Published& Diffuser::get(const std::string& typeKey, const logging::SourcePos& pos) const {
    const Diffuser* at = this;
    for (;; at = at->parent_) {
        if (const Published* hit = at->findHere(typeKey)) return *hit;
        if (!at->parent_) break;
    }
    // The climb has ended at the root here, so the message names the holder that was asked but
    // lists the root's entries.
    throw logging::TolvaError("指定されたクラス" + typeKey + "は" + holder_->toString() +
                                  "のDiffuserに登録されていません。;取得可能なリスト=" + at->getDictionaryCondition() +
                                  " ;pos=" + pos.toString(),
                              LATTIX_POS);
}

const Published& Diffuser::getWithKey(const util::EnumValue& key, const logging::SourcePos& pos) const {
    const Diffuser* at = this;
    for (;; at = at->parent_) {
        if (const Published* hit = at->findHere(key)) return *hit;
        if (!at->parent_) break;
    }
    throw logging::TolvaError("指定されたキー" + key.toString() + "は" + holder_->toString() +
                                  "のDiffuserに登録されていません。;取得可能なリスト=" + at->getDictionaryCondition() +
                                  " ;pos=" + pos.toString(),
                              LATTIX_POS);
}

std::string Diffuser::getDictionaryCondition() const {
    std::string out;
    for (const auto& [k, v] : instanceClassDictionary_) out += "key:" + k + " =>value:" + v.text() + ", ";
    for (const auto& [k, v] : instanceEnumDictionary_) out += "key:" + k.toString() + " =>value:" + v.text() + ", ";
    return out;
}

void Diffuser::dispose() {
    // An entry made by publish shares its instance twice, through ptr and through the text
    // closure, and clearing drops both shares.
    instanceClassDictionary_.clear();
    instanceEnumDictionary_.clear();
    parent_ = nullptr;
}

}  // namespace lattix::core
