#pragma once
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/data/codec.h"

namespace gs {

class Behaviour;
class Log;

// A call wired in data: the named operation of a component (by type name) on
// a target object, with an optional argument.
//   {"target":"#menu","component":"MenuManager","operation":"onClickPlay","argument":1}
// Loading checks that the component type exists and has that operation.
struct Action {
    Ref<GameObject> target;
    std::string component;
    std::string operation;
    Json argument;  // null: none

    // Runs it, with a value of the control (a toggle's state) when the data
    // gives no argument; a missing target, component or operation is logged once per action.
    void run(Log& log, const Json& value = nullptr);
    // An action that calls `operation` of this component.
    static Action to(Behaviour& component, std::string operation, Json argument = nullptr);

    bool reported = false;  // the failure was logged already (run-time)
};

void runActions(Log& log, std::vector<Action>& actions, const Json& value = nullptr);

template <>
struct Codec<Action> {
    static void load(const Json& j, Action& value, LoadContext& ctx);
    static OrderedJson dump(const Action& value, DumpContext& ctx);
    static void copy(Action& dst, const Action& src, CopyContext& ctx);
};

}  // namespace gs
