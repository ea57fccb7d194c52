#pragma once
#include <initializer_list>

namespace gs {

class Behaviour;
class GameObject;
struct PointerEvent;

enum class UiEvent { pointerDown, pointerUp, pointerClick, beginDrag, drag, endDrag };

// Whether a component's type overrides the callback of an event (a drag
// handler overrides any of the three drag callbacks).
bool handlesUiEvent(const Behaviour& component, UiEvent event);
// The object itself or its nearest parent with a component that handles the event.
GameObject* uiEventHandler(GameObject* object, UiEvent event);
// The same for any of several events, in one walk up.
GameObject* uiEventHandler(GameObject* object, std::initializer_list<UiEvent> events);
// Sends the event to every active component of the object that handles it.
void sendUiEvent(GameObject& object, UiEvent event, const PointerEvent& data);

}  // namespace gs
