#pragma once

#include "prelude.h"

namespace engine {
class Texture;
} // namespace engine

namespace ui {

// What content may carry for its authors. None of it changes the game.

/// The scale that an explosion's particles were authored for.
class ExplosionsParticleSystemScaler final : public Component {
public:
    float particlesScale = 1;
    float oldScale = 0;

private:
    void OnStart() override { oldScale = particlesScale; }

    ENGINE_COMPONENT(ExplosionsParticleSystemScaler, (Component), (particlesScale))
};

/// Marks an effect that is meant to be short.
class PEDestoryTimed final : public Component {
    ENGINE_COMPONENT(PEDestoryTimed, (Component), ())
};

/// Marks a scene that needs input.
class InputSystemWarning final : public Component {
    ENGINE_COMPONENT(InputSystemWarning, (Component), ())
};

/// Names the object that scrolls a screen's log.
class UIState final : public Component {
public:
    Ref<GameObject> logScroller;

    ENGINE_COMPONENT(UIState, (Component), (logScroller))
};

/// The range that a pair of authored numbers should keep to.
struct MinMaxAttribute {
    float MinLimit = 0;
    float MaxLimit = 1;
    bool DrawRangeValue = false;

    ENGINE_RECORD(MinMaxAttribute, (MinLimit, MaxLimit, DrawRangeValue))
};

/// Notes that go with a set of content.
class Readme final : public Asset {
public:
    struct Section {
        std::string heading;
        std::string text;
        std::string linkText;
        std::string url;

        ENGINE_RECORD(Section, (heading, text, linkText, url))
    };

    Ref<Texture> icon;
    std::string title;
    std::vector<Section> sections;
    bool loadedLayout = false;

    ENGINE_ASSET(Readme, (), (icon, title, sections, loadedLayout))
};

} // namespace ui
