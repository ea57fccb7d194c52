/*
 * Checks the version of a data document and brings an older one up to date. The checks run in
 * order: present, a whole number from 1, not newer than current. Only then do the migration steps
 * run, one version at a time.
 */
#include "platform/data/data_version.h"

#include "platform/data/data_error.h"

namespace gs {

const std::vector<DataMigrationStep>& dataMigrationSteps() {
    static const std::vector<DataMigrationStep> steps;
    return steps;
}

Json upToDate(Json document, const std::string& label, int current, const std::vector<DataMigrationStep>& steps) {
    const auto field = document.is_object() ? document.find("version") : document.end();
    if (!document.is_object() || field == document.end())
        throw DataError(label, "", "version", "a data file starts with its \"version\" (this game reads " +
                                                  std::to_string(current) + ")");
    if (!field->is_number_integer() || field->get<long long>() < 1)
        throw DataError(label, "", "version", "expected a whole number from 1");
    const long long version = field->get<long long>();
    if (version > current)
        throw DataError(label, "", "version", "version " + std::to_string(version) + " is newer than this game reads (" +
                                                  std::to_string(current) + ")");
    // The check above keeps version within current, so it fits an int. With current 3, a version 1
    // document runs steps[0], then steps[1].
    for (int v = static_cast<int>(version); v < current; ++v) {
        if (static_cast<size_t>(v - 1) >= steps.size())
            throw DataError(label, "", "version", "no way to bring version " + std::to_string(v) + " up to date");
        steps[static_cast<size_t>(v - 1)](document, label);
        // Written here after each step, so a step need not update the version itself.
        document["version"] = v + 1;
    }
    return document;
}

}  // namespace gs
