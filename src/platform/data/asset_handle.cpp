#include "platform/data/asset_handle.h"

#include "platform/core/log.h"

namespace gs {

void reportAssetProblem(const char* subsystem, const std::string& problem, std::string* error) {
    if (error)
        *error = problem;
    else
        log::error("{}: {}", subsystem, problem);
}

}  // namespace gs
