/*
 * Remembers the sprite that the image has at creation, so that ResetSprite can bring it back
 * through the virtual SetSprite.
 */
#pragma once

#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/sprite.h"
#include "prelude.h"

namespace ui {

/// The icon of a skin, which can be tinted.
class UISkinView : public Component {
public:
    void Validate() const override;

    Ref<Sprite> CurrentSprite() const { return _image->GetSprite(); }
    virtual void SetSprite(Ref<Sprite> sprite) { _image->SetSprite(sprite); }
    void ResetSprite() { SetSprite(_defaultSprite); }
    void SetColor(Color color, float duration, Callback<> callback = {});

protected:
    // An override in a subclass must call this one, or ResetSprite would set an empty sprite.
    void OnCreate() override { _defaultSprite = CurrentSprite(); }
    void OnDisable() override { KillTween(); }
    void KillTween();

    Ref<Image> _image;

private:
    Ref<Sprite> _defaultSprite;

    ENGINE_COMPONENT(UISkinView, (Component), (_image))
};

} // namespace ui
