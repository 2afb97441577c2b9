/*
 * Keeps the store's selection and marks skins as seen through it. SelectSkin stores the skin
 * before raising SelectedChanged, so listeners already find it in SelectedSkin;
 * SkinSeenStateSetter listens from Initialize to Dispose.
 */
#include "meta/store/store.h"

#include "meta/skins/skin.h"
#include "meta/skins/skin_state.h"

namespace meta {

void Store::SelectSkin(Ref<ISkin> skin) {
    _selectedSkin = skin;
    if (skin) SelectedChanged(*skin);
}

void SkinSeenStateSetter::Initialize() { _store.SelectedChanged.Add(this, &SkinSeenStateSetter::OnSelectedChanged); }

void SkinSeenStateSetter::Dispose() { _store.SelectedChanged.Remove(this, &SkinSeenStateSetter::OnSelectedChanged); }

void SkinSeenStateSetter::OnSelectedChanged(ISkin& skin) { _skinState.SetSeen(skin, true); }

} // namespace meta
