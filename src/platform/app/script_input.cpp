/*
 * Turns script text into input events held in three stores: timed lines wait in events_, sorted by
 * t, while lines with a frame number go to the time steps or to the events of that frame. load and
 * add fill the stores; takeDue and takeFrame hand events out once. Entries of events_ before next_
 * are already delivered, so sorting, merging and inserting work only from next_ on.
 */
#include "platform/app/script_input.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/regular_file.h"
#include "platform/core/time.h"
#include "platform/data/checked_read.h"
#include "platform/data/json_text.h"

namespace gs {

namespace {
// Needs an object with a number t: parseLine checks this for lines of a file, callers of add see
// to it themselves.
double timeOf(const Json& event) { return event["t"].get<double>(); }

// The event of one line, or nothing with the reason in `problem`.
std::optional<Json> parseLine(std::string_view line, std::string& problem) {
    if (line.size() > ScriptInput::kLongestLine) {
        problem = "a line longer than " + std::to_string(ScriptInput::kLongestLine) + " bytes";
        return std::nullopt;
    }
    std::optional<Json> event = parseJsonText(line, kLineLimits, problem);
    if (!event) return std::nullopt;
    LoadContext place;
    double t = 0.0;
    try {
        // The value of t is dropped: the read only proves that later calls of timeOf will find a
        // number.
        if (event->is_object() && readField(*event, "t", t, place)) return event;
    } catch (const DataError&) {
    }
    problem = "a line needs a number \"t\"";
    return std::nullopt;
}
}  // namespace

void ScriptInput::load(const std::filesystem::path& file, Log& log) {
    std::string text;
    std::string problem;
    if (!readRegularFile(file, kLargestScript, text, problem)) {
        log.error("INPUT: cannot open the input script {}: {}", file.string(), problem);
        return;
    }
    const size_t first = events_.size();
    int number = 0;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line(text.data() + start, end - start);
        start = end + 1;
        ++number;
        if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
        if (std::optional<Json> event = parseLine(line, problem))
            keep(std::move(*event));
        else
            log.error("INPUT: {}:{}: {}", file.string(), number, problem);
    }
    // Sorted once, then merged with the lines still waiting; both steps are
    // stable, so lines of the same time keep their order of arrival.
    const auto earlier = [](const Json& a, const Json& b) { return timeOf(a) < timeOf(b); };
    // Delivered entries stay out of the merge. With 5 entries of which 2 are taken, and 3 new
    // ones, [2, 5) is merged with [5, 8).
    const auto waiting = events_.begin() + static_cast<long>(std::min(next_, first));
    const auto read = events_.begin() + static_cast<long>(std::max(next_, first));
    std::stable_sort(read, events_.end(), earlier);
    std::inplace_merge(waiting, read, events_.end(), earlier);
}

void ScriptInput::keep(Json event) {
    const Json* frame = event.is_object() && event.contains("frame") && event["frame"].is_number_integer() ? &event["frame"] : nullptr;
    if (!frame) {
        events_.push_back(std::move(event));
        return;
    }
    // Read before the event is moved away, because frame points into it. A line with dt leaves
    // only its time step, and a later one for the same frame replaces it.
    const long number = frame->get<long>();
    if (event.contains("dt") && event["dt"].is_number())
        frameTimes_[number] = event["dt"].get<float>();
    else
        framed_.emplace(number, std::move(event));
}

std::optional<float> ScriptInput::frameTime(long frame) const {
    const auto found = frameTimes_.find(frame);
    return found == frameTimes_.end() ? std::nullopt : std::optional<float>(found->second);
}

std::vector<Json> ScriptInput::takeFrame(long frame) {
    std::vector<Json> due;
    const auto [first, last] = framed_.equal_range(frame);
    for (auto it = first; it != last; ++it) due.push_back(std::move(it->second));
    framed_.erase(first, last);
    return due;
}

// The first frame-0 line with the key wins. The pointer leads into framed_, so it ends with
// takeFrame(0), which erases those lines.
const Json* ScriptInput::setting(const std::string& key) const {
    const auto [first, last] = framed_.equal_range(0);
    for (auto it = first; it != last; ++it)
        if (it->second.contains(key)) return &it->second[key];
    return nullptr;
}

void ScriptInput::add(Json event) {
    const double t = timeOf(event);
    // Goes behind waiting events of the same time. The search starts at next_, so an event whose
    // time has passed still lands among the waiting ones.
    auto at = std::upper_bound(events_.begin() + static_cast<long>(next_), events_.end(), t,
                               [](double value, const Json& e) { return value < timeOf(e); });
    events_.insert(at, std::move(event));
}

std::vector<Json> ScriptInput::takeDue(double time) {
    std::vector<Json> due;
    // With the scheduler's tolerance, a line at t = 0.5 fires on the frame that reaches 0.5 despite rounding.
    while (next_ < events_.size() && timeOf(events_[next_]) <= time + kDueTolerance) due.push_back(events_[next_++]);
    return due;
}

}  // namespace gs
