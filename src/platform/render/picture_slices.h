#pragma once
#include <chrono>
#include <cstdio>
#include <string>

#include "platform/data/picture_limits.h"

struct SDL_Surface;
struct png_struct_def;
struct png_info_def;

namespace gs {

// A PNG decoded a few rows at a time, so that a large picture spreads over
// many frames instead of holding one up: on every platform the frame's own
// thread can do it. The header is checked against the caps before any pixel
// is decoded; a damaged file shows as a problem, never as a crash.
class PictureSlices {
public:
    using Clock = std::chrono::steady_clock;
    PictureSlices(const std::string& file, const PictureLimits& limits);
    ~PictureSlices();
    PictureSlices(const PictureSlices&) = delete;
    PictureSlices& operator=(const PictureSlices&) = delete;

    // Decodes rows until the picture is done or `deadline` has passed; true once done.
    bool advance(Clock::time_point deadline);
    bool done() const { return !problem_.empty() || row_ == rows_; }
    // Why it cannot be decoded ("its header is damaged", libpng's reason), or empty.
    const std::string& problem() const { return problem_; }
    // The picture in ARGB8888, once done without a problem; the caller owns it.
    SDL_Surface* take();

private:
    bool begin(const PictureLimits& limits);
    bool readHeader(const PictureLimits& limits);
    static void onError(::png_struct_def* png, const char* message);

    std::FILE* file_ = nullptr;
    ::png_struct_def* png_ = nullptr;
    ::png_info_def* info_ = nullptr;
    SDL_Surface* pixels_ = nullptr;
    long row_ = 0, rows_ = 0;  // rows read so far, and in all (every interlace pass counts)
    int width_ = 0, height_ = 0;
    std::string problem_;
};

}  // namespace gs
