#pragma once

#include "prelude.h"

namespace meta {

class ISkin;
class SkinState;

/// The skin that is selected in the store.
class Store final : public Object {
public:
    /// Also for the skin that was selected already, but not for none.
    Event<ISkin&> SelectedChanged;

    Ref<ISkin> SelectedSkin() const { return _selectedSkin; }
    void SelectSkin(Ref<ISkin> skin);

private:
    Ref<ISkin> _selectedSkin;
};

/// Counts a skin as seen once it has been selected.
class SkinSeenStateSetter final : public Object, public IInitializable, public IDisposable {
public:
    SkinSeenStateSetter(Store& store, SkinState& skinState) : _store(store), _skinState(skinState) {}

    void Initialize() override;
    void Dispose() override;

private:
    void OnSelectedChanged(ISkin& skin);

    Store& _store;
    SkinState& _skinState;
};

} // namespace meta
