#pragma once

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

#include <vector>

namespace engine {

struct ConstraintSource {
    Ref<Transform> transform;
    float weight = 1;

    ENGINE_RECORD(ConstraintSource, (transform, weight))
};

/// Ties its object to the weighted mean of some transforms, after they have been animated.
class Constraint : public Component {
public:
    void AddSource(Transform& source, float weight = 1) { _sources.push_back({source, weight}); }

protected:
    /// Blends in one living source after another, each by its share of the weight so far. None without any.
    template <class Value, class Reader>
    std::optional<Value> Mean(Reader read) const {
        std::optional<Value> mean;
        float total = 0;
        for (const auto& [transform, weight] : _sources) {
            if (!transform || weight <= 0) continue;
            total += weight;
            mean = mean ? Math::Lerp(*mean, read(*transform), weight / total) : read(*transform);
        }
        return mean;
    }

private:
    std::vector<ConstraintSource> _sources;

    ENGINE_COMPONENT(Constraint, (Component), (_sources))
};

class PositionConstraint : public Constraint {
    void OnLateUpdate() override;

    ENGINE_COMPONENT(PositionConstraint, (Constraint), ())
};

class RotationConstraint : public Constraint {
    void OnLateUpdate() override;

    ENGINE_COMPONENT(RotationConstraint, (Constraint), ())
};

} // namespace engine
