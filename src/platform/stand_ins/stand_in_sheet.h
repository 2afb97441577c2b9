#pragma once

#include "prelude.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace platform {

/// A screen that an outside service lays over the whole game, until the player accepts or closes it.
class StandInSheet final : public Component {
public:
    Event<> PictureClicked;

    static StandInSheet& Open(const std::string& templateName);

    void SetTitle(std::string_view text);
    void SetBody(std::string_view text);
    void SetDetail(std::string_view text);
    void SetAcceptable(bool isAcceptable);

    bool IsAnswered() const { return _answer.has_value(); }
    /// Whether it was accepted. The sheet is gone afterwards.
    Task<bool> WaitForAnswer();

private:
    void OnCreate() override;

    // Only the closing button is in every sheet.
    Ref<Text> _title;
    Ref<Text> _body;
    Ref<Text> _detail;
    Ref<Button> _acceptButton;
    Ref<Button> _closeButton;
    Ref<Button> _pictureButton;
    std::optional<bool> _answer;

    ENGINE_COMPONENT(StandInSheet, (Component), (_title, _body, _detail, _acceptButton, _closeButton, _pictureButton))
};

} // namespace platform
