/*
 * Declares the part that turns hits into painted marks and the component that installs decals for
 * a zombie. The installer binds the remote switch, the activator, which readies the surface, and
 * the controller, which paints. The activator and the controller do not call each other.
 */
#pragma once

#include "prelude.h"

namespace engine {
class PaintableSurface;
} // namespace engine

namespace foundation {
class SurfaceDecalsPainter;
} // namespace foundation

namespace player {
struct Damage;
} // namespace player

namespace enemies {

class DecalsPainterConfig;
class Zombie;
class ZombiePart;

/// Paints a mark for each suitable hit that a zombie survives.
class DecalsPainterController final : public Object, public IInitializable {
public:
    DecalsPainterController(DecalsPainterConfig& config, Zombie& zombie,
                            foundation::SurfaceDecalsPainter* decalsPainter)
        : _config(config), _zombie(zombie), _decalsPainter(decalsPainter) {}

    void Initialize() override;

private:
    void OnDamaged(Zombie& zombie, ZombiePart& part, const player::Damage& damage);

    DecalsPainterConfig& _config;
    Zombie& _zombie;
    // May be null, in which case hits are ignored.
    foundation::SurfaceDecalsPainter* _decalsPainter;
};

// Requires a surface and a config, but not a painter: without one the bindings are still made and
// the controller merely skips its work.
class DecalsPainterComponentInstaller final : public ComponentInstaller {
    void InstallBindings(Container& container) override;
    void Validate() const override { Require(_paintable && _config, "decals need a surface and a config"); }

    Ref<PaintableSurface> _paintable;
    Ref<foundation::SurfaceDecalsPainter> _decalsPainter;
    Ref<DecalsPainterConfig> _config;

    ENGINE_COMPONENT(DecalsPainterComponentInstaller, (ComponentInstaller), (_paintable, _decalsPainter, _config))
};

} // namespace enemies
