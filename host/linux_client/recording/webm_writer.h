#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace kavo::host::linux_client {

struct WebmWriterOptions {
    std::int32_t width = 1280;
    std::int32_t height = 720;
    std::int32_t framesPerSecond = 30;
    std::int32_t bitrateKbps = 3000;
    std::int32_t threads = 2;
};

// Where a new recording goes: `fileName` in the folder open at `folder` (the writer keeps a copy
// of the descriptor; the caller's stays theirs). `path` names the file in messages.
struct WebmWriterTarget {
    int folder = -1;
    // A file already made for the writer (as the user's files of the run make it), written
    // through a copy of this descriptor in place of one made in `folder`. Removing it when the
    // recording is discarded is then the caller's.
    int file = -1;
    std::string fileName;
    std::string path;
};

// Writes 32-bit BGRA frames as one VP9 track of a WebM file. One thread at a time: the
// recording session opens it on the GUI thread and then uses it only from its encoder thread.
// A writer destroyed before a successful Finish leaves a partial file (no cues, no duration)
// unless Discard removed it.
// A rectangle of a frame, in pixels from its top-left corner.
struct FrameRect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

class WebmWriter {
  public:
    // Creates `path` as a new file (never through a link, never over an existing file); null
    // with `error` set on failure, and then nothing this writer made is left behind.
    static std::unique_ptr<WebmWriter> Open(const std::string& path,
                                            const WebmWriterOptions& options, std::string& error);
    // The same for a file named relative to a folder already reached, so that nothing on the
    // way is resolved through its path again.
    static std::unique_ptr<WebmWriter> OpenIn(const WebmWriterTarget& target,
                                              const WebmWriterOptions& options, std::string& error);

    WebmWriter(WebmWriter&&) noexcept;
    WebmWriter& operator=(WebmWriter&&) noexcept;
    ~WebmWriter();

    // `pixels` is the top row of `height` rows of `width` BGRA pixels, rows `strideBytes` apart;
    // timestamps are milliseconds since the recording's start and must rise strictly.
    bool AddFrame(const std::uint8_t* pixels, std::int32_t strideBytes, std::int64_t timestampMs);
    // As AddFrame, for a frame whose pixels differ from the last added frame's only inside the
    // `count` rectangles at `changed`: only those are converted again. The first frame is
    // converted whole whatever it says.
    bool AddChangedFrame(const std::uint8_t* pixels, std::int32_t strideBytes,
                         std::int64_t timestampMs, const FrameRect* changed, std::size_t count);
    // The last added frame again at `timestampMs`, without its pixels: for a picture known to
    // be unchanged. Fails before any frame was added.
    bool RepeatFrame(std::int64_t timestampMs);
    bool Finish();
    // Closes and deletes the file this writer created, when it was not finished and its name
    // still names that file; true when it was deleted. The writer accepts nothing afterwards.
    bool Discard();

    std::int32_t FramesWritten() const;
    bool Failed() const;
    const std::string& LastError() const;

  private:
    struct Impl;
    explicit WebmWriter(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// BT.601 limited-range BGRA → I420; width and height must be even. Nothing for an empty size.
void ConvertBgraToI420(const std::uint8_t* source, int sourceStride, int width, int height,
                       std::uint8_t* y, int yStride, std::uint8_t* u, int uStride, std::uint8_t* v,
                       int vStride);
// The same for the part of the frame inside `part`, widened to whole 2x2 chroma blocks and cut
// to the frame: the planes come out as a whole conversion leaves them there.
void ConvertBgraToI420Part(const std::uint8_t* source, int sourceStride, int width, int height,
                           const FrameRect& part, std::uint8_t* y, int yStride, std::uint8_t* u,
                           int uStride, std::uint8_t* v, int vStride);

}  // namespace kavo::host::linux_client
