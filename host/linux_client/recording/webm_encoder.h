#pragma once

#include <cstdint>
#include <string>

#include "host/linux_client/recording/webm_writer.h"

namespace kavo::host::linux_client {

// The encoding half of WebmWriter. It lives in a module of its own, the only code that links
// libvpx and libav*, so that their libraries are mapped only once a recording starts rather
// than in every run of the program. No codec type crosses this interface.
class WebmEncoder {
  public:
    virtual ~WebmEncoder() = default;

    virtual bool AddFrame(const std::uint8_t* pixels, std::int32_t strideBytes,
                          std::int64_t timestampMs) = 0;
    virtual bool AddChangedFrame(const std::uint8_t* pixels, std::int32_t strideBytes,
                                 std::int64_t timestampMs, const FrameRect* changed,
                                 std::size_t count) = 0;
    virtual bool RepeatFrame(std::int64_t timestampMs) = 0;
    virtual bool Finish() = 0;
    virtual bool Discard() = 0;
    virtual std::int32_t FramesWritten() const = 0;
    virtual bool Failed() const = 0;
    virtual const std::string& LastError() const = 0;
};

// The module's file, found beside the running program or one folder up, and its one export.
inline constexpr const char* kWebmEncoderLibraryName = "libkavo_webm.so";
inline constexpr const char* kWebmEncoderFactoryName = "kavo_open_webm_encoder";

// Creates the target's file and readies an encoder for `options`, which the caller has already
// checked; null with `error` set on failure, and then nothing it made is left behind.
using WebmEncoderFactory = WebmEncoder* (*)(const WebmWriterTarget& target,
                                            const WebmWriterOptions& options, std::string& error);

}  // namespace kavo::host::linux_client
