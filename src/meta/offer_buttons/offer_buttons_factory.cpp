/*
 * Spawns offer buttons from pools by offer type and gives them back. A type's template comes from
 * the config asset, and listeners hear of each button through Spawned and Despawned.
 */
#include "meta/offer_buttons/offer_buttons_factory.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/pools.h"
#include "foundation/pools/pool_extensions.h"
#include "meta/offer_buttons/ui_offer_button.h"

namespace meta {

ENGINE_REGISTER(OfferButtonsTemplatesConfig)

Ref<UIOfferButton> OfferButtonsTemplatesConfig::TryGetTemplate(std::string_view type) const {
    // The first entry wins if a type is listed twice.
    const auto found = std::ranges::find(_templates, type, &OfferTypeTemplate::_type);
    return found == _templates.end() ? nullptr : found->_template.Get();
}

const UIOfferButton& OfferButtonsTemplatesConfig::GetTemplate(std::string_view type) const {
    if (const Ref<UIOfferButton> button = TryGetTemplate(type)) return *button;
    throw std::invalid_argument(
        fmt::format("OfferButtonsTemplatesConfig: no button template exists for offer type {}", type));
}

UIOfferButton& OfferButtonsFactory::Spawn(const std::string& type) {
    const UIOfferButton& original = _config.GetTemplate(type);
    // Must be asked before Pools::Spawn, which may take the despawned instance and so change the
    // answer.
    const bool isReused = foundation::PoolExtensions::HasDespawnedByTemplate(&original);
    UIOfferButton& button = *Pools::Spawn(original);
    // A reused button was injected when it was first made.
    if (!isReused) _container.Inject(button.GetObject());
    button.Setup(type);
    // Raised after Setup, since listeners read button.Type() to place the button.
    Spawned(button);
    return button;
}

void OfferButtonsDespawner::Despawn(UIOfferButton& button) {
    Pools::Despawn(button.GetObject());
    Despawned(button);
}

} // namespace meta
