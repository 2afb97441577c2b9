#pragma once

#include <deque>
#include <vector>

#include "meta/roadmap/ui_roadmap_element.h"

namespace game {
class ILevelsSystem;
}

namespace meta {

class IFillbox;

/// A row of markers for the steps of the fill box's chapter. It is first drawn when the level number changes.
class UIRoadmap final : public Component {
public:
    void Construct(IFillbox& fillbox, game::ILevelsSystem& levelsSystem);

private:
    void OnDestroy() override;
    void Fill();
    void Clear();
    UIRoadmapElement& CreateElement();
    UIRoadmapElement::EIconType GetIconType(int step) const;

    Ref<Transform> _container;
    Template<UIRoadmapElement> _elementTemplate;

    Ref<IFillbox> _fillbox;
    Ref<game::ILevelsSystem> _levelsSystem;
    /// In step order.
    std::vector<Ref<UIRoadmapElement>> _elements;
    /// Hidden, for reuse.
    std::deque<Ref<UIRoadmapElement>> _createdElements;

    ENGINE_COMPONENT(UIRoadmap, (Component), (_container, _elementTemplate))
};

} // namespace meta
