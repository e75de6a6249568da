#pragma once
// What makes a scene family known to the game, registered from the family's own folder: the
// record-log types of its inputs, its view scene by kind, and how its logic scene is made again
// by name (the back-navigation stack keeps scenes by name). No central switch grows with each
// screen.
//
//   SPROUTFALL_SCENE_REGISTRATION(Title) {
//       registry.addRecordTypes([](auto& types) { types.addEnum(TitleSceneInput::type()); });
//       registry.addViewScene(ViewSceneKind::Title, [] { return std::make_shared<TitleSceneClipweaveView>(); });
//       registry.addScene<TitleScene>();
//   }
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lattix/util/EnumValue.h"
#include "lattix/util/TypeName.h"
#include "lattix/util/serial/TypeRegistry.h"

namespace sproutfall::clipweaveView {
class ClipweaveViewScene;
}
namespace sproutfall::context {
class LogicScene;
}

namespace sproutfall::scene {

class SceneRegistry {
public:
    using RecordTypes = std::function<void(lattix::util::serial::TypeRegistry&)>;
    using ViewSceneMaker = std::function<std::shared_ptr<clipweaveView::ClipweaveViewScene>()>;
    using SceneMaker = std::function<std::shared_ptr<context::LogicScene>()>;

    // The one registry of the game; registrars fill it before main runs.
    static SceneRegistry& instance();

    void addRecordTypes(RecordTypes add);
    // A second maker for one kind or one scene name is a programming error (std::logic_error).
    void addViewScene(int viewSceneKind, ViewSceneMaker make);
    void addScene(const std::string& qualifiedName, SceneMaker make);
    template <typename Scene>
    void addScene() {
        addScene(lattix::util::typeName<Scene>(), [] { return std::make_shared<Scene>(); });
    }

    // Adds every registered record type to a record log's type table.
    void registerRecordTypes(lattix::util::serial::TypeRegistry& types) const;
    // A new view scene of the kind; a kind nobody registered fails with "ビューシーンがありません: " + kind.
    std::shared_ptr<clipweaveView::ClipweaveViewScene> makeViewScene(const lattix::util::EnumValue& kind) const;
    // A new scene of the qualified class name, made with no arguments; an unknown name fails.
    std::shared_ptr<context::LogicScene> makeScene(const std::string& qualifiedName) const;
    bool hasViewScene(int viewSceneKind) const { return viewScenes_.count(viewSceneKind) > 0; }

    // Runs a registration function when its translation unit is initialised.
    struct Registration {
        explicit Registration(void (*fill)(SceneRegistry&)) { fill(instance()); }
    };

private:
    std::vector<RecordTypes> recordTypes_;
    std::map<int, ViewSceneMaker> viewScenes_;
    std::map<std::string, SceneMaker> scenes_;
};

}  // namespace sproutfall::scene

#define SPROUTFALL_SCENE_REGISTRATION(Family)                                                           \
    static void sproutfallRegisterScene_##Family(::sproutfall::scene::SceneRegistry& registry);         \
    static const ::sproutfall::scene::SceneRegistry::Registration sproutfallSceneRegistration_##Family( \
        &sproutfallRegisterScene_##Family);                                                             \
    static void sproutfallRegisterScene_##Family(::sproutfall::scene::SceneRegistry& registry)
