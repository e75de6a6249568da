#pragma once
// The title screen: plays the title music and leads to the stage select or the options; its two
// logo links meet a challenge each, save, and open the portal's or the maker's site.
#include <memory>

#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/context/LogicScene.h"
#include "sproutfall/save/SaveDataManager.h"
#include "sproutfall/scene/system/Backtrack.h"
#include "sproutfall/scene/title/TitleViewOrder.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::scene::title {

class TitleScene : public context::LogicScene {
    LATTIX_GEAR_META(TitleScene)
public:
    // The two screens the title leads to are made by their registered names, so that the title
    // does not depend on how they are built.
    static constexpr const char* STAGE_SELECT_SCENE = "sproutfall.scene.stageSelect.StageSelectScene";
    static constexpr const char* GAME_OPTION_SCENE = "sproutfall.scene.option.GameOptionScene";

    void run();
    void viewInput(const lattix::util::EnumValue& input);
    std::string toString() const override { return "[object TitleScene]"; }

    std::shared_ptr<TitleViewOrder> viewSceneOrder;
    std::shared_ptr<system::IBacktrack> backtrack;
    std::shared_ptr<context::GlobalStatus> globalStatus;
    std::shared_ptr<save::SaveDataManager> saveDataManager;
    std::shared_ptr<util::SoundManager> soundManager;

private:
    // Meets the challenge, saves the whole record, then opens the page.
    void openSite(const lattix::util::EnumValue& challenge, const char* url);
};

}  // namespace sproutfall::scene::title
