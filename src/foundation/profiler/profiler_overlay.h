#pragma once

#include "prelude.h"

namespace foundation {

/// Shows the frame rate and what the last frame drew, over everything else.
class ProfilerOverlay final : public Component {
public:
    bool IsVisible() const { return _isVisible; }
    void SetVisible(bool isVisible) { _isVisible = isVisible; }

private:
    void OnCreate() override;
    void Draw() const;

    bool _isVisible = false;

    ENGINE_COMPONENT(ProfilerOverlay, (Component), (_isVisible))
};

} // namespace foundation
