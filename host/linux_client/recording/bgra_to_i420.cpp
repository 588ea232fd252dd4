#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "host/linux_client/recording/webm_writer.h"

// Plain code, built into both the client library and the encoder module, so that neither the
// tests nor the program load the codecs to convert a frame. Built with vectorisation on: the
// rows below are written so the compiler may take many pixels at a time, which it can only when
// it knows the planes never overlap the source (hence the restrict-qualified row pointers).
namespace kavo::host::linux_client {
namespace {

void LumaRow(const std::uint8_t* __restrict px, std::uint8_t* __restrict out, int width) {
    for (int col = 0; col < width; ++col) {
        const int b = px[4 * col], g = px[4 * col + 1], r = px[4 * col + 2];
        out[col] = std::uint8_t(((66 * r + 129 * g + 25 * b + 128) >> 8) + 16);
    }
}

// Each chroma sample from the mean of a 2x2 block of the two rows.
void ChromaRow(const std::uint8_t* __restrict top, const std::uint8_t* __restrict bottom,
               std::uint8_t* __restrict u, std::uint8_t* __restrict v, int halfWidth) {
    for (int k = 0; k < halfWidth; ++k) {
        const std::uint8_t* a = top + 8 * k;
        const std::uint8_t* c = bottom + 8 * k;
        const int b = (a[0] + a[4] + c[0] + c[4] + 2) >> 2;
        const int g = (a[1] + a[5] + c[1] + c[5] + 2) >> 2;
        const int r = (a[2] + a[6] + c[2] + c[6] + 2) >> 2;
        u[k] = std::uint8_t(((112 * b - 74 * g - 38 * r + 128) >> 8) + 128);
        v[k] = std::uint8_t(((112 * r - 94 * g - 18 * b + 128) >> 8) + 128);
    }
}

}  // namespace

void ConvertBgraToI420(const std::uint8_t* source, int sourceStride, int width, int height,
                       std::uint8_t* y, int yStride, std::uint8_t* u, int uStride, std::uint8_t* v,
                       int vStride) {
    if (width <= 0 || height <= 0) return;
    for (int row = 0; row < height; ++row)
        LumaRow(source + std::ptrdiff_t(row) * sourceStride, y + std::ptrdiff_t(row) * yStride,
                width);
    for (int j = 0; j < height / 2; ++j) {
        const std::uint8_t* top = source + std::ptrdiff_t(2 * j) * sourceStride;
        ChromaRow(top, top + sourceStride, u + std::ptrdiff_t(j) * uStride,
                  v + std::ptrdiff_t(j) * vStride, width / 2);
    }
}

void ConvertBgraToI420Part(const std::uint8_t* source, int sourceStride, int width, int height,
                           const FrameRect& part, std::uint8_t* y, int yStride, std::uint8_t* u,
                           int uStride, std::uint8_t* v, int vStride) {
    if (part.width <= 0 || part.height <= 0) return;
    // Even edges: a chroma sample is made from a whole 2x2 block or not at all.
    const int left = std::max(0, part.x) & ~1;
    const int top = std::max(0, part.y) & ~1;
    const int right = std::min(width, (part.x + part.width + 1) & ~1);
    const int bottom = std::min(height, (part.y + part.height + 1) & ~1);
    if (right <= left || bottom <= top) return;
    ConvertBgraToI420(source + std::ptrdiff_t(top) * sourceStride + 4 * left, sourceStride,
                      right - left, bottom - top, y + std::ptrdiff_t(top) * yStride + left, yStride,
                      u + std::ptrdiff_t(top / 2) * uStride + left / 2, uStride,
                      v + std::ptrdiff_t(top / 2) * vStride + left / 2, vStride);
}

}  // namespace kavo::host::linux_client
