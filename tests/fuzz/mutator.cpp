/*
 * Turns JSON text into faulty text, the same way for the same seed. mutate parses the text, lets
 * mutateOnce change the tree count times, has toText write it out and sometimes cuts the end off.
 * Faults that a Json value cannot hold travel as placeholder strings: splice keeps the raw text in
 * splices_ and toText swaps it in, so a document goes through toText once, after its last
 * mutation. The random choices draw from state_ in turn, so adding or reordering a draw changes
 * the later ones.
 */
#include "fuzz/mutator.h"

#include <algorithm>
#include <functional>

namespace gs::fuzz {

namespace {

// Every value of a document with its key, walked without recursion (the
// documents may be the deep ones this harness makes).
struct Place {
    // Points into the document, so a write through it changes the tree itself. Replacing a value
    // leaves pointers to what was inside it dangling, so a list of places serves one mutation
    // only.
    Json* value;
    Json* parent;
    std::string key;  // the key in an object parent
};

// The list is its own work queue: the loop reads on while children are appended. The root comes
// first, so the result is never empty. {"a":[1,2]} gives four places: the root, the list under
// 'a', then 1 and 2 with empty keys.
std::vector<Place> placesOf(Json& root) {
    std::vector<Place> places{{&root, nullptr, ""}};
    for (size_t i = 0; i < places.size(); ++i) {
        // Copied out of the vector because push_back below may reallocate it.
        Json* v = places[i].value;
        if (v->is_object())
            for (auto it = v->begin(); it != v->end(); ++it) places.push_back({&it.value(), v, it.key()});
        else if (v->is_array())
            for (Json& e : *v) places.push_back({&e, v, ""});
    }
    return places;
}

std::string repeat(const std::string& part, size_t times) {
    std::string out;
    out.reserve(part.size() * times);
    for (size_t i = 0; i < times; ++i) out += part;
    return out;
}

std::string deepChildren(size_t depth) {
    return repeat(R"({"name":"d","children":[)", depth) + R"({"name":"leaf"})" + repeat("]}", depth);
}

std::string textOrEmpty(const Json& node, const char* key) {
    auto it = node.find(key);
    return it != node.end() && it->is_string() ? it->get<std::string>() : "";
}

// The SplitMix64 step, on unsigned arithmetic that wraps. Without the addition 0 would map to
// itself and the generator would be stuck there.
uint64_t mix(uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

}  // namespace

Mutator::Mutator(uint64_t seed) : state_(mix(seed)) {}

uint64_t Mutator::below(uint64_t n) {
    state_ = mix(state_);
    return n == 0 ? 0 : state_ % n;
}

// The number is the index in splices_, by which toText finds the text again. The closing @@ keeps
// number 1 from matching inside number 10.
std::string Mutator::splice(std::string raw) {
    splices_.push_back(std::move(raw));
    return "@@splice-" + std::to_string(splices_.size() - 1) + "@@";
}

// The marker includes the quotes of the dumped string, so {"a":"@@splice-0@@"} with the raw text
// 1e400 becomes {"a":1e400}, a bare number. A placeholder that a later mutation overwrote is not
// found, and its raw text is dropped.
std::string Mutator::toText(const Json& document) {
    std::string text = document.dump(-1, ' ', false, Json::error_handler_t::replace);
    for (size_t i = 0; i < splices_.size(); ++i) {
        // A placeholder copied by a later mutation (into a huge list) gets its raw text once, then null.
        // The text is built anew in one pass: replacing in place moved the rest of it for every copy.
        const std::string marker = "\"@@splice-" + std::to_string(i) + "@@\"";
        std::string spliced;
        spliced.reserve(text.size());
        size_t from = 0;
        bool first = true;
        for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, from)) {
            spliced.append(text, from, at - from);
            spliced += first ? splices_[i] : "null";
            from = at + marker.size();
            first = false;
        }
        spliced.append(text, from);
        text = std::move(spliced);
    }
    // The raw texts are gone after this, so a second toText on the same document would leave its
    // placeholders as plain strings.
    splices_.clear();
    return text;
}

// The + 1 lets the cut fall anywhere from 0, which leaves nothing, to the full size, which leaves
// all.
std::string Mutator::cut(const std::string& text, std::string& log) {
    const size_t at = below(text.size() + 1);
    log += "cut at " + std::to_string(at) + "; ";
    return text.substr(0, at);
}

// Makes one of fourteen changes, on places gathered before it. A case that needs a certain kind of
// place and does not get one breaks off with document and log untouched, so the count in mutate is
// an upper limit.
void Mutator::mutateOnce(Json& document, std::string& log) {
    std::vector<Place> places = placesOf(document);
    auto pick = [&](const std::function<bool(const Place&)>& fits) -> Place* {
        std::vector<Place*> fitting;
        for (Place& p : places)
            if (fits(p)) fitting.push_back(&p);
        // With nothing fitting, any place will do, so a case that needs a certain kind of value
        // must check it again. The root is in places, so neither bound is 0.
        return fitting.empty() ? &places[below(places.size())] : fitting[below(fitting.size())];
    };
    auto any = [](const Place&) { return true; };
    auto where = [](const Place& p) { return p.key.empty() ? std::string("a value") : "'" + p.key + "'"; };

    switch (below(14)) {
        case 0: {  // a value of another kind
            // The large integers lie one step outside 32 bits: 2147483648 is one above the signed
            // maximum, -2147483649 one below the minimum, 4294967296 one above the unsigned
            // maximum.
            static const std::vector<Json> kinds = {nullptr, true, 0, -1, 7, 2147483648LL, -2147483649LL, 4294967296LL, 1.5,
                                                    -0.5, 1e30, "", "x", "#x", Json::array(), Json::array({nullptr}),
                                                    Json::object(), Json{{"type", "X"}}, Json::array({"a", 1})};
            Place* p = pick(any);
            *p->value = pickFrom(kinds);
            log += "kind of " + where(*p) + " -> " + p->value->dump() + "; ";
            break;
        }
        case 1: {  // a key deleted
            Place* p = pick([](const Place& q) { return q.value->is_object() && !q.value->empty(); });
            if (!p->value->is_object() || p->value->empty()) break;
            auto it = p->value->begin();
            std::advance(it, static_cast<long>(below(p->value->size())));
            // Logged before the erase, which makes the iterator and its key invalid.
            log += "deleted '" + it.key() + "'; ";
            p->value->erase(it);
            break;
        }
        case 2: {  // a number beyond every range
            // Kept as raw text because a Json number could not hold them all: 1e400 is beyond
            // double, and 18446744073709551616 is one above the largest uint64_t. 1e39 fits a
            // double but not a float.
            static const std::vector<std::string> numbers = {"1e400", "-1e400", "1e-400", "1e39", "-3.5e38", "1e308",
                                                             "18446744073709551616", "-9223372036854775809",
                                                             "123456789012345678901234567890", "-0.0"};
            Place* p = pick([](const Place& q) { return q.value->is_number(); });
            const std::string& n = pickFrom(numbers);
            *p->value = splice(n);
            log += "number " + where(*p) + " -> " + n + "; ";
            break;
        }
        case 3: {  // a broken reference
            Place* p = pick([](const Place& q) { return q.value->is_string() && q.value->get<std::string>().rfind('#', 0) == 0; });
            // Copied before the write below, since some broken forms extend it: "#ball" gives
            // "#ball/Nope" or "#ball//". The longest adds 4000 characters, so the log takes only
            // 40.
            const std::string old = p->value->is_string() ? p->value->get<std::string>() : "#x";
            const std::vector<std::string> broken = {"#missing", "#", "#/", old + "/Nope", old + "/Transform/Transform", old + "//",
                                                     old + "/" + repeat("a/", 2000) + "Behaviour"};
            *p->value = pickFrom(broken);
            log += "reference " + where(*p) + " -> " + p->value->get<std::string>().substr(0, 40) + "; ";
            break;
        }
        case 4: {  // a reference to the object that holds it, or a chain back to it
            Place* holder = pick([](const Place& q) { return q.value->is_object() && q.value->contains("id") && (*q.value)["id"].is_string(); });
            if (!holder->value->is_object() || !holder->value->contains("id") || !(*holder->value)["id"].is_string()) break;
            const std::string id = (*holder->value)["id"].get<std::string>();
            // Looks at all depths below the holder, so the reference may sit in a nested object
            // and lead back to an ancestor. With id "a" and name "Puck" it becomes "#a" or
            // "#a/Puck".
            std::vector<Place> inside = placesOf(*holder->value);
            std::vector<Place*> refs;
            for (Place& q : inside)
                if (q.value->is_string() && q.value->get<std::string>().rfind('#', 0) == 0) refs.push_back(&q);
            const std::string self = chance(50) ? "#" + id : "#" + id + "/" + textOrEmpty(*holder->value, "name");
            if (refs.empty()) break;
            *refs[below(refs.size())]->value = self;
            log += "self reference " + self + "; ";
            break;
        }
        case 5: {  // two objects sharing one id
            std::vector<Place*> named;
            for (Place& q : places)
                if (q.value->is_object() && (q.value->contains("name") || q.value->contains("id"))) named.push_back(&q);
            if (named.size() < 2) break;
            Place* a = named[below(named.size())];
            Place* b = named[below(named.size())];
            const Json id = a->value->contains("id") ? (*a->value)["id"] : Json("shared");
            (*a->value)["id"] = id;
            (*b->value)["id"] = id;
            log += "shared id " + id.dump() + "; ";
            break;
        }
        case 6: {  // objects nested very deep
            static const std::vector<size_t> depths = {257, 300, 1000, 10000};
            Place* p = pick([](const Place& q) { return q.value->is_object() && q.value->contains("name"); });
            if (!p->value->is_object()) break;
            // The nest goes in as text, so the tree here stays shallow and dump, which recurses,
            // does not descend into it.
            const size_t depth = pickFrom(depths);
            (*p->value)["children"] = splice("[" + deepChildren(depth) + "]");
            log += "children " + std::to_string(depth) + " deep; ";
            break;
        }
        case 7: {  // a value nested very deep
            static const std::vector<size_t> depths = {65, 100, 1000, 300000};
            const size_t depth = pickFrom(depths);
            Place* p = pick(any);
            *p->value = splice(chance(50) ? repeat("[", depth) + "0" + repeat("]", depth)
                                          : repeat("{\"a\":", depth) + "0" + repeat("}", depth));
            log += where(*p) + " nested " + std::to_string(depth) + " deep; ";
            break;
        }
        case 8: {  // a very large list
            static const std::vector<size_t> sizes = {1000, 10001, 100000};
            Place* p = pick([](const Place& q) { return q.value->is_array(); });
            const size_t size = pickFrom(sizes);
            Json element = p->value->is_array() && !p->value->empty() ? (*p->value)[0] : Json(0);
            // At most 200 characters an element keeps the largest list, 100000 entries, near 20 MB
            // of text.
            if (element.dump().size() > 200) element = p->key == "children" ? Json{{"name", "c"}} : Json(0);
            *p->value = Json::array();
            for (size_t i = 0; i < size; ++i) p->value->push_back(element);
            log += "list " + where(*p) + " of " + std::to_string(size) + "; ";
            break;
        }
        case 9: {  // a part of the document where another belongs
            Place* from = pick(any);
            // A real copy, since one place may lie inside the other and the write would destroy
            // its own source. The size limit below keeps repeated copies from doubling the
            // document again and again.
            const Json copy = *from->value;
            Place* to = pick(any);
            if (copy.dump().size() > 100000) break;
            *to->value = copy;
            log += "copied " + where(*from) + " over " + where(*to) + "; ";
            break;
        }
        case 10: {  // bad text and paths
            static const std::vector<std::string> texts = {"", "../../../../etc/passwd", "/etc/passwd", "/dev/zero",
                                                           "templates/../../../CMakeLists.txt", "sprites/../../../README.md",
                                                           "templates/match/puck.json", "scenes/menu.json", "sprites/nope.png",
                                                           "menu", "99", "-1", "Canvas"};
            Place* p = pick([](const Place& q) { return q.value->is_string(); });
            // Works out at 20% bad bytes, 8% long text (10% of the other 80%) and 72% listed
            // texts. The bad bytes need a splice because the dump in toText would replace them.
            if (chance(20)) {
                *p->value = splice("\"bad \xff\xfe bytes\"");
                log += "bad bytes in " + where(*p) + "; ";
            } else if (chance(10)) {
                *p->value = std::string(100000, 'a');
                log += "long text in " + where(*p) + "; ";
            } else {
                *p->value = pickFrom(texts);
                log += "text " + where(*p) + " -> '" + p->value->get<std::string>() + "'; ";
            }
            break;
        }
        case 11: {  // numbers at the edges of sense
            static const std::vector<Json> numbers = {0, -1, -1000000, 1e20, -1e20, 1e-20, 3.4e38, -3.4e38, 2147483647,
                                                      -2147483648LL, 65536, 0.5};
            Place* p = pick([](const Place& q) { return q.value->is_number(); });
            *p->value = pickFrom(numbers);
            log += "number " + where(*p) + " -> " + p->value->dump() + "; ";
            break;
        }
        case 12: {  // a key nobody reads
            Place* p = pick([](const Place& q) { return q.value->is_object(); });
            if (!p->value->is_object()) break;
            (*p->value)["zz"] = 1;
            log += "unknown key; ";
            break;
        }
        default: {  // a list in another order
            Place* p = pick([](const Place& q) { return q.value->is_array() && q.value->size() > 1; });
            if (!p->value->is_array()) break;
            std::reverse(p->value->begin(), p->value->end());
            log += "reversed " + where(*p) + "; ";
            break;
        }
    }
}

std::string Mutator::mutate(const std::string& text, int count, std::string& log) {
    // With exceptions off, text that does not parse comes back discarded; it then passes through
    // unchanged, with count unused, and can only be cut.
    Json document = Json::parse(text, nullptr, false);
    std::string out;
    if (document.is_discarded()) {
        out = text;
    } else {
        for (int i = 0; i < count; ++i) mutateOnce(document, log);
        out = toText(document);
    }
    if (chance(6)) out = cut(out, log);
    return out;
}

}  // namespace gs::fuzz
