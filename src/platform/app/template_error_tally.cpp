#include "platform/app/template_error_tally.h"

namespace gs {

namespace {
// The path inside the template: without the template's root, whose name its placements change.
std::string insideTemplate(const std::string& ownPath) {
    const size_t slash = ownPath.find('/');
    return slash == std::string::npos ? "" : ownPath.substr(slash);
}

bool endsWith(const std::string& path, const std::string& tail) {
    return path.size() >= tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0;
}
}  // namespace

void TemplateErrorTally::add(const DataError& error, const std::string& loadedFile) {
    entries_.push_back({error, error.file == loadedFile});
}

// The template's own error a placement repeats: same file, field and message,
// at the place inside the template that the placement's path ends with (the
// deepest such place).
TemplateErrorTally::Entry* TemplateErrorTally::ownEntryFor(std::vector<Entry>& entries, const DataError& placed) {
    Entry* best = nullptr;
    for (Entry& e : entries) {
        if (!e.own || e.error.file != placed.file || e.error.field != placed.field || e.error.message != placed.message)
            continue;
        const std::string inside = insideTemplate(e.error.objectPath);
        if (endsWith(placed.objectPath, inside) && (!best || inside.size() > insideTemplate(best->error.objectPath).size()))
            best = &e;
    }
    return best;
}

int TemplateErrorTally::write(std::ostream& out) const {
    std::vector<Entry> entries = entries_;
    for (Entry& e : entries)
        if (!e.own)
            if (Entry* own = ownEntryFor(entries, e.error)) {
                ++own->uses;
                e.folded = true;
            }
    int written = 0;
    for (const Entry& e : entries) {
        if (e.folded) continue;
        out << e.error.what();
        if (e.uses > 0) out << " (and in the " << e.uses << (e.uses == 1 ? " place" : " places") << " that use the template)";
        out << "\n";
        ++written;
    }
    return written;
}

}  // namespace gs
