#pragma once
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/component_registry.h"
#include "platform/data/codec.h"
#include "platform/data/field_index.h"

// A component declares its data once, in a static `describe` table:
//
//   template <class T> static void describe(T& t) {
//       t.field("applyingForce", &DragObject::applyingForce);  // set by data, copied, shown
//       t.state("draggingg", &DragObject::draggingg);          // run-time: copied and shown, never set by data
//       t.operation("resetPosition", &DragObject::resetPosition);
//   }
//
// The one table serves loading from data, copying, --inspect, scheduled
// calls by name and actions wired in data.
namespace gs {

namespace describe_detail {

struct Namer {
    FieldIndex& index;
    template <class B, class M> void field(const char* name, M B::*) { index.add(name); }
    template <class B, class M> void state(const char* name, M B::*) { index.add(name); }
    template <class F> void operation(const char*, F) {}
};

template <class T>
const FieldIndex& fieldIndexOf() {
    static const FieldIndex index = [] {
        FieldIndex made;
        Namer namer{made};
        T::describe(namer);
        made.finish();
        return made;
    }();
    return index;
}

// Loads the fields in the table's order from the values FieldIndex::match found.
template <class C>
struct Loader {
    C& object;
    LoadContext& ctx;
    const Json* const* found;
    size_t next = 0;
    template <class B, class M>
    void field(const char* name, M B::*member) {
        const Json* value = found[next++];
        if (!value) return;
        const size_t prefix = ctx.field.size();
        ctx.field += name;
        try {
            Codec<M>::load(*value, static_cast<B&>(object).*member, ctx);
        } catch (const DataError& e) {
            ctx.report(e);
        } catch (const std::exception& e) {
            // A codec that let a library error through still gets its place.
            ctx.report(DataError(ctx.file, ctx.objectPath, ctx.field, e.what()));
        }
        ctx.field.resize(prefix);
    }
    template <class B, class M>
    void state(const char* name, M B::*) {
        if (!found[next++]) return;
        ctx.report(DataError(ctx.file, ctx.objectPath, ctx.field + name, "is run-time state; data cannot set it"));
    }
    template <class F> void operation(const char*, F) {}
};

// Up to this many fields are matched without allocating.
inline constexpr size_t kFieldsOnTheStack = 64;

// Loads the fields of `object` that `data` has; the keys no field has go to
// `unknown`, but for those the caller reads itself.
template <class T>
void loadFields(T& object, const Json& data, LoadContext& ctx, std::vector<const std::string*>& unknown,
                std::span<const std::string_view> readElsewhere = {}) {
    const FieldIndex& index = fieldIndexOf<T>();
    const Json* onStack[kFieldsOnTheStack];
    std::vector<const Json*> onHeap(index.size() > kFieldsOnTheStack ? index.size() : 0);
    const Json** found = onHeap.empty() ? onStack : onHeap.data();
    index.match(data, found, unknown, readElsewhere);
    Loader<T> loader{object, ctx, found};
    T::describe(loader);
}

template <class C>
struct Dumper {
    const C& object;
    OrderedJson& out;
    DumpContext& ctx;
    template <class B, class M>
    void field(const char* name, M B::*member) {
        out[name] = Codec<M>::dump(static_cast<const B&>(object).*member, ctx);
    }
    template <class B, class M>
    void state(const char* name, M B::*member) {
        field(name, member);
    }
    template <class F> void operation(const char*, F) {}
};

template <class C>
struct Copier {
    C& dst;
    const C& src;
    CopyContext& ctx;
    template <class B, class M>
    void field(const char*, M B::*member) {
        Codec<M>::copy(static_cast<B&>(dst).*member, static_cast<const B&>(src).*member, ctx);
    }
    template <class B, class M>
    void state(const char* name, M B::*member) {
        field(name, member);
    }
    template <class F> void operation(const char*, F) {}
};

// Whether a data value can be passed as an operation argument of type T.
template <class T>
bool fits(const Json& j) {
    if constexpr (std::is_same_v<T, bool>)
        return j.is_boolean();
    else if constexpr (std::is_integral_v<T>)
        return j.is_number_integer();
    else if constexpr (std::is_arithmetic_v<T>)
        return j.is_number();
    else if constexpr (std::is_same_v<T, std::string>)
        return j.is_string();
    else
        return false;
}

// Calls the operation of that name whose parameters fit the argument: none,
// one value, or a list of two values. Operations may share a name when their
// parameter types differ.
template <class C>
struct Invoker {
    C& object;
    std::string_view wanted;
    const Json& argument;
    bool found = false;
    template <class B, class M> void field(const char*, M B::*) {}
    template <class B, class M> void state(const char*, M B::*) {}
    template <class B, class R>
    void operation(const char* name, R (B::*fn)()) {
        if (found || wanted != name || !(argument.is_null() || (argument.is_array() && argument.empty()))) return;
        found = true;
        (static_cast<B&>(object).*fn)();
    }
    template <class B, class R, class A>
    void operation(const char* name, R (B::*fn)(A)) {
        using V = std::decay_t<A>;
        const Json& value = argument.is_array() && argument.size() == 1 ? argument[0] : argument;
        if (found || wanted != name) return;
        if (value.is_null()) {
            found = true;
            (static_cast<B&>(object).*fn)(V{});
        } else if (fits<V>(value)) {
            found = true;
            (static_cast<B&>(object).*fn)(value.get<V>());
        }
    }
    template <class B, class R, class A1, class A2>
    void operation(const char* name, R (B::*fn)(A1, A2)) {
        using V1 = std::decay_t<A1>;
        using V2 = std::decay_t<A2>;
        if (found || wanted != name || !argument.is_array() || argument.size() != 2) return;
        if (!fits<V1>(argument[0]) || !fits<V2>(argument[1])) return;
        found = true;
        (static_cast<B&>(object).*fn)(argument[0].get<V1>(), argument[1].get<V2>());
    }
};

struct Lister {
    std::vector<std::string>& names;
    template <class B, class M> void field(const char*, M B::*) {}
    template <class B, class M> void state(const char*, M B::*) {}
    template <class F> void operation(const char* name, F) { names.push_back(name); }
};

}  // namespace describe_detail

template <class T>
bool registerComponent(const char* name) {
    using namespace describe_detail;
    ComponentType type;
    type.name = name;
    type.type = typeid(T);
    type.create = [] { return std::unique_ptr<Behaviour>(makeComponent<T>()); };
    type.load = [](Behaviour& b, const Json& data, LoadContext& ctx) {
        static constexpr std::string_view kBuilderReads[] = {"type", "enabled"};  // the scene builder's
        std::vector<const std::string*> unknown;
        loadFields(static_cast<T&>(b), data, ctx, unknown, kBuilderReads);
        for (const std::string* key : unknown) ctx.report(DataError(ctx.file, ctx.objectPath, ctx.field + *key, "unknown field"));
    };
    type.dump = [](const Behaviour& b, DumpContext& ctx) {
        OrderedJson out = OrderedJson::object();
        Dumper<T> dumper{static_cast<const T&>(b), out, ctx};
        T::describe(dumper);
        return out;
    };
    type.copy = [](Behaviour& dst, const Behaviour& src, CopyContext& ctx) {
        Copier<T> copier{static_cast<T&>(dst), static_cast<const T&>(src), ctx};
        T::describe(copier);
    };
    type.invoke = [](Behaviour& b, std::string_view operation, const Json& argument) {
        Invoker<T> invoker{static_cast<T&>(b), operation, argument};
        T::describe(invoker);
        return invoker.found;
    };
    type.operations = [] {
        std::vector<std::string> names;
        Lister lister{names};
        T::describe(lister);
        return names;
    };
    registerComponentType(std::move(type));
    return true;
}

}  // namespace gs

// Registers a component type under its class name, in the component's .cpp file.
#define GS_COMPONENT(T) \
    [[maybe_unused]] static const bool gsRegistered_##T = ::gs::registerComponent<T>(#T)
