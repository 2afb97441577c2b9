#pragma once

#include "engine/assets/content_name.h"
#include "prelude.h"

namespace engine {
class CanvasGroup;
class RectTransform;
} // namespace engine

namespace ui {

class UIAnimationsSystem;

/// Names a UIAnimationTarget of one of the templates by its `_id`.
class AnimationTargetId : public ContentName<AnimationTargetId> {
public:
    using ContentName::ContentName;

    static void Resolve(std::string_view id);
};

/// A widget that other screens can find by its id, to fly something towards it.
class UIAnimationTarget final : public Component {
public:
    void Construct(UIAnimationsSystem& system);

    const std::string& Id() const { return _id; }
    Ref<RectTransform> Bounds() const { return _border; }
    Ref<RectTransform> Container() const { return _container; }
    Ref<CanvasGroup> GetCanvasGroup() const { return _canvasGroup; }

private:
    std::string _id;
    Ref<RectTransform> _border;
    Ref<RectTransform> _container;
    Ref<CanvasGroup> _canvasGroup;

    ENGINE_COMPONENT(UIAnimationTarget, (Component), (_id, _border, _container, _canvasGroup))
};

} // namespace ui
