#pragma once

#include "engine/tween/tween.h"
#include "prelude.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
} // namespace engine

namespace meta {

/// The dot of a level on the map, with the icon of its kind when the look has one.
class UILevelMapPoint final : public Component {
public:
    bool HasIcon() const { return _icon; }
    /// Does nothing without an icon.
    void SetIcon(Ref<Sprite> icon);
    Vector2 Size() const;
    /// Zero without an icon.
    Vector2 IconSize() const;
    void SetSize(Vector2 size);
    /// Back to its authored size and colours, at the middle of its look.
    void ResetSetup();
    Tween GetTransformTween(Vector2 endPointSize, float duration);

private:
    void OnCreate() override;
    void OnDisable() override { Tween::Kill(this); }

    Ref<RectTransform> _rectTransform;
    Ref<Image> _icon;
    Ref<Image> _background;

    Vector2 _initialSize{0};
    Vector2 _initialIconSize{0};
    Color _initialIconColor;
    Color _initialBackColor;

    ENGINE_COMPONENT(UILevelMapPoint, (Component), (_rectTransform, _icon, _background))
};

} // namespace meta
