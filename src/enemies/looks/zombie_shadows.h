#pragma once

#include "prelude.h"

namespace ui {
class ShadowTarget;
} // namespace ui

namespace enemies {

class Zombie;

/// Shows the blob shadow that fits a zombie's posture.
class ZombieFakeShadowHandler final : public Component {
public:
    void Construct(Zombie& zombie);
    void Validate() const override { Require(_walkShadow && _crawlShadow, "a walk and a crawl shadow are needed"); }

    void DisableAll();
    void SetCrawlShadowActive(bool isActive);

private:
    void OnCreate() override { DisableAll(); }

    Ref<ui::ShadowTarget> _walkShadow;
    Ref<ui::ShadowTarget> _crawlShadow;

    ENGINE_COMPONENT(ZombieFakeShadowHandler, (Component), (_walkShadow, _crawlShadow))
};

/// Shows a zombie's one blob shadow for as long as it lives.
class EnemyShadowController final : public Object, public IInitializable {
public:
    EnemyShadowController(Zombie& zombie, ui::ShadowTarget& shadowTarget)
        : _zombie(zombie), _shadowTarget(shadowTarget) {}

    void Initialize() override;

private:
    Zombie& _zombie;
    ui::ShadowTarget& _shadowTarget;
};

} // namespace enemies
