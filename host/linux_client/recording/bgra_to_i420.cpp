#include <cstddef>
#include <cstdint>

#include "host/linux_client/recording/webm_writer.h"

// Plain code, built into both the client library and the encoder module, so that neither the
// tests nor the program load the codecs to convert a frame.
namespace kavo::host::linux_client {

void ConvertBgraToI420(const std::uint8_t* source, int sourceStride, int width, int height,
                       std::uint8_t* y, int yStride, std::uint8_t* u, int uStride, std::uint8_t* v,
                       int vStride) {
    if (width <= 0 || height <= 0) return;
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* px = source + std::ptrdiff_t(row) * sourceStride;
        std::uint8_t* out = y + std::ptrdiff_t(row) * yStride;
        for (int col = 0; col < width; ++col, px += 4) {
            const int b = px[0], g = px[1], r = px[2];
            out[col] = std::uint8_t(((66 * r + 129 * g + 25 * b + 128) >> 8) + 16);
        }
    }
    for (int j = 0; j < height / 2; ++j) {
        const std::uint8_t* top = source + std::ptrdiff_t(2 * j) * sourceStride;
        const std::uint8_t* bottom = top + sourceStride;
        std::uint8_t* uRow = u + std::ptrdiff_t(j) * uStride;
        std::uint8_t* vRow = v + std::ptrdiff_t(j) * vStride;
        for (int k = 0; k < width / 2; ++k) {
            const std::uint8_t* a = top + 8 * k;
            const std::uint8_t* c = bottom + 8 * k;
            const int b = (a[0] + a[4] + c[0] + c[4] + 2) >> 2;
            const int g = (a[1] + a[5] + c[1] + c[5] + 2) >> 2;
            const int r = (a[2] + a[6] + c[2] + c[6] + 2) >> 2;
            uRow[k] = std::uint8_t(((112 * b - 74 * g - 38 * r + 128) >> 8) + 128);
            vRow[k] = std::uint8_t(((112 * r - 94 * g - 18 * b + 128) >> 8) + 128);
        }
    }
}

}  // namespace kavo::host::linux_client
