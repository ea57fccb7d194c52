#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/json.h"

namespace gs::fuzz {

// A seeded source of the faults a careless level maker or a hostile pack
// brings: values of the wrong kind, deleted keys, numbers beyond every range,
// broken and self-made references, shared ids, deep nesting, huge lists, bad
// text and paths, cut files. The same seed makes the same mutations.
class Mutator {
public:
    explicit Mutator(uint64_t seed);

    uint64_t below(uint64_t n);  // uniform over [0, n); 0 when n is 0
    bool chance(int percent) { return below(100) < static_cast<uint64_t>(percent); }
    template <class T> const T& pickFrom(const std::vector<T>& items) { return items[below(items.size())]; }

    // Changes `count` places of a JSON text (parsed when it parses, else cut
    // and spliced as text), sometimes cuts the result; `log` lists what was done.
    std::string mutate(const std::string& text, int count, std::string& log);
    // Applies one structural change to a document; raw texts (numbers beyond
    // double range, bad bytes, deep nesting) wait in `splices` for toText.
    void mutateOnce(Json& document, std::string& log);
    // The document as text with the waiting splices put in.
    std::string toText(const Json& document);

private:
    std::string splice(std::string raw);  // a placeholder value that toText replaces by `raw`
    std::string cut(const std::string& text, std::string& log);

    uint64_t state_;
    std::vector<std::string> splices_;
};

}  // namespace gs::fuzz
