#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/json.h"

namespace gs {

// The version of the scene, template, clip and settings files this game
// reads. Each file carries it at the top: {"version": 1, ...}.
inline constexpr int kDataVersion = 1;

// One step of the migration: brings a document of version N to N + 1 in place
// (throwing DataError, through the label, when it cannot). Step i takes
// version i + 1 to i + 2.
using DataMigrationStep = std::function<void(Json& document, const std::string& label)>;

// The steps from each older version to the current one; none while version 1
// is the only one. Downloaded content may carry old data, so the steps stay.
const std::vector<DataMigrationStep>& dataMigrationSteps();

// Reads a document's "version". A missing one, one that is not a whole number
// from 1, or one newer than `current` is a DataError naming the file; an
// older one is migrated step by step up to `current`.
Json upToDate(Json document, const std::string& label, int current = kDataVersion,
              const std::vector<DataMigrationStep>& steps = dataMigrationSteps());

}  // namespace gs
