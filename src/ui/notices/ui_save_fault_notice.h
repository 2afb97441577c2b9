#pragma once

#include "prelude.h"

#include <optional>
#include <system_error>

namespace engine {
class Text;
} // namespace engine

namespace ui {

/// Tells the player over every screen that progress is not being saved, and why, for as long as saves fail.
class UISaveFaultNotice final : public Component {
public:
    /// Why a save failed, in a player's words.
    static std::string Reason(std::error_code fault);

    void Validate() const override;

private:
    void OnCreate() override { Show(std::nullopt); }
    void OnLateUpdate() override;
    void Show(std::optional<std::error_code> fault);

    /// Shown while saves fail.
    Ref<GameObject> _notice;
    Ref<Text> _text;
    /// `{}` stands for the reason.
    std::string _message = "Progress cannot be saved: {}";

    std::optional<std::error_code> _shown;

    ENGINE_COMPONENT(UISaveFaultNotice, (Component), (_notice, _text, _message))
};

} // namespace ui
