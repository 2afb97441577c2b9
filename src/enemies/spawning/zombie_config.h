/*
 * Holds a choice between two ways to a zombie: a template held directly, or a reference to an
 * asset by name. Callers read Source() first and then the matching accessor, since Validate lets
 * the other one be empty.
 */
#pragma once

#include "prelude.h"

namespace enemies {

class Zombie;

enum class SourceType { Template, Reference };
ENGINE_ENUM(SourceType, Template, Reference)

/// Says where the template of one kind of zombie comes from.
class ZombieConfig final : public Asset {
public:
    SourceType Source() const { return _sourceType; }
    const Template<Zombie>& ZombieTemplate() const { return _zombieTemplate; }
    const AssetRef<GameObject>& ZombieReference() const { return _zombieReference; }

    void Validate() const override;

private:
    SourceType _sourceType = SourceType::Reference;
    Template<Zombie> _zombieTemplate;
    AssetRef<GameObject> _zombieReference;

    ENGINE_ASSET(ZombieConfig, (), (_sourceType, _zombieTemplate, _zombieReference))
};

} // namespace enemies
