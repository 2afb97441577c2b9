#pragma once

#include "prelude.h"

namespace enemies {

class Zombie;

/// Puts a zombie's glowing eyes out while it is dead.
class EyesEmission final : public Component {
public:
    void Construct(Zombie& zombie);

    void SetActive(bool isActive) { GetObject().SetActive(isActive); }

    ENGINE_COMPONENT(EyesEmission, (Component), ())
};

/// The colours of living and of dead eyes.
class ZombieEyesColors final : public Asset {
public:
    Color OriginalColor() const { return _originalColor; }
    Color GrayColor() const { return _grayColor; }

private:
    Color _originalColor = Color::White;
    Color _grayColor = Color::Gray;

    ENGINE_ASSET(ZombieEyesColors, (), (_originalColor, _grayColor))
};

} // namespace enemies
