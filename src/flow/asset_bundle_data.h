#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/bundles/bundle_codecs.h"
#include "platform/data/record_codec.h"

// One entry of a download list: where a pack comes from and which of its
// templates to copy out; the download and the opened pack once it runs.
struct AssetBundleData {
    std::string bundleName;  // a label; nothing reads it
    std::string url;
    std::vector<std::string> prefabName;
    std::shared_ptr<gs::AssetBundle> assetbundle;  // run-time
    std::shared_ptr<gs::BundleDownload> www;       // run-time

    template <class T> static void describe(T& t) {
        t.field("bundleName", &AssetBundleData::bundleName);
        t.field("url", &AssetBundleData::url);
        t.field("prefabName", &AssetBundleData::prefabName);
        t.state("assetbundle", &AssetBundleData::assetbundle);
        t.state("www", &AssetBundleData::www);
    }
};

template <>
struct gs::Codec<AssetBundleData> : gs::RecordCodec<AssetBundleData> {};
