/*
 * Turns clicks on the screen clip into inputs for the scene and draws the clip from the upgrade
 * state the scene hands over. run builds the clip, button wrappers and listeners once;
 * updateByVillageStatus then keeps a pointer to the state and the tab, which the click handlers
 * read later. A purchase click goes through readyToConfirmRequest, which remembers the request and
 * opens a dialog, and the dialog's price button runs confirmPowerUp. That sends the purchase and
 * then a redraw, so the view itself changes no levels or posts. Everything made in run is undone
 * by dispose tasks on gear.
 */
#include "sproutfall/scene/powerUp/PowerUpSceneClipweaveView.h"

#include <stdexcept>

#include "lattix/core/handler/GearDispatcherKind.h"
#include "platform/classic/MouseEvent.h"
#include "platform/gpu/TextField.h"
#include "sproutfall/save/SaveDataVersion3.h"
#include "sproutfall/scene/powerUp/PowerUpSceneInput.h"
#include "sproutfall/scene/powerUp/PowerUpTabSelect.h"
#include "sproutfall/scene/powerUp/data/PowerUpRequest.h"
#include "sproutfall/ui/EmbeddedClips.h"
#include "sproutfall/util/SeKind.h"
#include "sproutfall/util/TextUtil.h"

namespace sproutfall::scene::powerUp {

using data::PowerUpRequest;
using data::VillageStateusPeek;
using lattix::core::GearDispatcherKind;
using lattix::util::EnumValue;
using platform::classic::MouseEvent;
using platform::classic::MovieClip;
using platform::geom::Point;
using util::SeKind;
using Input = PowerUpSceneInput;

// run reads devConfig and bgAnimation without setting them, so both must be filled before it is
// called; globalStatus is needed only by the debug buttons.
LATTIX_GEAR_META_TABLE(PowerUpSceneClipweaveView, clipweaveView::ClipweaveViewScene,
                       M::absorb("devConfig", &PowerUpSceneClipweaveView::devConfig),
                       M::absorb("bgAnimation", &PowerUpSceneClipweaveView::bgAnimation),
                       M::absorb("globalStatus", &PowerUpSceneClipweaveView::globalStatus),
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run),
                                  &PowerUpSceneClipweaveView::run))

namespace {

// For kinds without parameters only; placing a villager goes through PowerUpRequest::setVillager,
// which carries the slot.
EnumValue request(PowerUpRequest::Index i) { return PowerUpRequest::of(i); }

// Counts the posts marked true: {true, false, true, false} gives 2, an empty list 0.
int32_t placedCount(const VillageStateusPeek& peek) {
    int32_t n = 0;
    for (bool placed : peek.getVillagerPlaced()) n += placed ? 1 : 0;
    return n;
}

// Clip names count from 1 while slots and arrays count from 0, so slot 2 is
// numbered("placeButton", 3), "placeButton3".
std::string numbered(const char* stem, int n) { return stem + std::to_string(n); }

}  // namespace

// The slot of SetVillager plays no part in the text, so one wording serves all four posts. The two
// grenade requests share a title but differ in message and suffix: one enlarges the blast, the
// other unlocks the grenade.
PowerUpSceneClipweaveView::RequestText PowerUpSceneClipweaveView::textOf(const EnumValue& r) {
    switch (r.index()) {
        case PowerUpRequest::PlayerPenetration: return {"貫通", "子弾可以穿過敵人\n打到後面的目標。", "貨幣強化"};
        case PowerUpRequest::PlayerTargetting: return {"瞄準", "準心縮小速度上升", "貨幣強化"};
        case PowerUpRequest::PlayerGranade:
            return {"手榴弾", "手榴弾的爆炸範圍\n變大。滑動角色後觸發\n只能使用一次。", "貨幣強化"};
        case PowerUpRequest::EnableGranade:
            return {"手榴弾", "已經可以使用一次\n手榴弾爆炸攻擊了。\n滑動角色後觸發。", "貨幣換取"};
        case PowerUpRequest::VillagerRange: return {"射程", "弓箭射程提升", "貨币強化"};
        case PowerUpRequest::VillagerTrigger: return {"連射", "弓箭速度提升", "貨币強化"};
        case PowerUpRequest::VillagerPower: return {"威力", "敵人被射中後的\n行動停滯時間增加。", "貨币強化"};
        case PowerUpRequest::SetVillager:
        default:
            return {"村民", "配置用弩支援的村民。\n弩無法擊敗敵人，\n但可以在短時間內阻止敵人前進。", "貨币以配置"};
    }
}

// Asks the state anew on each call, so a price drawn after a purchase follows the new level. The
// slot of SetVillager is ignored: at a given moment every post costs the same.
int32_t PowerUpSceneClipweaveView::costOf(const EnumValue& r, const VillageStateusPeek& peek) {
    switch (r.index()) {
        case PowerUpRequest::PlayerPenetration: return peek.getPlayerPenetrationRaiseCost();
        case PowerUpRequest::PlayerTargetting: return peek.getPlayerTargettingRaiseCost();
        case PowerUpRequest::PlayerGranade: return peek.getPlayerGrenadeRaiseCost();
        case PowerUpRequest::EnableGranade: return peek.getPlayerGrenadeEnableCost();
        case PowerUpRequest::VillagerRange: return peek.getVillagerRangeRaiseCost();
        case PowerUpRequest::VillagerTrigger: return peek.getVillagerTriggerRaiseCost();
        case PowerUpRequest::VillagerPower: return peek.getVillagerPowerRaiseCost();
        case PowerUpRequest::SetVillager:
        default: return peek.getVillagerPlacingCost();
    }
}

std::string PowerUpSceneClipweaveView::priceLabel(const EnumValue& r, const VillageStateusPeek& peek) {
    return std::to_string(costOf(r, peek)) + textOf(r).suffix;
}

// EnableGranade is in the list so that the tab's notice icon also shows when unlocking the grenade
// is the one thing that can be bought.
bool PowerUpSceneClipweaveView::hasAvailablePlayerStatus(const VillageStateusPeek& peek) {
    for (auto i : {PowerUpRequest::PlayerPenetration, PowerUpRequest::PlayerTargetting, PowerUpRequest::PlayerGranade,
                   PowerUpRequest::EnableGranade})
        if (peek.checkAvailability(request(i))) return true;
    return false;
}

// Each post is asked about by its own slot, since one may be taken while another is open; a single
// available post is enough.
bool PowerUpSceneClipweaveView::hasAvailableVillagerStatus(const VillageStateusPeek& peek) {
    for (auto i : {PowerUpRequest::VillagerRange, PowerUpRequest::VillagerTrigger, PowerUpRequest::VillagerPower})
        if (peek.checkAvailability(request(i))) return true;
    for (int32_t slot = 0; slot < 4; ++slot)
        if (peek.checkAvailability(PowerUpRequest::setVillager(slot))) return true;
    return false;
}

bool PowerUpSceneClipweaveView::isPlayerTab() const { return tabSelected.index() == PowerUpTabSelect::PowerUpPlayer; }

// Follows tabSelected, so the same row means another purchase after a tab change: row 2 is
// PlayerTargetting or VillagerTrigger. The row must be 1 to 3, as it indexes the arrays directly.
// Row 3 of the player tab gives PlayerGranade even while the grenade is locked; callers that need
// EnableGranade swap it in themselves.
EnumValue PowerUpSceneClipweaveView::rowRequest(int row) const {
    static constexpr PowerUpRequest::Index player[] = {PowerUpRequest::PlayerPenetration,
                                                       PowerUpRequest::PlayerTargetting, PowerUpRequest::PlayerGranade};
    static constexpr PowerUpRequest::Index villager[] = {PowerUpRequest::VillagerRange, PowerUpRequest::VillagerTrigger,
                                                         PowerUpRequest::VillagerPower};
    return request(isPlayerTab() ? player[row - 1] : villager[row - 1]);
}

// Dots in the path step into nested clips, as in "powerUpMenu.maxIcon1". sceneClip must already
// exist.
platform::gpu::DisplayObject& PowerUpSceneClipweaveView::part(const std::string& path) const {
    return sceneClip->child<platform::gpu::DisplayObject>(path);
}

void PowerUpSceneClipweaveView::setText(const std::string& path, int32_t value) {
    auto& text = sceneClip->child<platform::gpu::TextField>(path);
    text.setText(std::to_string(value));
    util::TextUtil::changeFont(text, util::TextUtil::ROCKNROLL_FONT);
}

// The order matters: the clip comes before everything that looks up its parts, and the sound
// manager before the listeners that play through it.
void PowerUpSceneClipweaveView::run() {
    tabSelected = PowerUpTabSelect::of(PowerUpTabSelect::PowerUpPlayer);
    sceneClip = ui::EmbeddedClips::create(SCREEN_CLIP);
    backKeyAction = std::make_shared<device::BackKeyAction>([this] { onClickBackButton(); });
    gear.disposeTask([this] { backKeyAction->dispose(); }, LATTIX_POS);
    soundManager = std::make_shared<util::SoundManager>();
    gear.disposeTask([this] { soundManager.reset(); }, LATTIX_POS);
    // Has to precede initUI, whose listeners count on the wrappers being there first to stop
    // clicks on disabled buttons.
    initButtonWrappers();
    initUI();
    listen("backButton1", [this] { onClickBackButton(); });
    flashLayer->addChild(sceneClip);
    // The background can still be running from another menu, so it is initialised only when it is
    // not available; without a sprite the screen goes on with no background.
    if (!bgAnimation->isAvailable()) bgAnimation->init();
    if (const auto& bg = bgAnimation->getSprite()) layer->addChild(bg);
    initPowerUpEffect();
    if (devConfig->debugButtonDisplay) addDebugPanel();

    // The teardown holds its own copies of the layers, so it clears the ones filled here.
    auto game = layer;
    auto classic = flashLayer;
    gear.disposeTask(
        [this, game, classic] {
            // A dialog still open goes with the screen: its buttons and back key belong to it.
            closeOpenDialog();
            classic->removeChildren();
            // The background is taken off, not ended: the next menu goes on with it.
            game->removeChildren();
        },
        LATTIX_POS);
}

void PowerUpSceneClipweaveView::initButtonWrappers() {
    // shared_from_this returns a base pointer; the static cast is sound because child was already
    // asked for a MovieClip.
    auto wrap = [this](const std::string& path) {
        auto& clip = sceneClip->child<MovieClip>(path);
        return std::make_unique<ui::ButtonClipWrapper>(std::static_pointer_cast<MovieClip>(clip.shared_from_this()));
    };
    for (int i = 0; i < 3; ++i) powerUpButtons[size_t(i)] = wrap(numbered("powerUpMenu.powerUpButton", i + 1));
    for (int i = 0; i < 4; ++i) placeButtons[size_t(i)] = wrap(numbered("placeButton", i + 1));
    purchaseButton = wrap("powerUpMenu.purchaseButton");
    playerTab = wrap("playerTabButton");
    villagerTab = wrap("villagerTabButton");
    gear.disposeTask(
        [this] {
            for (auto& w : powerUpButtons) w.reset();
            for (auto& w : placeButtons) w.reset();
            purchaseButton.reset();
            playerTab.reset();
            villagerTab.reset();
        },
        LATTIX_POS);
}

// The action usually captures this, so the listener is removed with gear and cannot call into a
// view that has gone. The remover shares ownership of the clip, which keeps it alive until then,
// and the id takes off this listener alone.
void PowerUpSceneClipweaveView::listen(const std::string& path, std::function<void()> action) {
    auto clip = std::static_pointer_cast<MovieClip>(sceneClip->child<MovieClip>(path).shared_from_this());
    const auto id = clip->addEventListener(MouseEvent::CLICK, [action = std::move(action)](auto&) { action(); });
    gear.disposeTask([clip, id] { clip->removeEventListener(MouseEvent::CLICK, id); }, LATTIX_POS);
}

void PowerUpSceneClipweaveView::initUI() {
    // The wrappers swallow the clicks of disabled buttons before these listeners hear them.
    listen("playerTabButton", [this] {
        click();
        // Only asks for the tab; tabSelected changes when the scene answers with
        // updateByVillageStatus.
        send(Input::viewUpdate(PowerUpTabSelect::of(PowerUpTabSelect::PowerUpPlayer)));
    });
    listen("villagerTabButton", [this] {
        click();
        send(Input::viewUpdate(PowerUpTabSelect::of(PowerUpTabSelect::PowerUpVillager)));
    });
    listen("powerUpMenu.purchaseButton", [this] {
        click();
        readyToConfirmRequest(request(PowerUpRequest::EnableGranade));
    });
    for (int row = 1; row <= 3; ++row) {
        // rowRequest is called at the click, not here, so one listener per row serves both tabs.
        listen(numbered("powerUpMenu.powerUpButton", row), [this, row] {
            click();
            readyToConfirmRequest(rowRequest(row));
            send(Input::viewUpdate(tabSelected));
        });
        // The dummy lies on a row that cannot be bought and explains the upgrade instead of
        // offering it. Before the first draw there is no state to read, so the click does nothing.
        listen(numbered("powerUpMenu.dummyButton", row), [this, row] {
            if (villagePeek) openPowerUpUnavailableNotice(row, *villagePeek);
        });
    }
    for (int slot = 1; slot <= 4; ++slot) {
        listen(numbered("placeButton", slot), [this, slot] {
            click();
            // The clip number becomes a slot: placeButton3 asks for slot 2.
            readyToConfirmRequest(PowerUpRequest::setVillager(slot - 1));
        });
        listen(numbered("placeDummy", slot), [this] { openPlacingeUnavailableNotice(); });
    }
}

void PowerUpSceneClipweaveView::initPowerUpEffect() {
    lightEffect = std::make_unique<ui::ButtonUpEffect>(*flashLayer);
    gear.disposeTask([this] { lightEffect.reset(); }, LATTIX_POS);
}

void PowerUpSceneClipweaveView::updateByVillageStatus(const VillageStateusPeek& peek, const EnumValue& tab) {
    // A pointer, not a copy: the state must stay alive as long as clicks can reach this view,
    // since dialogs read prices from it later.
    villagePeek = &peek;
    // Set before anything is drawn, because isPlayerTab and rowRequest below depend on it.
    tabSelected = tab;
    setText("currentLiter", peek.getCurrentLiter());
    for (int32_t slot = 0; slot < 4; ++slot)
        placeButtons[size_t(slot)]->setEnabled(peek.checkAvailability(PowerUpRequest::setVillager(slot)));
    const int32_t placed = placedCount(peek);
    const bool player = isPlayerTab();
    const bool grenadeOpen = peek.getPlayerGrenadeEnabled();

    // In the same row order as rowRequest; changing one without the other would show a level
    // beside the wrong upgrade.
    const int32_t levels[3] = {
        player ? peek.getPlayerPenetrationLevel() : peek.getVillagerRangeLevel(),
        player ? peek.getPlayerTargettingLevel() : peek.getVillagerTriggerLevel(),
        player ? peek.getPlayerGrenadeLevel() : peek.getVillagerPowerLevel(),
    };
    for (int row = 1; row <= 3; ++row) {
        const EnumValue r = rowRequest(row);
        // Villager upgrades stay closed until someone is placed: with placed at 0 all three rows
        // are disabled, whatever the state says of them.
        const bool available = peek.checkAvailability(r) && (player || placed > 0);
        setText(numbered("powerUpMenu.currentLevel", row), levels[row - 1]);
        // While the grenade is locked, row 3 of the player tab shows the price of unlocking it,
        // not of raising it.
        const EnumValue priced = player && row == 3 && !grenadeOpen ? request(PowerUpRequest::EnableGranade) : r;
        setText(numbered("powerUpMenu.costtLiter", row), costOf(priced, peek));
        powerUpButtons[size_t(row - 1)]->setEnabled(available);
        part(numbered("powerUpMenu.maxIcon", row)).setVisible(levels[row - 1] >= MAX_LEVEL);
        bool dummy = !available;
        // A locked grenade that can be unlocked must not be covered: if PlayerGranade is
        // unavailable but EnableGranade is available, the dummy is hidden and purchaseButton can
        // be clicked.
        if (player && row == 3) dummy = !available && !peek.checkAvailability(request(PowerUpRequest::EnableGranade));
        part(numbered("powerUpMenu.dummyButton", row)).setVisible(dummy);
    }

    purchaseButton->setEnabled(peek.checkAvailability(request(PowerUpRequest::EnableGranade)));
    // purchaseButton and powerUpButton3 take turns on the third row: the first shows only on the
    // player tab with the grenade locked, the second in every other case.
    part("powerUpMenu.purchaseButton").setVisible(player && !grenadeOpen);
    part("powerUpMenu.powerUpButton3").setVisible(!player || grenadeOpen);
    part("powerUpMenu.grenadeLevelDarken").setVisible(player && !grenadeOpen);
    part("powerUpMenu.villagerStatusDarken").setVisible(!player && placed == 0);
    // With all four posts filled there is nothing left to price.
    const bool costShown = !player && placed < 4;
    part("placeCost").setVisible(costShown);
    if (costShown) setText("placeCost.costText", peek.getVillagerPlacingCost());
    // The tab being shown has its own button disabled, so clicking it again sends nothing.
    playerTab->setEnabled(!player);
    villagerTab->setEnabled(player);
    // Each icon points at the tab not shown, when something there can be bought.
    part("villagerNoticeIcon").setVisible(player && hasAvailableVillagerStatus(peek));
    part("playerNoticeIcon").setVisible(!player && hasAvailablePlayerStatus(peek));
    sceneClip->child<MovieClip>("powerUpMenu").gotoAndStop(player ? PLAYER_FRAME : VILLAGER_FRAME);
    sceneClip->child<MovieClip>("villagerClip").gotoAndStop(player ? PLAYER_FRAME : VILLAGER_FRAME);
    const auto& posts = peek.getVillagerPlaced();
    for (int slot = 1; slot <= 4; ++slot) {
        // Posts beyond the end of the list count as free: with {true, false}, slots 1 to 3 are
        // free and only slot 0 is taken.
        const bool free = size_t(slot - 1) >= posts.size() || !posts[size_t(slot - 1)];
        part(numbered("placeButton", slot)).setVisible(!player && free);
        // Shown for a taken post and also for a free one that cannot be bought; in the second case
        // the disabled placeButton is visible too and the dummy answers with the notice.
        part(numbered("placeDummy", slot))
            .setVisible(!player && !peek.checkAvailability(PowerUpRequest::setVillager(slot - 1)));
    }
}

void PowerUpSceneClipweaveView::openOnScreen(const std::shared_ptr<dialog::DialogBase>& dialog) {
    // One dialog at a time: the one before goes first.
    closeOpenDialog();
    openDialog = dialog;
    dialog->openOnLayer(flashLayer);
    // Otherwise the back key would leave the screen from under the dialog.
    dialog->stopBackKeyActionUntilClose(backKeyAction);
}

// Disposal goes through the concrete types, so a further kind of dialog needs its own line here or
// it would be dropped undisposed. With no dialog open both casts give null and nothing happens.
void PowerUpSceneClipweaveView::closeOpenDialog() {
    if (auto confirm = std::dynamic_pointer_cast<dialog::TwoButtonDialog>(openDialog)) confirm->dispose();
    if (auto notice = std::dynamic_pointer_cast<dialog::OneButtonDialog>(openDialog)) notice->dispose();
    openDialog.reset();
}

void PowerUpSceneClipweaveView::readyToConfirmRequest(const EnumValue& r) {
    if (!villagePeek) return;
    // The dialog's callback takes no argument, so the request waits here for confirmPowerUp.
    requestToConfirm = r;
    const RequestText text = textOf(r);
    // The price on the button is read once, at opening. The cancel button gets an empty action, so
    // closing that way sends no input.
    auto confirm = dialog::TwoButtonDialog::create(
        text.title, text.message, {}, [this] { confirmPowerUp(); }, "やめる", priceLabel(r, *villagePeek),
        dialog::TwoButtonDialogType::Asyn);
    if (r.index() == PowerUpRequest::PlayerGranade || r.index() == PowerUpRequest::EnableGranade)
        confirm->moveTextAndAddSprite(ui::EmbeddedClips::create(GRENADE_EXPLAIN_CLIP));
    openOnScreen(confirm);
}

// Maps the remembered request to a scene input and to the spot where the effect plays. The
// purchase is sent before the redraw, so that the redraw reads the state after it.
void PowerUpSceneClipweaveView::confirmPowerUp() {
    if (!requestToConfirm) return;
    // A copy, so that r stays the same even if requestToConfirm is replaced while the inputs are
    // handled.
    const EnumValue r = *requestToConfirm;
    soundManager->seRequest(SeKind::of(SeKind::Equip01));
    // The defaults are those of the third row, which VillagerPower uses whole and the grenade
    // cases use for the point. Rows lie 85 apart: 270, 355, 440.
    Point point{170, 440};
    Input::Index input = Input::RaiseVillagerPower;
    switch (r.index()) {
        case PowerUpRequest::PlayerPenetration: point = {170, 270}, input = Input::RaisePlayerPenetration; break;
        case PowerUpRequest::PlayerTargetting: point = {170, 355}, input = Input::RaisePlayerTargetting; break;
        case PowerUpRequest::PlayerGranade: input = Input::RaisePlayerGrenade; break;
        case PowerUpRequest::EnableGranade: input = Input::EnableGrenade; break;
        case PowerUpRequest::VillagerRange: point = {170, 270}, input = Input::RaiseVillagerRange; break;
        case PowerUpRequest::VillagerTrigger: point = {170, 355}, input = Input::RaiseVillagerTrigger; break;
        case PowerUpRequest::VillagerPower: break;
        // Placing carries a slot and lights up at its own button, so it sends its inputs here and
        // returns. Slot 2 uses placeButton3; a button at (100, 200) puts the effect at (137, 237).
        case PowerUpRequest::SetVillager: {
            const int32_t slot = int32_t(r.param(0).asInt());
            const auto& button = part(numbered("placeButton", slot + 1));
            showPowerUpEffect({button.x() + 37, button.y() + 37});
            send(Input::confirmPlacing(slot));
            send(Input::viewUpdate(tabSelected));
            return;
        }
        default: return;
    }
    showPowerUpEffect(point);
    send(Input::of(input));
    send(Input::viewUpdate(tabSelected));
}

void PowerUpSceneClipweaveView::showPowerUpEffect(Point point) { lightEffect->playAt(point.x, point.y); }

// Picks the text by what the row currently offers: row 3 of the player tab explains unlocking
// while the grenade is locked, and the larger blast afterwards. The picture comes with both.
void PowerUpSceneClipweaveView::openPowerUpUnavailableNotice(int row, const VillageStateusPeek& peek) {
    EnumValue r = rowRequest(row);
    const bool grenadeRow = isPlayerTab() && row == 3;
    if (grenadeRow && !peek.getPlayerGrenadeEnabled()) r = request(PowerUpRequest::EnableGranade);
    const RequestText text = textOf(r);
    auto notice = dialog::OneButtonDialog::create(text.title, text.message, {}, "OK");
    if (grenadeRow) notice->moveTextAndAddSprite(ui::EmbeddedClips::create(GRENADE_EXPLAIN_CLIP));
    openOnScreen(notice);
}

void PowerUpSceneClipweaveView::openPlacingeUnavailableNotice() {
    // Slot 0 stands for any post, as the text is the same for all.
    const RequestText text = textOf(PowerUpRequest::setVillager(0));
    openOnScreen(dialog::OneButtonDialog::create(text.title, text.message, {}, "OK"));
}

// Shared by the on-screen button and the back key. It only sends the input; the change of scene is
// left to the scene.
void PowerUpSceneClipweaveView::onClickBackButton() {
    soundManager->seRequest(SeKind::of(SeKind::SysCance));
    soundManager->reset();
    send(Input::of(Input::ChangeStageSelectSceneButton));
}

void PowerUpSceneClipweaveView::click() {
    soundManager->seRequest(SeKind::of(SeKind::Button01));
    soundManager->reset();
}

// Every input of this view leaves through here, so hook must be set before the first click.
void PowerUpSceneClipweaveView::send(const EnumValue& input) { hook->viewInput(input, LATTIX_POS); }

void PowerUpSceneClipweaveView::addDebugPanel() {
    auto sprite = platform::gpu::Sprite::create();
    sprite->setY(150);
    flashLayer->addChild(sprite);
    debugPanel = std::make_shared<debugpanel::PanelkitLattixContainer>(sprite);
    // As a child of gear the panel follows the view's lifetime, while its sprite goes when the
    // teardown empties flashLayer.
    gear.addChild(debugPanel, LATTIX_POS);
    debugPanel->addPushButton("+1000 L", [this] { addCurrency(1000); });
    debugPanel->addPushButton("+100 L", [this] { addCurrency(100); });
    debugPanel->addPushButton("+10 L", [this] { addCurrency(10); });
    // Doubles by adding the amount held at the click: 250 leads to addCurrency(250).
    debugPanel->addPushButton("L x2", [this] { addCurrency(globalStatus->saveData->villageStatus->currentLiter); });
}

void PowerUpSceneClipweaveView::addCurrency(int32_t amount) {
    // In memory only: the next save of the record takes it along.
    globalStatus->saveData->villageStatus->addLiter(amount);
    // The redraw checks again what the new sum can buy.
    send(Input::viewUpdate(tabSelected));
}

}  // namespace sproutfall::scene::powerUp
