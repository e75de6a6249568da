#include "sproutfall/clipweaveView/ClipweaveViewDiffuseKey.h"

namespace sproutfall::clipweaveView {

const lattix::util::EnumType& ClipweaveViewDiffuseKey::type() {
    static const lattix::util::EnumType t("sproutfall.clipweaveView.ClipweaveViewDiffuseKey", {"GameLayer", "FlashLayer"});
    return t;
}

const lattix::util::EnumType& ClipweaveViewSceneDispatcherKind::type() {
    static const lattix::util::EnumType t("sproutfall.clipweaveView.ClipweaveViewSceneDispatcherKind",
                                          {"AsyncUpdate", "Update", "InputUpdate", "Draw"});
    return t;
}

}  // namespace sproutfall::clipweaveView
