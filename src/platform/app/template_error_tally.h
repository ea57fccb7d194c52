#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "platform/data/data_error.h"

namespace gs {

// The data errors of a validation run, each once. A template's fault shows
// wherever the template is placed (two bad fields of the puck made 138
// lines); it is written with its place in the template's own file, with the
// number of places that use the template beside it.
class TemplateErrorTally {
public:
    // An error found while loading `loadedFile`.
    void add(const DataError& error, const std::string& loadedFile);
    // Writes every error once and returns how many it wrote.
    int write(std::ostream& out) const;

private:
    struct Entry {
        DataError error;
        bool own;             // found in the file that holds it, else where its template is placed
        int uses = 0;         // placements of its template that repeat it
        bool folded = false;  // counted with the template's own error instead
    };
    static Entry* ownEntryFor(std::vector<Entry>& entries, const DataError& placed);
    std::vector<Entry> entries_;  // in the order found
};

}  // namespace gs
