#pragma once

#include "prelude.h"

namespace player {

class BaseExplosionConfig;

/// Makes the prop or zombie part on its object explode, once in each life.
class ExplosiableDamageable final : public Component {
public:
    BaseExplosionConfig& Config() const { return *_config; }
    bool IsExploded() const { return _isExploded; }
    void MarkExploded() { _isExploded = true; }

    void Validate() const override;

private:
    void OnEnable() override { _isExploded = false; }

    Ref<BaseExplosionConfig> _config;
    bool _isExploded = false;

    ENGINE_COMPONENT(ExplosiableDamageable, (Component), (_config))
};

} // namespace player
