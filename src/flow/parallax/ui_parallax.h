#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/data/record_codec.h"
#include "platform/ui/raw_image.h"

// One layer of a parallax: a UI image showing a texture through its UV
// rectangle, and how fast it scrolls.
struct ParallaxElement {
    gs::Ref<gs::RawImage> Image;
    float Intensity = 1.0f;

    template <class T> static void describe(T& t) {
        t.field("Image", &ParallaxElement::Image);
        t.field("Intensity", &ParallaxElement::Intensity);
    }
};

template <>
struct gs::Codec<ParallaxElement> : gs::RecordCodec<ParallaxElement> {};

// Layered UI images that scroll their textures at their own rates; the
// derived components say in which direction.
class UIParallax : public gs::Behaviour {
public:
    std::vector<ParallaxElement> ParallaxLayers;  // a layer's place in the list is its id
    bool _isInitialize = true;

    // Scrolls every layer by `direction` times the frame time and the layer's Intensity (x and y only).
    void Parallaxing(glm::vec3 direction);

    template <class T> static void describe(T& t) {
        t.field("ParallaxLayers", &UIParallax::ParallaxLayers);
        t.state("_isInitialize", &UIParallax::_isInitialize);
    }

protected:
    // The start check of both derived components: without layers the component does nothing.
    void checkLayers();
};

// Scrolls the layers steadily: TotalIntensity / 100 of a texture a second along Direction2D.
class ConstantParallax : public UIParallax {
public:
    float TotalIntensity = 1.0f;
    glm::vec2 Direction2D{1.0f, 1.0f};

    void start() override { checkLayers(); }
    void update() override;

    template <class T> static void describe(T& t) {
        UIParallax::describe(t);
        t.field("TotalIntensity", &ConstantParallax::TotalIntensity);
        t.field("Direction2D", &ConstantParallax::Direction2D);
    }
};

// Scrolls the layers by the movement of Target (a UI object moves by its
// layout rectangle, any other by its transform).
class FollowParallax : public UIParallax {
public:
    gs::Ref<gs::GameObject> Target;
    glm::vec3 _targetOldPosition{0.0f};

    void start() override;
    void update() override;

    template <class T> static void describe(T& t) {
        UIParallax::describe(t);
        t.field("Target", &FollowParallax::Target);
        t.state("_targetOldPosition", &FollowParallax::_targetOldPosition);
    }
};
