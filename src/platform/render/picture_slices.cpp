#include "platform/render/picture_slices.h"

#include <SDL.h>
#include <png.h>

#include <csetjmp>

#include "platform/render/picture_header.h"

namespace gs {

namespace {
constexpr int kRowsBetweenClockReads = 16;
}

void PictureSlices::onError(png_structp png, png_const_charp message) {
    static_cast<PictureSlices*>(png_get_error_ptr(png))->problem_ = message;
    png_longjmp(png, 1);
}

PictureSlices::PictureSlices(const std::string& file, const PictureLimits& limits) {
    std::string why;
    const std::optional<PictureSize> size = readPictureSize(file, why);
    if (size && why.empty()) why = pictureSizeProblem(*size, limits);
    if (!why.empty()) {
        problem_ = why;
        return;
    }
    file_ = std::fopen(file.c_str(), "rb");
    if (!file_ || !begin(limits)) {
        if (problem_.empty()) problem_ = "cannot read it";
        rows_ = row_;
    }
}

PictureSlices::~PictureSlices() {
    if (png_) png_destroy_read_struct(&png_, &info_, nullptr);
    if (file_) std::fclose(file_);
    if (pixels_) SDL_FreeSurface(pixels_);
}

// Reads the header and sets libpng to hand over every picture as B, G, R, A
// bytes, which is ARGB8888 in a little-endian word.
bool PictureSlices::begin(const PictureLimits& limits) {
    png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, &PictureSlices::onError, nullptr);
    if (!png_) return false;
    info_ = png_create_info_struct(png_);
    if (!info_ || !readHeader(limits)) return false;
    pixels_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!pixels_) {
        problem_ = std::string("no memory for it: ") + SDL_GetError();
        return false;
    }
    return true;
}

// What libpng may leave by its error jump, with nothing that needs cleaning
// up on the way (WebAssembly's exceptions and setjmp do not share a function).
bool PictureSlices::readHeader(const PictureLimits& limits) {
    if (setjmp(png_jmpbuf(png_))) return false;
    png_init_io(png_, file_);
    png_set_user_limits(png_, static_cast<png_uint_32>(limits.maxWidth), static_cast<png_uint_32>(limits.maxHeight));
    png_read_info(png_, info_);
    png_set_expand(png_);
    png_set_strip_16(png_);
    png_set_gray_to_rgb(png_);
    png_set_add_alpha(png_, 0xff, PNG_FILLER_AFTER);
    png_set_bgr(png_);
    const int passes = png_set_interlace_handling(png_);
    png_read_update_info(png_, info_);
    width_ = static_cast<int>(png_get_image_width(png_, info_));
    height_ = static_cast<int>(png_get_image_height(png_, info_));
    rows_ = static_cast<long>(height_) * passes;
    return png_get_rowbytes(png_, info_) == static_cast<size_t>(width_) * 4;
}

bool PictureSlices::advance(Clock::time_point deadline) {
    if (done()) return true;
    if (setjmp(png_jmpbuf(png_))) {
        rows_ = row_;
        return true;
    }
    while (row_ < rows_) {
        // Each interlace pass goes over every row again, filling in more of it.
        auto* row = static_cast<png_bytep>(pixels_->pixels) + static_cast<size_t>(row_ % height_) * static_cast<size_t>(pixels_->pitch);
        png_read_row(png_, row, nullptr);
        ++row_;
        if (row_ % kRowsBetweenClockReads == 0 && Clock::now() >= deadline) break;
    }
    return done();
}

SDL_Surface* PictureSlices::take() {
    if (!done() || !problem_.empty()) return nullptr;
    SDL_Surface* taken = pixels_;
    pixels_ = nullptr;
    return taken;
}

}  // namespace gs
