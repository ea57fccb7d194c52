/*
 * Fetches the listed packs strictly one at a time in a routine that start launches, and copies
 * templates out of each pack before asking for the next. The routine and update share
 * indexOfDownloadableFiles and the entry's www: the routine moves them on, while update only reads
 * them to draw the bar and the percentage. A failed entry ends the routine, so the index stays on
 * it and later entries are not requested. Reloading the scene is the way to begin again.
 */
#include "flow/load_asset_bundles.h"

#include "platform/app/application.h"
#include "platform/bundles/bundle_service.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/data/component_table.h"
#include "platform/data/scene_manager.h"
#include "platform/data/template.h"

GS_COMPONENT(LoadAssetBundles);

void LoadAssetBundles::start() {
    app().keepScreenAwake(true);
    gs::BundleService* service = world().service<gs::BundleService>();
    // Clearing comes before the routine starts, so that its first request already meets the
    // emptied cache. Outside a development build removeCache has no effect.
    if (service && app().isDevelopment() && removeCache) service->clearCache();
    startRoutine(downloadAll());
}

gs::Routine LoadAssetBundles::downloadAll() {
    gs::BundleService* service = world().service<gs::BundleService>();
    for (indexOfDownloadableFiles = 0;; ++indexOfDownloadableFiles) {
        const int count = static_cast<int>(assetBundleData.size());
        // The end is tested before the service is looked at, so an empty list goes straight to the
        // finished display even where no download service runs.
        if (indexOfDownloadableFiles >= count) {
            if (showContinue && continueButtonSplash) continueButtonSplash->setActive(true);
            if (loadingObjGameplay) loadingObjGameplay->setActive(false);
            if (readyLabel) readyLabel->setActive(true);
            co_return;
        }
        if (countText) countText->text = std::to_string(indexOfDownloadableFiles + 1) + "/" + std::to_string(count);
        log().info("Dowloading Started");
        log().info("{} Check ValueOfLoop", indexOfDownloadableFiles);

        // This reference is held while the routine is suspended, so assetBundleData must not be
        // resized during a download.
        AssetBundleData& entry = assetBundleData[static_cast<size_t>(indexOfDownloadableFiles)];
        if (!service) {
            log().error("BUNDLES: no download service runs; '{}' cannot be fetched", entry.url);
            fail("no download service runs");
            co_return;
        }
        // Multiplied, not added: the first entry always uses cache version 0.
        entry.www = service->loadFromCacheOrDownload(entry.url, version * indexOfDownloadableFiles);
        // At least one frame, as a download takes even from the cache, so its bar shows it complete.
        do co_await nextFrame();
        while (!entry.www->isDone());
        // A download that ends without an error but yields no pack counts as failed too.
        entry.assetbundle = entry.www->error().empty() ? entry.www->assetBundle() : nullptr;
        if (!entry.assetbundle) {
            fail(entry.www->error());
            co_return;
        }
        if (canLoadScene) {
            // The pack and its download stay held, so its scenes can be opened by name.
            LoadSceneMethod(*entry.assetbundle);
        } else if (!spawnFrom(entry)) {
            co_return;
        }
    }
}

// The download's reason reads as a sentence on the panel: "The server answered HTTP 404".
static std::string asSentence(std::string reason) {
    // Only a to z are shifted; an empty reason, or one that starts with a digit or a capital,
    // passes through unchanged.
    if (!reason.empty() && reason[0] >= 'a' && reason[0] <= 'z') reason[0] = static_cast<char>(reason[0] - 'a' + 'A');
    return reason;
}

// A row with a failed label says so in place of the loading indicator; without
// one the indicator stays.
void LoadAssetBundles::fail(const std::string& reason) {
    if (errorDownloadDb) errorDownloadDb->setActive(true);
    if (errorReasonText) errorReasonText->text = asSentence(reason);
    if (!failedLabel) return;
    failedLabel->setActive(true);
    if (loadingObjGameplay) loadingObjGameplay->setActive(false);
}

bool LoadAssetBundles::spawnFrom(AssetBundleData& entry) {
    // Names are taken in list order and the first that fails ends the method; copies already made
    // stay in the world.
    for (const std::string& name : entry.prefabName) {
        log().info("PrefebName" + name);
        gs::Template original = entry.assetbundle->loadTemplate(name);
        if (!original) {
            log().error("BUNDLES: the pack '{}' has no template '{}'", entry.assetbundle->name(), name);
            return false;
        }
        gs::GameObject* copy = gs::instantiate(world(), original);
        if (!copy) return false;  // its data errors are logged
        // Switched on explicitly, so a template stored inactive still appears.
        copy->setActive(true);
        log().info("AssetBundleObj: " + copy->name());
    }
    log().info("BundleName: " + entry.assetbundle->name());
    // Closed only after the last name is copied, because loadTemplate reads from the pack.
    entry.assetbundle->close();
    entry.www.reset();
    log().info(" Spawned");
    return true;
}

// Opens no scene: it logs how many scene paths the pack holds, then the paths themselves.
void LoadAssetBundles::LoadSceneMethod(const gs::AssetBundle& assetBundle) {
    log().info(std::to_string(assetBundle.scenePaths().size()));
    for (const std::string& path : assetBundle.scenePaths()) log().info(path);
}

void LoadAssetBundles::update() {
    const int count = static_cast<int>(assetBundleData.size());
    // After the last pack the index equals count, so this test also keeps the lookup below inside
    // the list, and the bar keeps its last value.
    if (!downloadProgress || !downloadProgress->gameObject().activeInHierarchy() || indexOfDownloadableFiles >= count) return;
    const AssetBundleData& entry = assetBundleData[static_cast<size_t>(indexOfDownloadableFiles)];
    if (!entry.www) {
        log().info("Catch");
        return;
    }
    const float progress = entry.www->progress();
    downloadProgress->fillAmount = progress;
    if (!downloadProgressText) {
        log().info("Catch");
        return;
    }
    downloadProgressText->text = percentText(progress);
}

std::string LoadAssetBundles::percentText(float progress) {
    // The cast drops the fraction: 0.999 reads 99%, not 100%.
    return std::to_string(static_cast<int>(progress * 100.0f)) + "%";
}

// Loading the current scene again runs start afresh, and the list begins from its first entry.
void LoadAssetBundles::ResumeDownLoad() { scenes().load(scenes().currentName()); }

void LoadAssetBundles::BtnContinue(std::string sceneName) { scenes().load(sceneName); }

void LoadAssetBundles::BtnContinue(int sceneNumber) { scenes().load(sceneNumber); }
