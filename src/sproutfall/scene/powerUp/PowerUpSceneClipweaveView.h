#pragma once
// The power-up screen's view: the screen clip PowerUp on the classic layer over the menu
// background, drawn for the player tab or the villager tab from the live upgrade state (levels,
// costs, the currency, what can be bought, the max marks, the locks and the four posts). Every
// purchase is confirmed in a dialog whose button names its price; an upgrade that cannot be
// bought explains itself instead; a bought one lights up where it was bought. In builds with the
// debug panel, buttons add currency in memory.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "debugpanel/PanelkitLattixContainer.h"
#include "lattix/util/EnumValue.h"
#include "platform/classic/MovieClip.h"
#include "platform/geom/Point.h"
#include "sproutfall/clipweaveView/ClipweaveViewScene.h"
#include "sproutfall/config/DevConfig.h"
#include "sproutfall/context/GlobalStatus.h"
#include "sproutfall/device/BackKeyAction.h"
#include "sproutfall/scene/dialog/OneButtonDialog.h"
#include "sproutfall/scene/dialog/TwoButtonDialog.h"
#include "sproutfall/scene/powerUp/PowerUpTabSelect.h"
#include "sproutfall/scene/powerUp/PowerUpViewOrder.h"
#include "sproutfall/ui/BackgroundAnimation.h"
#include "sproutfall/ui/ButtonClipWrapper.h"
#include "sproutfall/ui/ButtonUpEffect.h"
#include "sproutfall/util/SoundManager.h"

namespace sproutfall::scene::powerUp {

class PowerUpSceneClipweaveView : public clipweaveView::ClipweaveViewScene, public PowerUpViewOrder {
    LATTIX_GEAR_META(PowerUpSceneClipweaveView)
public:
    static constexpr const char* SCREEN_CLIP = "PowerUp";
    static constexpr const char* GRENADE_EXPLAIN_CLIP = "GrenadeExplainImage";
    static constexpr int MAX_LEVEL = 5;
    // powerUpMenu and villagerClip stand on frame 1 for the villager tab, 2 for the player tab.
    static constexpr int VILLAGER_FRAME = 1;
    static constexpr int PLAYER_FRAME = 2;

    // What a confirmation and a notice say of a request, and how its price button reads.
    struct RequestText {
        const char* title;
        const char* message;
        const char* suffix;
    };
    static RequestText textOf(const lattix::util::EnumValue& request);
    // The price of a request as the upgrade state has it now.
    static int32_t costOf(const lattix::util::EnumValue& request, const data::VillageStateusPeek& peek);
    // The label of a confirmation's second button: the price, then the suffix ("1000貨幣強化").
    static std::string priceLabel(const lattix::util::EnumValue& request, const data::VillageStateusPeek& peek);

    void run();
    std::string toString() const override { return "[object PowerUpSceneClipweaveView]"; }

    // PowerUpViewOrder
    void updateByVillageStatus(const data::VillageStateusPeek& peek, const lattix::util::EnumValue& tab) override;

    void readyToConfirmRequest(const lattix::util::EnumValue& request);
    void confirmPowerUp();
    void showPowerUpEffect(platform::geom::Point point);
    void openPowerUpUnavailableNotice(int row, const data::VillageStateusPeek& peek);
    void openPlacingeUnavailableNotice();
    static bool hasAvailablePlayerStatus(const data::VillageStateusPeek& peek);
    static bool hasAvailableVillagerStatus(const data::VillageStateusPeek& peek);
    void initButtonWrappers();
    void initUI();
    void initPowerUpEffect();
    void onClickBackButton();

    lattix::util::EnumValue tabSelected = PowerUpTabSelect::of(PowerUpTabSelect::PowerUpPlayer);
    const data::VillageStateusPeek* villagePeek = nullptr;
    std::optional<lattix::util::EnumValue> requestToConfirm;
    platform::classic::MovieClipPtr sceneClip;
    std::array<std::unique_ptr<ui::ButtonClipWrapper>, 3> powerUpButtons;
    std::array<std::unique_ptr<ui::ButtonClipWrapper>, 4> placeButtons;
    std::unique_ptr<ui::ButtonClipWrapper> purchaseButton;
    std::unique_ptr<ui::ButtonClipWrapper> playerTab;
    std::unique_ptr<ui::ButtonClipWrapper> villagerTab;
    std::unique_ptr<ui::ButtonUpEffect> lightEffect;
    // The click sounds' own manager, so that the logic's requests do not silence them.
    std::shared_ptr<util::SoundManager> soundManager;
    std::shared_ptr<device::BackKeyAction> backKeyAction;
    std::shared_ptr<config::DevConfig> devConfig;
    std::shared_ptr<ui::BackgroundAnimation> bgAnimation;
    std::shared_ptr<context::GlobalStatus> globalStatus;
    std::shared_ptr<debugpanel::PanelkitLattixContainer> debugPanel;
    // The dialog opened last; the view's end closes it if it is still open.
    std::shared_ptr<dialog::DialogBase> openDialog;

private:
    // The request of row 1 to 3 of the tab shown.
    lattix::util::EnumValue rowRequest(int row) const;
    bool isPlayerTab() const;
    void click();
    void send(const lattix::util::EnumValue& input);
    void listen(const std::string& path, std::function<void()> action);
    platform::gpu::DisplayObject& part(const std::string& path) const;
    void setText(const std::string& path, int32_t value);
    void addDebugPanel();
    void addCurrency(int32_t amount);
    // Opens the dialog over the screen with the screen's back key asleep until it closes.
    void openOnScreen(const std::shared_ptr<dialog::DialogBase>& dialog);
    void closeOpenDialog();
};

}  // namespace sproutfall::scene::powerUp
