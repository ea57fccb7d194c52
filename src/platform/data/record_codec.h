#pragma once
#include <string>
#include <vector>

#include "platform/data/component_table.h"

namespace gs {

// The data of a plain record (a struct with a static describe table of its
// fields, like a component's): an object of those fields. Use it as
//   template <> struct gs::Codec<Layer> : gs::RecordCodec<Layer> {};
template <class T>
struct RecordCodec {
    static void load(const Json& j, T& value, LoadContext& ctx) {
        if (!j.is_object()) ctx.fail("expected an object of fields");
        std::vector<const std::string*> unknown;
        const std::string field = ctx.field;
        ctx.field += ".";
        describe_detail::loadFields(value, j, ctx, unknown);
        ctx.field = field;
        if (!unknown.empty()) ctx.fail("unknown field '" + *unknown.front() + "'");
    }
    static OrderedJson dump(const T& value, DumpContext& ctx) {
        OrderedJson out = OrderedJson::object();
        describe_detail::Dumper<T> dumper{value, out, ctx};
        T::describe(dumper);
        return out;
    }
    static void copy(T& dst, const T& src, CopyContext& ctx) {
        describe_detail::Copier<T> copier{dst, src, ctx};
        T::describe(copier);
    }
};

}  // namespace gs
