/*
 * Finds the world's advertising manager on first use and caches it until it dies.
 */
#include "flow/ads_manager.h"

#include "platform/core/world.h"
#include "platform/data/component_registry.h"

GS_COMPONENT(AdsManager);

AdsManager* AdsManager::Instance() {
    if (!cached_)
        if (gs::World* world = gs::currentWorld()) cached_ = world->findObjectOfType<AdsManager>();
    return cached_.get();
}
