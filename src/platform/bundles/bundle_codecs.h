#pragma once
#include <memory>

#include "platform/bundles/bundle_service.h"
#include "platform/data/codec.h"

namespace gs {

// Downloads and opened bundles are made at run time: data can only leave them
// null, copies share them, and --inspect shows what they are doing.
template <class T, OrderedJson (*show)(const T&)>
struct RunTimeHandleCodec {
    static void load(const Json& j, std::shared_ptr<T>& value, LoadContext& ctx) {
        if (!j.is_null()) ctx.fail("made at run time; leave it null");
        value.reset();
    }
    static OrderedJson dump(const std::shared_ptr<T>& value, DumpContext&) { return value ? show(*value) : nullptr; }
    static void copy(std::shared_ptr<T>& dst, const std::shared_ptr<T>& src, CopyContext&) { dst = src; }
};

inline OrderedJson showDownload(const BundleDownload& d) {
    return {{"url", d.url()}, {"version", d.version()}, {"progress", d.progress()}, {"done", d.isDone()},
            {"fromCache", d.fromCache()}, {"error", d.error()}};
}
inline OrderedJson showBundle(const AssetBundle& b) {
    return {{"name", b.name()}, {"open", b.isOpen()}, {"scenes", b.scenePaths()}};
}

template <>
struct Codec<std::shared_ptr<BundleDownload>> : RunTimeHandleCodec<BundleDownload, showDownload> {};
template <>
struct Codec<std::shared_ptr<AssetBundle>> : RunTimeHandleCodec<AssetBundle, showBundle> {};

}  // namespace gs
