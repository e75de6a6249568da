/*
 * Keeps the makers that scene families register and calls them on demand, so each request runs the
 * maker anew. Registration has to come before lookup: a kind or name with no maker throws instead
 * of giving null.
 */
#include "sproutfall/scene/SceneRegistry.h"

#include <stdexcept>

#include "sproutfall/clipweaveView/ClipweaveViewScene.h"
#include "sproutfall/context/LogicScene.h"

namespace sproutfall::scene {

SceneRegistry& SceneRegistry::instance() {
    // Never destroyed: registrars of other translation units may run before or after this one.
    static auto* registry = new SceneRegistry();
    return *registry;
}

void SceneRegistry::addRecordTypes(RecordTypes add) { recordTypes_.push_back(std::move(add)); }

void SceneRegistry::addViewScene(int viewSceneKind, ViewSceneMaker make) {
    // emplace leaves an existing entry untouched and reports false, so a duplicate is noticed
    // instead of replacing the first maker. Thrown from a static registrar, the error terminates
    // the program before main.
    if (!viewScenes_.emplace(viewSceneKind, std::move(make)).second)
        throw std::logic_error("a view scene is registered twice for kind " + std::to_string(viewSceneKind));
}

void SceneRegistry::addScene(const std::string& qualifiedName, SceneMaker make) {
    if (!scenes_.emplace(qualifiedName, std::move(make)).second)
        throw std::logic_error("the scene " + qualifiedName + " is registered twice");
}

void SceneRegistry::registerRecordTypes(lattix::util::serial::TypeRegistry& types) const {
    // Runs in registration order, which across translation units is not fixed, so no function may
    // rely on another having run.
    for (const auto& add : recordTypes_) add(types);
}

std::shared_ptr<clipweaveView::ClipweaveViewScene> SceneRegistry::makeViewScene(
    const lattix::util::EnumValue& kind) const {
    // The map is keyed by the plain index, so registration must pass the same number that
    // kind.index() gives.
    auto it = viewScenes_.find(kind.index());
    if (it == viewScenes_.end()) throw std::runtime_error("ビューシーンがありません: " + kind.toString());
    return it->second();
}

std::shared_ptr<context::LogicScene> SceneRegistry::makeScene(const std::string& qualifiedName) const {
    auto it = scenes_.find(qualifiedName);
    if (it == scenes_.end()) throw std::runtime_error("シーンがありません: " + qualifiedName);
    return it->second();
}

}  // namespace sproutfall::scene
