/*
 * Brings the game up on a GPU context: starts the engine if needed, fits the game layer to the
 * view port, shows a loading cover and uploads one asset set per asyncUpdate. Control passes
 * through the owner: drawHandler leads it to call startGameReady, which queues the uploads, and
 * once the queue is empty completeHandler lets it remove this object. The absorbed fields have to
 * be set before startSprashDraw.
 */
#include "sproutfall/clipweaveView/ClipweaveViewRendraInitialize.h"

#include "sproutfall/Assets.h"
#include "sproutfall/clipweave/display/ExtendedGpuOperator.h"
#include "sproutfall/clipweaveView/ClipweaveView.h"
#include "sproutfall/clipweaveView/GeneralContainer.h"
#include "sproutfall/context/CommonInput.h"
#include "sproutfall/scene/battleReady/LoadingImage.h"
#include "sproutfall/util/SceneViewUtil.h"

namespace sproutfall::clipweaveView {

using context::CommonInput;

LATTIX_GEAR_META_TABLE(ClipweaveViewRendraInitialize, lattix::core::GearHolderImpl,
                       M::absorb("clipweaveView", &ClipweaveViewRendraInitialize::clipweaveView),
                       M::absorb("generalContainer", &ClipweaveViewRendraInitialize::generalContainer),
                       M::absorb("hook", &ClipweaveViewRendraInitialize::hook))

ClipweaveViewRendraInitialize::ClipweaveViewRendraInitialize(std::function<void()> draw, std::function<void()> complete,
                                                             platform::gpu::SpritePtr coverLayer)
    : drawHandler(std::move(draw)), completeHandler(std::move(complete)), layer(std::move(coverLayer)) {
    // A start-up replaced before it finished (a replay's snapshot, a device reset during the
    // upload) takes its cover with it; the start-up after it shows its own.
    gear.disposeTask([this] { removeSplashDraw(); }, LATTIX_POS);
}

void ClipweaveViewRendraInitialize::startSprashDraw() {
    auto& engine = *clipweaveView->myRendra;
    if (!engine.isStarted()) {
        std::weak_ptr<ClipweaveViewRendraInitialize> self = sharedAs<ClipweaveViewRendraInitialize>();
        auto id = engine.addEventListener(platform::gpu::Rendra::ROOT_CREATED, [self](platform::runtime::Event&) {
            if (auto s = self.lock()) s->rendraRootInitialized();
        });
        platform::gpu::Rendra* e = &engine;
        gear.disposeTask([e, id] { e->removeEventListener(platform::gpu::Rendra::ROOT_CREATED, id); }, LATTIX_POS);
        // View port and stage size are set before start, as rendraRootInitialized reads the view
        // port once the root appears.
        engine.setViewPort(util::SceneViewUtil::makeRectangleForViewPort());
        engine.stage().setStageWidth(480);
        engine.stage().setStageHeight(800);
        engine.start();
        hook->viewInput(CommonInput::decideScreenSize(engine.viewPort().width, engine.viewPort().height), LATTIX_POS);
    } else {
        // A started engine has its root already, so the step that otherwise waits for ROOT_CREATED
        // is taken directly.
        rendraRootInitialized();
        uploadReady = true;
    }
}

// Undoes the stretch of the 480 by 800 stage on a view port of another shape; w and h must be
// above zero. Wide, 600 by 800: scaleX 0.8, x 48, area from -60 with width 600. Tall, 480 by 1000:
// scaleY 0.8, area 480 by 1000 from the top. Just one of the two scales is set, and
// resizeGameLayer picks its branch by that.
ClipweaveViewRendraInitialize::Fit ClipweaveViewRendraInitialize::fitFor(double w, double h) {
    Fit fit;
    const double r = w / h;
    if (r > 0.6) {
        const double scale = h * 0.6 / w;
        fit.scaleX = scale;
        fit.x = 480 * (1 - scale) / 2;
        fit.contentsArea = {-fit.x / scale, 0, 800 * r, 800};
    } else {
        fit.scaleY = w / 0.6 / h;
        fit.contentsArea = {0, 0, 480, 480 / r};
    }
    return fit;
}

void ClipweaveViewRendraInitialize::resizeGameLayer(const platform::geom::Rectangle& viewport) {
    const Fit fit = fitFor(viewport.width, viewport.height);
    auto& gameLayer = *clipweaveView->gameLayer;
    if (fit.scaleX) {
        gameLayer.setScaleX(*fit.scaleX);
        gameLayer.setX(fit.x);
    } else {
        gameLayer.setScaleY(*fit.scaleY);
    }
    hook->viewInput(CommonInput::decideContentsArea(fit.contentsArea), LATTIX_POS);
}

void ClipweaveViewRendraInitialize::rendraRootInitialized() {
    auto& engine = *clipweaveView->myRendra;
    clipweaveView->rendraStage = &engine.stage();
    resizeGameLayer(engine.viewPort());
    // A later start-up finds the layer on the stage already and leaves it there.
    if (!clipweaveView->gameLayer->parent()) engine.stage().addChild(clipweaveView->gameLayer);
    uploadReady = true;
    auto texture = platform::gpu::Texture::fromBitmap(engine.device(), scene::battleReady::LoadingImage(0, 0).bitmap());
    splashCover = platform::gpu::Image::create(texture);
    // A picture, not a control: a touch on it is the stage's, and stays the stage's when the
    // cover is taken off while the finger is still down.
    splashCover->setTouchable(false);
    // Centred on the stage: a cover of 200 by 100 stands at (140, 350).
    splashCover->setPosition((480 - splashCover->width()) * 0.5, (800 - splashCover->height()) * 0.5);
    layer->addChild(splashCover);
    // Has to lead to startGameReady before further frames pass: with uploadReady set, an empty
    // queue counts as finished.
    drawHandler();
}

void ClipweaveViewRendraInitialize::startGameReady() {
    frameCount = 0;
    completed = false;
    auto upload = [this](const Assets::Set& set) {
        // The set is held by reference, so it has to outlive the queue.
        return [this, &set] {
            if (!generalContainer->gpuOperator) throw std::runtime_error("アセットを読み込む表示ビルダーがありません");
            generalContainer->gpuOperator->addEmbedAsset(set);
        };
    };
    tasks = {upload(Assets::Level0), upload(Assets::Level1)};
}

void ClipweaveViewRendraInitialize::asyncUpdate() {
    ++frameCount;
    // The first two calls after startGameReady only count, which leaves frames for the cover to
    // show. Steps come off the back, so the third call uploads Level1, the fourth Level0, and the
    // fifth completes.
    if (frameCount <= 2 || !uploadReady) return;
    if (tasks.empty()) {
        if (!completed) {
            // Set before the callback, so completion is reported once even if asyncUpdate is
            // called again.
            completed = true;
            removeSplashDraw();
            completeHandler();
        }
        completed = true;
        return;
    }
    // Taken off the queue before it runs, so a step that throws is not tried again.
    auto step = std::move(tasks.back());
    tasks.pop_back();
    step();
}

void ClipweaveViewRendraInitialize::removeSplashDraw() {
    if (!splashCover) return;
    splashCover->removeFromParent(true);
    splashCover.reset();
}

}  // namespace sproutfall::clipweaveView
