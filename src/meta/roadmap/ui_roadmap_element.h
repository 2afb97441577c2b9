#pragma once

#include "prelude.h"

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace meta {

/// Two pictures, of which one is shown: before its step is completed, and after.
class UIRoadmapElementIcon final : public Component {
public:
    void SetCompleted(bool isCompleted);
    void SetSprites(Ref<Sprite> uncompletedSprite, Ref<Sprite> completedSprite);

private:
    Ref<Image> _uncompletedImage;
    Ref<Image> _completedImage;

    ENGINE_COMPONENT(UIRoadmapElementIcon, (Component), (_uncompletedImage, _completedImage))
};

/// The marker of one step, and its connector to the next.
class UIRoadmapElement final : public Component {
public:
    enum class EIconType { None, Reward, Sniper };

    void Setup(bool isCompleted, bool isLast, EIconType iconType);

private:
    void SetupCurrent(bool isCompleted);
    /// The last marker has no connector.
    void SetupNext(bool isCompleted, bool isLast);
    void SetupIcon(EIconType type, bool isCompleted);

    Ref<GameObject> _uncompletedImage;
    Ref<GameObject> _completedImage;
    Ref<GameObject> _nextPanel;
    Ref<GameObject> _nextUncompletedImage;
    Ref<GameObject> _nextCompletedImage;
    Ref<UIRoadmapElementIcon> _rewardIcon;
    Ref<UIRoadmapElementIcon> _sniperIcon;

    ENGINE_COMPONENT(UIRoadmapElement, (Component),
                     (_uncompletedImage, _completedImage, _nextPanel, _nextUncompletedImage, _nextCompletedImage,
                      _rewardIcon, _sniperIcon))
};

} // namespace meta
