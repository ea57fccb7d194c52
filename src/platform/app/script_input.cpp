#include "platform/app/script_input.h"

#include <algorithm>
#include <fstream>

#include "platform/core/log.h"
#include "platform/core/time.h"

namespace gs {

void ScriptInput::load(const std::filesystem::path& file, Log& log) {
    std::ifstream in(file);
    if (!in) {
        log.error("INPUT: cannot open the input script {}", file.string());
        return;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        try {
            Json event = Json::parse(line);
            if (!event.is_object() || !event.contains("t") || !event["t"].is_number()) {
                log.error("INPUT: {}:{}: a line needs a number \"t\"", file.string(), number);
                continue;
            }
            add(std::move(event));
        } catch (const Json::parse_error& e) {
            log.error("INPUT: {}:{}: bad JSON: {}", file.string(), number, e.what());
        }
    }
}

void ScriptInput::add(Json event) {
    // Stable insertion keeps lines of the same time in file order.
    const double t = event["t"].get<double>();
    auto at = std::upper_bound(events_.begin() + static_cast<long>(next_), events_.end(), t,
                               [](double value, const Json& e) { return value < e["t"].get<double>(); });
    events_.insert(at, std::move(event));
}

std::vector<Json> ScriptInput::takeDue(double time) {
    std::vector<Json> due;
    // With the scheduler's tolerance, a line at t = 0.5 fires on the frame that reaches 0.5 despite rounding.
    while (next_ < events_.size() && events_[next_]["t"].get<double>() <= time + kDueTolerance)
        due.push_back(events_[next_++]);
    return due;
}

}  // namespace gs
