/*
 * Where an asset problem goes: to the caller's text when one is given, else to the log.
 */
#include "platform/data/asset_handle.h"

#include "platform/core/log.h"

namespace gs {

void reportAssetProblem(Assets& assets, const char* subsystem, const std::string& problem, std::string* error) {
    if (error)
        *error = problem;
    else
        assets.log().error("{}: {}", subsystem, problem);
}

}  // namespace gs
