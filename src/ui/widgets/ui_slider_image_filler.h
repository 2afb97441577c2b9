#pragma once

#include "prelude.h"

namespace engine {
class Image;
class Slider;
} // namespace engine

namespace ui {

/// Fills an image as far as a slider stands.
class UISliderImageFiller final : public Component {
public:
    void Validate() const override;

private:
    void OnCreate() override;
    void OnEnable() override { Fill(); }
    void Fill();

    Ref<Slider> _slider;
    Ref<Image> _image;

    ENGINE_COMPONENT(UISliderImageFiller, (Component), (_slider, _image))
};

} // namespace ui
