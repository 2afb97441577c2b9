#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "prelude.h"

namespace meta {

class UIOfferButton;

/// The button template of each offer type.
class OfferButtonsTemplatesConfig final : public Asset {
public:
    struct OfferTypeTemplate {
        std::string _type;
        Template<UIOfferButton> _template;

        ENGINE_RECORD(OfferTypeTemplate, (_type, _template))
    };

    Ref<UIOfferButton> TryGetTemplate(std::string_view type) const;
    /// Throws for a type that has none.
    const UIOfferButton& GetTemplate(std::string_view type) const;

private:
    std::vector<OfferTypeTemplate> _templates;

    ENGINE_ASSET(OfferButtonsTemplatesConfig, (Asset), (_templates))
};

/// Takes offer buttons from their pools.
class OfferButtonsFactory final : public Object {
public:
    Event<UIOfferButton&> Spawned;

    OfferButtonsFactory(Container& container, const OfferButtonsTemplatesConfig& config)
        : _container(container), _config(config) {}

    UIOfferButton& Spawn(const std::string& type);

private:
    Container& _container;
    const OfferButtonsTemplatesConfig& _config;
};

/// Gives them back.
class OfferButtonsDespawner final : public Object {
public:
    Event<UIOfferButton&> Despawned;

    void Despawn(UIOfferButton& button);
};

} // namespace meta
