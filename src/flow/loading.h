#pragma once
#include <memory>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/data/scene_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

// A loading screen: asked to load a scene, it shows itself, waits, shows the
// loading interstitial and follows the asynchronous load with a bar and a
// percentage until the new scene replaces this one.
class Loading : public gs::Behaviour {
public:
    gs::Ref<gs::Image> loadingBar;      // optional
    gs::Ref<gs::Text> LoadingCounter;   // optional
    std::shared_ptr<gs::AsyncLoad> a;   // the load in progress

    void onEnable() override;
    void update() override;
    void LoadLevel(int level, float delay);
    void LoadLevel(std::string level, float delay);

    // "45.6 %": the percentage in at most four characters.
    static std::string percentText(float progress);

    template <class T> static void describe(T& t) {
        t.field("loadingBar", &Loading::loadingBar);
        t.field("LoadingCounter", &Loading::LoadingCounter);
        t.state("a", &Loading::a);
        t.operation("LoadLevel", static_cast<void (Loading::*)(int, float)>(&Loading::LoadLevel));
        t.operation("LoadLevel", static_cast<void (Loading::*)(std::string, float)>(&Loading::LoadLevel));
    }

private:
    gs::Routine loadLevel(int level, float delay);
    gs::Routine loadLevel(std::string level, float delay);
};
