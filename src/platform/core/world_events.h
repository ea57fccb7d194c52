#pragma once
#include <algorithm>
#include <functional>
#include <type_traits>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/world.h"

namespace gs {

// Events of one type inside one world, for the components there that listen
// for them: a lower part of the game tells a higher one something without
// knowing it. Handlers run at once, in the order their components began to
// listen; a component that is gone, inactive or disabled hears nothing, and
// one that is gone is forgotten. Listening again is listening once.
template <class Event>
class WorldEvents {
public:
    // `handler` is a member of the listener's class, taking the event or nothing.
    template <class C, class Handler>
    static void listen(C& listener, Handler handler) {
        std::vector<Entry>& entries = listener.world().template local<WorldEvents>().entries_;
        const Behaviour* self = &listener;
        if (std::any_of(entries.begin(), entries.end(), [self](const Entry& e) { return e.listener == self; })) return;
        Ref<C> target(&listener);
        entries.push_back({&listener, [target, handler](const Event& event) {
                               C* c = target.get();
                               if (!c || !c->isActiveAndEnabled()) return;
                               if constexpr (std::is_invocable_v<Handler, C&, const Event&>)
                                   std::invoke(handler, *c, event);
                               else
                                   std::invoke(handler, *c);
                           }});
    }

    static void raise(const World& world, const Event& event) {
        std::vector<Entry>& entries = world.local<WorldEvents>().entries_;
        std::erase_if(entries, [](const Entry& e) { return !e.listener; });
        // A handler may start or stop listeners: the ones listening now hear this event.
        const std::vector<Entry> listening = entries;
        for (const Entry& e : listening) e.deliver(event);
    }

private:
    struct Entry {
        Ref<Behaviour> listener;
        std::function<void(const Event&)> deliver;
    };
    std::vector<Entry> entries_;
};

}  // namespace gs
