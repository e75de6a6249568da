#pragma once
// What the title scene asks of its view.
#include <optional>
#include <string>

#include "sproutfall/context/ViewSceneKind.h"

namespace sproutfall::scene::title {

class TitleViewOrder : public virtual context::ViewSceneOrder {
public:
    // The user id is shown nowhere; the view keeps its field hidden.
    virtual void showId(const std::optional<std::string>& userId) = 0;
};

}  // namespace sproutfall::scene::title
