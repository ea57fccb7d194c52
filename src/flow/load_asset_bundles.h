#pragma once
#include <string>
#include <vector>

#include "flow/asset_bundle_data.h"
#include "platform/core/behaviour.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

// Downloads a fixed list of content packs one after another when its scene
// starts, through the download cache, and shows the progress. From each pack it
// copies the templates its entry names, or in scene mode (canLoadScene) keeps
// the pack open so that its scenes can be opened by name afterwards.
class LoadAssetBundles : public gs::Behaviour {
public:
    int version = 5;  // the cache version of entry i is version * i
    gs::Ref<gs::GameObject> errorDownloadDb;  // optional
    gs::Ref<gs::Text> errorReasonText;        // optional: why the download failed, on the error panel
    gs::Ref<gs::Image> downloadProgress;      // optional
    gs::Ref<gs::Text> downloadProgressText;
    bool showContinue = false;
    gs::Ref<gs::GameObject> continueButtonSplash;  // optional
    gs::Ref<gs::Text> countText;                   // optional: "1/3"
    std::vector<AssetBundleData> assetBundleData;
    gs::Ref<gs::GameObject> loadingObjGameplay;  // optional
    // Optional: what the list's row says once it is all here, or once a pack failed.
    gs::Ref<gs::GameObject> readyLabel, failedLabel;
    bool canLoadScene = false;
    int indexOfDownloadableFiles = 0;  // run-time
    bool removeCache = false;          // development: clear the cache at start

    void start() override;
    void update() override;

    void ResumeDownLoad();
    void BtnContinue(std::string sceneName);
    void BtnContinue(int sceneNumber);
    void LoadSceneMethod(const gs::AssetBundle& assetBundle);

    // "45%": the progress times 100, cut toward zero.
    static std::string percentText(float progress);

    template <class T> static void describe(T& t) {
        t.field("version", &LoadAssetBundles::version);
        t.field("errorDownloadDb", &LoadAssetBundles::errorDownloadDb);
        t.field("errorReasonText", &LoadAssetBundles::errorReasonText);
        t.field("downloadProgress", &LoadAssetBundles::downloadProgress);
        t.field("downloadProgressText", &LoadAssetBundles::downloadProgressText);
        t.field("showContinue", &LoadAssetBundles::showContinue);
        t.field("continueButtonSplash", &LoadAssetBundles::continueButtonSplash);
        t.field("countText", &LoadAssetBundles::countText);
        t.field("assetBundleData", &LoadAssetBundles::assetBundleData);
        t.field("loadingObjGameplay", &LoadAssetBundles::loadingObjGameplay);
        t.field("readyLabel", &LoadAssetBundles::readyLabel);
        t.field("failedLabel", &LoadAssetBundles::failedLabel);
        t.field("canLoadScene", &LoadAssetBundles::canLoadScene);
        t.state("indexOfDownloadableFiles", &LoadAssetBundles::indexOfDownloadableFiles);
        t.field("removeCache", &LoadAssetBundles::removeCache);
        t.operation("ResumeDownLoad", &LoadAssetBundles::ResumeDownLoad);
        t.operation("BtnContinue", static_cast<void (LoadAssetBundles::*)(std::string)>(&LoadAssetBundles::BtnContinue));
        t.operation("BtnContinue", static_cast<void (LoadAssetBundles::*)(int)>(&LoadAssetBundles::BtnContinue));
    }

private:
    gs::Routine downloadAll();
    // Shows the error panel with the reason, and the row's failed label.
    void fail(const std::string& reason);
    // Copies the entry's templates out of its pack; false when one is missing.
    bool spawnFrom(AssetBundleData& entry);
};
