#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "platform/core/json.h"

namespace gs {

class Log;

// Scripted input: JSON lines, each with a time "t" in seconds of the run (a
// paused game clock does not stop it), sorted by
// time as read. Lines are handed out once their time has come.
class ScriptInput {
public:
    static constexpr size_t kLongestLine = 64 << 10;
    static constexpr size_t kLargestScript = 256 << 20;

    // Reads a regular file only (never a FIFO or device). A line that is not
    // JSON, is longer than kLongestLine, nests or lists beyond the limits of a
    // line, or has no number "t" is logged with its line number and skipped.
    void load(const std::filesystem::path& file, Log& log);
    void add(Json event);
    std::vector<Json> takeDue(double time);
    bool empty() const { return next_ >= events_.size(); }

    // A recording (--record) also numbers its lines by frame: each frame's
    // time step ("dt") and the events of that frame, which a replay delivers
    // in that frame. Its frame-0 lines say how the run was set up.
    bool isRecording() const { return !frameTimes_.empty(); }
    std::optional<float> frameTime(long frame) const;
    long lastFrame() const { return frameTimes_.empty() ? 0 : frameTimes_.rbegin()->first; }
    std::vector<Json> takeFrame(long frame);
    const Json* setting(const std::string& key) const;

private:
    void keep(Json event);

    std::vector<Json> events_;
    size_t next_ = 0;
    std::map<long, float> frameTimes_;
    std::multimap<long, Json> framed_;
};

}  // namespace gs
