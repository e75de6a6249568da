#pragma once
// The options screen: the music and sound-effect switches, saved at once; the share, review,
// terms, licence and contact pages; the credits; and moving the save to a new device through the
// game server, a downloaded save replacing the one in memory only once it has been read and
// checked. Back leads to a fresh scene of the class that the title or the stage select pushed.
#include <memory>
#include <string>

#include "lattix/util/EnumValue.h"
#include "sproutfall/config/DevConfig.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/context/LogicScene.h"
#include "sproutfall/gaming/IHttpRequestService.h"
#include "sproutfall/save/SaveDataManager.h"
#include "sproutfall/scene/option/GameOptionViewOrder.h"
#include "sproutfall/scene/system/Backtrack.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::scene::option {

class GameOptionScene : public context::LogicScene {
    LATTIX_GEAR_META(GameOptionScene)
public:
    // The credits are made by their registered name, as they make this scene again.
    static constexpr const char* CREDITS_SCENE = "sproutfall.scene.credits.CreditsScene";
    // What follows the product page's address in the share text.
    static constexpr const char* SHARE_TAGS = " #スプラウトフォール #ミレルーン";
    static constexpr const char* RECORD_RESULT_CODE = "繼承代碼：";
    static constexpr const char* RECORD_RESULT_PASSWORD = "密碼：";
    static constexpr const char* RECORD_RESULT_GUIDE =
        "\n在新設備上下載此APP後，在設置畫面點擊「存檔繼承」，然後輸出繼承代碼和密碼。\n繼承代碼壹旦使用過之後就會失效"
        "。";
    static constexpr const char* RECORD_FAILED = "連接失敗。請在信號良好的環境下重試。";
    static constexpr const char* READ_SUCCEEDED = "遊戲數據繼承完成。";
    static constexpr const char* READ_FAILED = "數據繼承失敗。\n請確認繼承代碼和密碼後重試。";
    // The device fields of the contact form when the build has no native extensions.
    static constexpr const char* DUMMY_OS = "noneOs";
    static constexpr const char* DUMMY_MODEL = "noneModel";

    void run();
    void viewInput(const lattix::util::EnumValue& input);
    // Pops the back stack and starts a fresh scene of that class.
    void backScene();
    void changeToCreditsScene();
    std::string toString() const override { return "[object GameOptionScene]"; }

    // The social network's share page with the product page's address and the tags.
    std::string shareURLString() const;
    // The contact form with this device's OS, the application version and the model.
    std::string contactAddress() const;

    std::shared_ptr<GameOptionViewOrder> viewSceneOrder;
    std::shared_ptr<context::GlobalStatus> globalStatus;
    std::shared_ptr<save::SaveDataManager> saveDataManager;
    std::shared_ptr<gaming::IHttpRequestService> httpRequestService;
    std::shared_ptr<util::SoundManager> soundManager;
    std::shared_ptr<config::DevConfig> devConfig;
    std::shared_ptr<system::IBacktrack> backtrack;
    std::string agreementURLString;
    std::string licenseURLString;
    std::string contactURLString;
    std::string reviewURLString;

private:
    void toggleBgm();
    void toggleSe();
    // The music of the switch: the options' track from its start, or none.
    void restartBgm();
    void requestRecord();
    void recordSucceed(const lattix::util::EnumValue& input);
    void requestRead(const lattix::util::EnumValue& input);
    // A downloaded save: read and checked first; only a good one replaces the save.
    void read(const std::string& saveText);
    void save();
    static void open(const std::string& url);
};

}  // namespace sproutfall::scene::option
