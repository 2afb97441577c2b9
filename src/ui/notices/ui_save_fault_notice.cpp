/*
 * Polls the preferences store late in each frame and touches the panel only when the fault differs
 * from the one last shown. A fault fills the message with its reason, and the end of the fault
 * hides the panel.
 */
#include "ui/notices/ui_save_fault_notice.h"

#include "engine/system/preferences_store.h"
#include "engine/ui/text/text.h"

#include <cctype>
#include <cerrno>

namespace ui {

ENGINE_REGISTER(UISaveFaultNotice)

std::string UISaveFaultNotice::Reason(std::error_code fault) {
    if (fault == std::errc::read_only_file_system) return "the storage is read-only";
    // A used-up disk quota has no name in std::errc, so EDQUOT is compared as a raw errno value.
    if (fault == std::errc::no_space_on_device || fault == std::error_code(EDQUOT, std::generic_category()))
        return "the disk is full";
    if (fault == std::errc::permission_denied || fault == std::errc::operation_not_permitted)
        return "the game is not allowed to write its files";
    // Other faults use the generic category's own text, with its first letter lowered because it
    // follows a colon in the default message.
    std::string message = std::generic_category().message(fault.value());
    if (!message.empty())
        message.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(message.front())));
    return message;
}

void UISaveFaultNotice::Validate() const {
    Require(_notice && _text, "the save notice needs its panel and its text");
    Require(_message.find("{}") != std::string::npos, "the save notice's message has no place for the reason");
}

void UISaveFaultNotice::OnLateUpdate() {
    const std::optional<std::error_code> fault = PreferencesStore::Current().SaveFault();
    // Two empty values compare equal, while a change from one code to another refreshes the text.
    if (fault != _shown) Show(fault);
}

void UISaveFaultNotice::Show(std::optional<std::error_code> fault) {
    _shown = fault;
    if (fault) {
        std::string message = _message;
        message.replace(message.find("{}"), 2, Reason(*fault));
        _text->SetText(message);
    }
    _notice->SetActive(fault.has_value());
}

} // namespace ui
