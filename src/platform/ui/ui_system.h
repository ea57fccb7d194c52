#pragma once
#include <memory>

#include "platform/core/engine_system.h"
#include "platform/ui/ui_pointer_router.h"

namespace gs {

class InputSystem;
class World;

// The UI's part in the frame: it routes the pointers that input hands to it
// and plays the scripted UI lines:
//   {"t":2,"click":"Canvas/Menu/Arcade"}             press and release at the object's centre
//   {"t":4,"text":"Canvas/Names/P1","value":"Ann"}   replace an input field's text, ending its edit
class UiSystem : public EngineSystem {
public:
    UiSystem(World& world, InputSystem& input);
    ~UiSystem() override;

    const char* name() const override { return "ui"; }
    bool scriptEvent(const Json& event) override;
    void sceneLoaded() override;

    UiPointerRouter& router() { return router_; }
    // Presses and releases pointer 0 at the centre of the UI object at `path`; false (logged) when there is none.
    bool click(const std::string& path);
    bool typeInto(const std::string& path, const std::string& value);

private:
    class Handler;
    World& world_;
    InputSystem& input_;
    UiPointerRouter router_;
    std::unique_ptr<Handler> handler_;
};

}  // namespace gs
