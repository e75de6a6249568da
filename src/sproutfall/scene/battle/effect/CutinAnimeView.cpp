/*
 * Puts the clip of one enemy kind on a classic layer and keeps it on the frame its cut-in has
 * reached. The gear's Run handler creates and attaches the clip, draw() then sets the frame
 * without counting anything itself, and disposal takes the clip off the layer.
 */
#include "sproutfall/scene/battle/effect/CutinAnimeView.h"

#include <algorithm>
#include <stdexcept>

#include "lattix/core/handler/GearDispatcherKind.h"
#include "sproutfall/scene/battle/effect/CutinAnime.h"
#include "sproutfall/ui/EmbeddedClips.h"

namespace sproutfall::scene::battle::effect {

using enemy::EnemyClassKind;
using lattix::core::GearDispatcherKind;

LATTIX_GEAR_META_TABLE(CutinAnimeView, lattix::core::GearHolderImpl,
                       M::handler("run", GearDispatcherKind::of(GearDispatcherKind::Run), &CutinAnimeView::run))

CutinAnimeView::CutinAnimeView(platform::gpu::SpritePtr layer_, std::shared_ptr<CutinAnimePeek> peek_,
                               std::shared_ptr<CutinAnime> cutin_)
    : peek(std::move(peek_)), kind(cutin_->kind), layer(std::move(layer_)), cutin(std::move(cutin_)) {
    gear.releaseTask([this] {
        peek = nullptr;
        cutin = nullptr;
    });
}

std::string CutinAnimeView::clipClassOf(EnemyClassKind::Index kind) {
    // CutinAnime::run sets lengths and cues for the same seven kinds, so a new kind needs a case
    // in both switches.
    switch (kind) {
        case EnemyClassKind::Tomato: return "CutinTomatoMc";
        case EnemyClassKind::Pumpkin: return "CutinPumpkinMc";
        case EnemyClassKind::Pepper: return "CutinPepperMc";
        case EnemyClassKind::Onion: return "CutinOnionMc";
        case EnemyClassKind::Bean: return "CutinBeanMc";
        case EnemyClassKind::Bamboo: return "CutinBambooMc";
        case EnemyClassKind::Romanesca: return "CutinRomanescaMc";
        default: throw std::runtime_error("ここに来るはずのないenum " + EnemyClassKind::of(kind).name());
    }
}

void CutinAnimeView::run() {
    mc = ui::EmbeddedClips::create(clipClassOf(kind));
    mc->setPosition(point.x, point.y);
    layer->addChild(mc);
    auto shown = mc;
    gear.disposeTask([shown] { shown->removeFromParent(); }, LATTIX_POS);
}

void CutinAnimeView::draw() {
    // Nothing is drawn before run() has made the clip or after release has dropped the cut-in. The
    // clamp below needs a clip of at least one frame; frame 62 on a 61-frame clip would stay at
    // 61.
    if (!mc || !cutin) return;
    // The clip holds its last frame should the cut-in be drawn once more past its end.
    mc->gotoAndStop(std::clamp(cutin->nowFrame, 1, mc->totalFrames()));
}

}  // namespace sproutfall::scene::battle::effect
