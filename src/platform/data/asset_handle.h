#pragma once
#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>

#include "platform/data/assets.h"
#include "platform/data/contexts.h"

namespace gs {

// The asset at `path`, made by `make` on first use and shared from then on.
// When `make` returns nullptr (or throws) nothing is kept, so a later call tries again.
template <class Asset, class Make>
std::shared_ptr<Asset> cachedAsset(Assets& assets, const std::string& path, Make&& make) {
    auto& cache = assets.cache<Asset>();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::shared_ptr<Asset> made = make();
    if (made) cache[path] = made;
    return made;
}

// Gives the reason an asset did not load to `error`, or logs it ("RENDER: ...") when there is none.
void reportAssetProblem(Assets& assets, const char* subsystem, const std::string& problem, std::string* error);

// cachedAsset for readers that say why they fail: `read(path, problem)` returns
// the asset, or nullptr with the reason in `problem`, which reportAssetProblem passes on.
template <class Asset, class Read>
std::shared_ptr<Asset> loadAsset(Assets& assets, const std::string& path, std::string* error, const char* subsystem, Read&& read) {
    std::string problem;
    std::shared_ptr<Asset> asset = cachedAsset<Asset>(assets, path, [&] { return read(path, problem); });
    if (!asset) reportAssetProblem(assets, subsystem, problem, error);
    return asset;
}

// A text usable as a template argument, so each codec names its own complaint.
template <std::size_t N>
struct AssetText {
    constexpr AssetText(const char (&text)[N]) { std::copy_n(text, N, chars); }
    char chars[N];
};

// The field codec of an asset handle: a path or null in data. A path the handle
// cannot load fails the field with the handle's own reason.
// Handle needs: a default (empty) value, operator bool, and
// static Handle load(Assets& assets, const std::string& path, std::string* error).
template <class Handle, AssetText notAPath, auto pathOf = &Handle::path>
struct AssetCodec {
    static void load(const Json& j, Handle& value, LoadContext& ctx) {
        value = Handle();
        if (j.is_null()) return;
        if (!j.is_string()) ctx.fail(notAPath.chars);
        if (const std::string problem = Assets::pathProblem(j.get<std::string>()); !problem.empty()) ctx.fail(problem);
        std::string error;
        const std::string path = j.get<std::string>();
        value = Handle::load(ctx.assets().owner(path), path, &error);
        if (!value) ctx.fail(error);
    }
    static OrderedJson dump(const Handle& value, DumpContext&) {
        return value ? OrderedJson((value.*pathOf)()) : OrderedJson(nullptr);
    }
    static void copy(Handle& dst, const Handle& src, CopyContext&) { dst = src; }
};

}  // namespace gs
