/*
 * Hears the slider from creation on and hands its value to the image's fill amount as it is,
 * without scaling it to a range.
 */
#include "ui/widgets/ui_slider_image_filler.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/widgets/slider.h"

namespace ui {

ENGINE_REGISTER(UISliderImageFiller)

void UISliderImageFiller::Validate() const { Require(_slider && _image, "_slider or _image is missing"); }

void UISliderImageFiller::OnCreate() { _slider->ValueChanged.Add(this, &UISliderImageFiller::Fill); }

void UISliderImageFiller::Fill() { _image->SetFillAmount(_slider->Value()); }

} // namespace ui
