/*
 * Turns one template view into a row of copies and gives listeners a single place to follow them
 * all. GenerateSlots clears the earlier copies, makes new ones and passes each to Listen, which
 * sends the slot's messages on as the container's own, with the concrete Slot type. Selection
 * works on the same list, so an index means something only until the next generation.
 */
#pragma once

#include <algorithm>

#include "engine/ui/canvas/rect_transform.h"
#include "framework/extensions/extensions.h"
#include "framework/interface/ui_slot.h"

namespace framework {

/// Builds a row of slot views from a template, passes their messages on, and keeps one of them selected.
template <class Slot>
class UI_ContainerInterface : public UserInterfaceBehaviour {
public:
    Message<Slot&> SlotInterfaceRefresh;
    Message<Slot&, const PointerEvent&> SlotPointerDown;
    Message<Slot&, const PointerEvent&> SlotPointerUp;
    Message<const PointerEvent&, Slot&> SlotBeginDrag;
    Message<const PointerEvent&, Slot&> SlotDrag;
    Message<const PointerEvent&, Slot&> SlotEndDrag;

    const std::vector<Ref<Slot>>& SlotInterfaces() const { return m_SlotInterfaces; }

    bool GenerateSlots() { return GenerateSlots(m_DefaultSlotCount); }

    virtual bool GenerateSlots(int count) {
        if (!m_SlotTemplate) {
            Log::Error("No slot template is provided, can't generate any slots.");
            return false;
        }
        if (!m_SlotsParent) Log::Warning("The slots parent is not assigned. Will parent them under this object.");
        Transform& parent = m_SlotsParent ? m_SlotsParent->GetTransform() : GetTransform();
        ClearSlots(parent);

        GameObject& original = m_SlotTemplate->GetObject();
        const bool wasActive = original.IsActiveSelf();
        // The template is active while it is copied. Afterwards it gets its earlier state back,
        // unless m_DisableTemplateAfterGen turns it off.
        original.SetActive(true);
        // A count of zero or less makes no views, yet the old ones are gone by then and the result
        // is still true.
        for (int index = 0; index < count; ++index)
            Listen(*m_SlotInterfaces.emplace_back(Instantiate(*m_SlotTemplate, parent)));
        if (RectTransform* rect = original.GetComponent<RectTransform>()) rect->SetAnchoredPosition({});
        original.SetActive(wasActive && !m_DisableTemplateAfterGen);
        return true;
    }

    void Select(int index) {
        // An invalid index keeps the current selection, and choosing the selected view again does
        // not repeat its Select.
        if (!Extensions::IndexIsValid(m_SlotInterfaces, index) || m_SlotInterfaces[index] == m_Selected) return;
        if (m_Selected) m_Selected->Deselect();
        m_Selected = m_SlotInterfaces[index];
        m_Selected->Select();
    }

    // A slot that is not in the list gives the list's size as its index, such as 3 for three
    // views, and the other overload turns that down.
    void Select(const Slot& slot) {
        Select(
            static_cast<int>(std::ranges::find(m_SlotInterfaces, &slot, &Ref<Slot>::Get) - m_SlotInterfaces.begin()));
    }

    void DeselectAll() {
        // Tells every view and not just m_Selected, because a slot's own Select is public and can
        // be called without the container.
        for (const Ref<Slot>& slot : m_SlotInterfaces) slot->Deselect();
        m_Selected = nullptr;
    }

private:
    /// Removes the views at the end of the parent, back to the template or to whatever else stands there.
    void ClearSlots(Transform& parent) {
        // The list is already empty while the old views are let go, and the test skips references
        // that have become null.
        for (Slot* slot : std::exchange(m_SlotInterfaces, {})) {
            if (slot) StopListening(*slot);
        }
        // With the children template, A and B, this removes B, then A, and stops at the template.
        while (!parent.Children().empty()) {
            GameObject& last = parent.Children().back()->GetObject();
            if (&last == &m_SlotTemplate->GetObject() || !last.GetComponent<Slot>()) return;
            // Taking the view out of the parent makes the child before it the last one at once, so
            // the loop moves on without depending on when Destroy takes effect.
            last.GetTransform().SetParent(nullptr);
            last.Destroy();
        }
    }

    void Listen(Slot& slot) {
        // The listeners capture the slot as its concrete type, and ignore the UI_Slot that the
        // message carries.
        slot.Refresh.AddListener(this, [this, &slot] { SlotInterfaceRefresh.Send(slot); });
        slot.PointerDown.AddListener(this, [this, &slot](UI_Slot&, auto& event) { SlotPointerDown.Send(slot, event); });
        slot.PointerUp.AddListener(this, [this, &slot](UI_Slot&, auto& event) { SlotPointerUp.Send(slot, event); });
        slot.BeginDrag.AddListener(this, [this, &slot](auto& event, UI_Slot&) { SlotBeginDrag.Send(event, slot); });
        slot.Drag.AddListener(this, [this, &slot](auto& event, UI_Slot&) { SlotDrag.Send(event, slot); });
        slot.EndDrag.AddListener(this, [this, &slot](auto& event, UI_Slot&) { SlotEndDrag.Send(event, slot); });
    }

    void StopListening(Slot& slot) {
        slot.Refresh.RemoveListeners(this);
        // A braced list needs pointers of one type, so the press messages (slot first) and the
        // drag messages (event first) take a loop each.
        for (auto* press : {&slot.PointerDown, &slot.PointerUp}) press->RemoveListeners(this);
        for (auto* drag : {&slot.BeginDrag, &slot.Drag, &slot.EndDrag}) drag->RemoveListeners(this);
    }

    Ref<Slot> m_SlotTemplate;
    Ref<RectTransform> m_SlotsParent;
    int m_DefaultSlotCount = 1;
    bool m_DisableTemplateAfterGen = false;

    std::vector<Ref<Slot>> m_SlotInterfaces;
    Ref<Slot> m_Selected;

    ENGINE_COMPONENT(UI_ContainerInterface, (UserInterfaceBehaviour),
                     (m_SlotTemplate, m_SlotsParent, m_DefaultSlotCount, m_DisableTemplateAfterGen))
};

} // namespace framework
