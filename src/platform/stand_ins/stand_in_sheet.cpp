/*
 * Shows a sheet from a template in the persistent scene and turns its buttons into an answer. The
 * handlers added in OnCreate set _answer; WaitForAnswer sleeps until one of them has, then
 * destroys the sheet's object and returns the value.
 */
#include "platform/stand_ins/stand_in_sheet.h"

#include "engine/scene/scene.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"

namespace platform {

ENGINE_REGISTER(StandInSheet)

StandInSheet& StandInSheet::Open(const std::string& templateName) {
    return Instantiate(Assets::Load<StandInSheet>(templateName), Scenes::Persistent().AsPlacement());
}

// Only for templates that have a title, as the reference is not checked here.
void StandInSheet::SetTitle(std::string_view text) { _title->SetText(text); }

void StandInSheet::SetBody(std::string_view text) { _body->SetText(text); }

void StandInSheet::SetDetail(std::string_view text) { _detail->SetText(text); }

void StandInSheet::SetAcceptable(bool isAcceptable) { _acceptButton->GetObject().SetActive(isAcceptable); }

Task<bool> StandInSheet::WaitForAnswer() {
    co_await WaitUntil([this] { return IsAnswered(); });
    GetObject().Destroy();
    co_return *_answer;
}

void StandInSheet::OnCreate() {
    _closeButton->Clicked.Add(this, [this] { _answer = false; });
    // In a template without this button, closing is the one way to answer, and the answer is
    // false.
    if (_acceptButton) _acceptButton->Clicked.Add(this, [this] { _answer = true; });
    if (_pictureButton) _pictureButton->Clicked.Add(this, [this] { PictureClicked(); });
}

} // namespace platform
