#pragma once

#include <memory>
#include <vector>

namespace engine {

struct TweenState;

/// A Global that owns the tweens and advances them in the order they were made.
class TweenRunner {
public:
    /// Once a frame.
    void Update();
    /// Once a physics step.
    void FixedUpdate();

    void Add(std::shared_ptr<TweenState> tween) { _tweens.push_back(std::move(tween)); }

    /// Visits the tweens that exist now. The visitor may make more.
    template <class Visitor>
    void ForEach(Visitor visit) {
        for (size_t index = 0, count = _tweens.size(); index < count; ++index) visit(*_tweens[index]);
    }

private:
    std::vector<std::shared_ptr<TweenState>> _tweens;
};

} // namespace engine
