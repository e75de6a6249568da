/*
 * Takes a view scene's two drawing layers and its hook port from the gear tree, and makes the four
 * work lists that the run methods execute.
 */
#include "sproutfall/clipweaveView/ClipweaveViewScene.h"

#include "sproutfall/clipweaveView/ClipweaveViewDiffuseKey.h"

namespace sproutfall::clipweaveView {

using lattix::core::AddBehaviorPreset;

// Both layers are Sprite pointers, so each is absorbed under its own key; the hook goes without
// one.
LATTIX_GEAR_META_TABLE(ClipweaveViewScene, lattix::core::StateGearHolderImpl,
                       M::absorbWithKey("layer", ClipweaveViewDiffuseKey::of(ClipweaveViewDiffuseKey::GameLayer),
                                        &ClipweaveViewScene::layer),
                       M::absorbWithKey("flashLayer", ClipweaveViewDiffuseKey::of(ClipweaveViewDiffuseKey::FlashLayer),
                                        &ClipweaveViewScene::flashLayer),
                       M::absorb("hook", &ClipweaveViewScene::hook))

ClipweaveViewScene::ClipweaveViewScene() {
    using K = ClipweaveViewSceneDispatcherKind;
    // Made in the base constructor, so the lists already exist when a derived scene's constructor
    // body runs.
    asyncUpdateDispatcher = gear.dispatcher(AddBehaviorPreset::addTail, false, K::of(K::AsyncUpdate), LATTIX_POS);
    updateDispatcher = gear.dispatcher(AddBehaviorPreset::addTail, false, K::of(K::Update), LATTIX_POS);
    inputUpdateDispatcher = gear.dispatcher(AddBehaviorPreset::addTail, false, K::of(K::InputUpdate), LATTIX_POS);
    drawDispatcher = gear.dispatcher(AddBehaviorPreset::addTail, false, K::of(K::Draw), LATTIX_POS);
}

}  // namespace sproutfall::clipweaveView
