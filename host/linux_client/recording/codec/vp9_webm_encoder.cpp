/*
 * Encodes BGRA frames to VP9 with libvpx and muxes them into a WebM file through libavformat. The
 * exported function opens or duplicates the file descriptor, notes the file's identity and runs
 * Prepare. Each frame then passes a timestamp check, is converted into one I420 image kept between
 * frames, and goes through EncodeImage and DrainPackets to the muxer, whose output comes back
 * through WriteBytes and SeekFile. The first failure is final: later frames and Finish are
 * refused. Finish must succeed for the file to get its trailer; without it, destruction only
 * flushes what the muxer has already produced.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>

extern "C" {
#include <libavcodec/packet.h>
#include <libavformat/avformat.h>
#include <libavformat/avio.h>
#include <libavutil/dict.h>
#include <libavutil/log.h>
#include <libavutil/mathematics.h>
#include <libavutil/mem.h>
#include <vpx/vp8cx.h>
#include <vpx/vpx_encoder.h>
}

#include "host/linux_client/recording/webm_encoder.h"

namespace kavo::host::linux_client {
namespace {

// The muxer's output gathers here before WriteBytes sees it, so a full disk may be reported by a
// later frame than the one that met it.
constexpr int kWebmIoBufferBytes = 64 * 1024;
// Frame timestamps are whole milliseconds, matching the encoder's g_timebase below.
constexpr AVRational kMillisecondBase{1, 1000};

// Libav prints to stderr from inside the muxer; the writer reports through its own messages.
void QuietenLibav() {
    // The log level is global to libav in the process, so setting it once serves however many
    // writers open.
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

// One libvpx setting made after the encoder is initialised; the name is only for the error message
// when libvpx refuses it.
struct EncoderControl {
    const char* name;
    int id;
    int value;
};
// A CPUUSED of 8 gives up compression for speed, and row multithreading lets the configured
// threads share work within a tile.
constexpr std::array<EncoderControl, 4> kEncoderControls{{
    {"VP8E_SET_CPUUSED", VP8E_SET_CPUUSED, 8},
    {"VP9E_SET_ROW_MT", VP9E_SET_ROW_MT, 1},
    {"VP9E_SET_TUNE_CONTENT", VP9E_SET_TUNE_CONTENT, 1},  // screen content
    {"VP9E_SET_AQ_MODE", VP9E_SET_AQ_MODE, 3},            // cyclic refresh
}};

// Owns the descriptors, the libav objects and the encoder. The fields are public because the
// exported function fills them in before it calls Prepare. Each pointer, descriptor or flag tells
// the cleanup code whether its resource exists, so cleanup works after a failure at any step.
class Vp9WebmEncoder final : public WebmEncoder {
  public:
    WebmWriterOptions options;
    std::string path;
    // The folder as opened when the file was made: the file is deleted there, not wherever its
    // path leads by then.
    int folderFd = -1;
    std::string fileName;
    int fd = -1;
    int writeErrno = 0;    // why the file refused the muxer's last write
    dev_t fileDevice = 0;  // identity of the file this writer created, so only it is deleted
    ino_t fileInode = 0;
    // Set once the identity above is known and cleared by the first discard, so a second discard
    // deletes nothing.
    bool fileCreated = false;
    AVIOContext* io = nullptr;
    AVFormatContext* format = nullptr;
    AVStream* stream = nullptr;
    AVPacket* packet = nullptr;
    vpx_codec_ctx_t encoder{};
    // Set only after a successful init, since the destructor may destroy only an initialised
    // context.
    bool encoderInitialised = false;
    vpx_image_t image{};
    bool imageHeld = false;  // `image` holds a written frame
    bool imageAllocated = false;
    std::string lastError;
    // Counts packets the muxer accepted, not calls to AddFrame.
    std::int32_t framesWritten = 0;
    // Starts at -1 so that a first frame at 0 ms is accepted.
    std::int64_t lastTimestamp = -1;
    bool failed = false;
    bool finished = false;

    // After Finish or Discard the muxer, the I/O context and the file descriptor are already gone,
    // so CloseFile does nothing here. Otherwise it flushes and closes, leaving the file without a
    // trailer.
    ~Vp9WebmEncoder() override {
        if (encoderInitialised) vpx_codec_destroy(&encoder);
        if (imageAllocated) vpx_img_free(&image);
        CloseFile(true);
        av_packet_free(&packet);
        if (folderFd >= 0) ::close(folderFd);
    }

    // The muxer's write callback. write() may take only part of the bytes: if it takes 40000 of
    // 65536, the next pass offers the remaining 25536 from offset 40000. Only a full write or an
    // error ends the loop.
    static int WriteBytes(void* opaque, std::uint8_t* bytes, int size) {
        auto* self = static_cast<Vp9WebmEncoder*>(opaque);
        int done = 0;
        while (done < size) {
            const ssize_t n = ::write(self->fd, bytes + done, std::size_t(size - done));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                // The reason is kept at once, before another call changes errno. A write of 0
                // bytes counts as EIO, so the loop cannot spin.
                self->writeErrno = n < 0 ? errno : EIO;
                return AVERROR(self->writeErrno);
            }
            done += int(n);
        }
        return done;
    }

    // "could not write a frame to <path>: No space left on device"
    std::string WriteFailure(const char* what) const {
        std::string message = std::string(what) + " " + path;
        // When no write failed, the refusal came from the muxer itself and the message ends with
        // the path.
        if (writeErrno != 0) message += std::string(": ") + std::strerror(writeErrno);
        return message;
    }

    // The muxer's seek callback, needed because a WebM muxer goes back to fill in sizes and the
    // duration once they are known. AVSEEK_SIZE asks for the file's size and must not move the
    // position.
    static std::int64_t SeekFile(void* opaque, std::int64_t offset, int whence) {
        const int fd = static_cast<Vp9WebmEncoder*>(opaque)->fd;
        if (whence & AVSEEK_SIZE) {
            struct stat st {};
            return ::fstat(fd, &st) == 0 ? std::int64_t(st.st_size) : AVERROR(errno);
        }
        // AVSEEK_FORCE is a libav hint that lseek does not know, so it is masked out.
        const off_t at = ::lseek(fd, off_t(offset), whence & ~AVSEEK_FORCE);
        return at < 0 ? AVERROR(errno) : std::int64_t(at);
    }

    // Ends the muxer and the descriptor; `flush` hands what the muxer already gave the file
    // sink to the file, so an unfinished recording keeps what it has.
    void CloseFile(bool flush) {
        // Flushing calls WriteBytes, so it has to come before the descriptor is closed.
        if (io && flush) avio_flush(io);
        if (format) {
            // The muxer only borrows the I/O context, which is freed separately below; the stream
            // belongs to the muxer and goes with it.
            format->pb = nullptr;
            avformat_free_context(format);
            format = nullptr;
            stream = nullptr;
        }
        if (io) {
            // Libav may have replaced the buffer that Prepare allocated, so the current one is
            // freed through the context, which does not free it itself.
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
        if (fd >= 0) ::close(fd);
        // With everything null or -1 again, a second call has no effect.
        fd = -1;
    }

    // Deletes the file only while its name in the folder it was made in still names the file
    // this writer created: a file or link put there by someone else stays.
    bool DiscardCreatedFile() {
        const bool created = fileCreated;
        // The bytes still buffered are dropped, since the file is about to go.
        CloseFile(false);
        fileCreated = false;
        if (!created || folderFd < 0) return false;
        struct stat st {};
        if (::fstatat(folderFd, fileName.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(st.st_mode) || st.st_dev != fileDevice || st.st_ino != fileInode)
            return false;
        return ::unlinkat(folderFd, fileName.c_str(), 0) == 0;
    }

    // Gives "step: error (detail)", leaving out the detail when libvpx has none. It reads the
    // state of the last codec call, so call it before making another.
    std::string VpxError(const char* step) {
        const char* text = vpx_codec_error(&encoder);
        std::string message =
            std::string(step) + ": " + (text && *text ? text : "unknown libvpx error");
        const char* detail = vpx_codec_error_detail(&encoder);
        if (detail && *detail) message += std::string(" (") + detail + ")";
        return message;
    }

    // Always returns false, so a caller can record the message and give up in one statement.
    bool Fail(std::string message) {
        failed = true;
        lastError = std::move(message);
        return false;
    }

    // Muxes every compressed frame the encoder has ready: their count, or -1 on a refusal.
    int DrainPackets() {
        int muxed = 0;
        vpx_codec_iter_t iter = nullptr;
        // The encoder owns these packets and keeps them only until its next call. av_write_frame
        // is done with the data when it returns, so no copy is made.
        while (const vpx_codec_cx_pkt_t* out = vpx_codec_get_cx_data(&encoder, &iter)) {
            if (out->kind != VPX_CODEC_CX_FRAME_PKT) continue;
            // Also resets the flags, so one key frame does not mark the packets after it as key
            // frames.
            av_packet_unref(packet);
            packet->data = static_cast<std::uint8_t*>(out->data.frame.buf);
            packet->size = int(out->data.frame.sz);
            packet->stream_index = stream->index;
            // Writing the header may change the stream's time base, so the milliseconds are
            // rescaled to it, not copied.
            packet->pts = av_rescale_q(out->data.frame.pts, kMillisecondBase, stream->time_base);
            // With no lag in the encoder, frames leave in the order they are shown, so both times
            // are equal.
            packet->dts = packet->pts;
            packet->duration = av_rescale_q(std::int64_t(out->data.frame.duration),
                                            kMillisecondBase, stream->time_base);
            if (out->data.frame.flags & VPX_FRAME_IS_KEY) packet->flags |= AV_PKT_FLAG_KEY;
            const int result = av_write_frame(format, packet);
            // The data was borrowed, so the packet must not keep pointing at it once the encoder
            // reuses the memory.
            packet->data = nullptr;
            packet->size = 0;
            if (result < 0) {
                Fail(WriteFailure("could not write a frame to"));
                return -1;
            }
            ++framesWritten;
            ++muxed;
        }
        return muxed;
    }

    // The steps after the file exists; an empty result means the writer is ready.
    std::string Prepare() {
        // On an early return the parts made so far stay in the fields; the caller's
        // DiscardCreatedFile and the destructor release them.
        packet = av_packet_alloc();
        // It must come from libav's allocator, because libav may free or replace it.
        auto* buffer = static_cast<std::uint8_t*>(av_malloc(kWebmIoBufferBytes));
        if (buffer)
            io = avio_alloc_context(buffer, kWebmIoBufferBytes, 1, this, nullptr, WriteBytes,
                                    SeekFile);
        // Without a context nothing owns the buffer, so it is freed here; av_free accepts null.
        if (!io) av_free(buffer);
        if (!packet || !io || avformat_alloc_output_context2(&format, nullptr, "webm", nullptr) < 0)
            return "could not create " + path;
        format->pb = io;
        format->flags |= AVFMT_FLAG_CUSTOM_IO;

        vpx_codec_iface_t* iface = vpx_codec_vp9_cx();
        vpx_codec_enc_cfg_t config{};
        if (!iface || vpx_codec_enc_config_default(iface, &config, 0) != VPX_CODEC_OK)
            return "libvpx has no default VP9 encoder configuration";
        config.g_w = unsigned(options.width);
        config.g_h = unsigned(options.height);
        config.g_timebase = {1, 1000};
        config.g_threads = unsigned(options.threads);
        config.g_error_resilient = 0;
        // Without lookahead each frame's packet comes out of its own encode call, which
        // DrainPackets relies on when it sets dts equal to pts.
        config.g_lag_in_frames = 0;
        config.rc_end_usage = VPX_VBR;
        config.rc_target_bitrate = unsigned(options.bitrateKbps);
        // At most two seconds of frames between key frames at the nominal rate: 60 frames at 30
        // per second. The limit counts frames, so it spans more time when frames come less often.
        config.kf_max_dist = unsigned(2 * options.framesPerSecond);
        if (vpx_codec_enc_init(&encoder, iface, &config, 0) != VPX_CODEC_OK)
            return VpxError("vpx_codec_enc_init");
        encoderInitialised = true;
        for (const EncoderControl& control : kEncoderControls) {
            if (vpx_codec_control_(&encoder, control.id, control.value) != VPX_CODEC_OK)
                return VpxError(control.name);
        }
        if (!vpx_img_alloc(&image, VPX_IMG_FMT_I420, unsigned(options.width),
                           unsigned(options.height), 16))
            return "could not allocate a " + std::to_string(options.width) + "x" +
                   std::to_string(options.height) + " I420 frame";
        imageAllocated = true;

        // The muxer takes its tracks before the header, so the track comes first.
        stream = avformat_new_stream(format, nullptr);
        if (!stream) return "libwebm refused to add a video track for " + path;
        stream->codecpar->codec_type = AVMEDIA_TYPE_VIDEO;
        stream->codecpar->codec_id = AV_CODEC_ID_VP9;
        stream->codecpar->width = options.width;
        stream->codecpar->height = options.height;
        stream->time_base = kMillisecondBase;
        stream->avg_frame_rate = {options.framesPerSecond, 1};
        av_dict_set(&format->metadata, "encoding_tool", "KAVO", 0);
        // From here on the stream's time base is the muxer's choice, and DrainPackets reads it
        // from the stream.
        if (avformat_write_header(format, nullptr) < 0)
            return "libwebm refused to start a segment for " + path;
        return {};
    }

    bool AddFrame(const std::uint8_t* pixels, std::int32_t strideBytes,
                  std::int64_t timestampMs) override {
        const FrameRect whole{0, 0, options.width, options.height};
        return AddChangedFrame(pixels, strideBytes, timestampMs, &whole, 1);
    }

    bool AddChangedFrame(const std::uint8_t* pixels, std::int32_t strideBytes,
                         std::int64_t timestampMs, const FrameRect* changed,
                         std::size_t count) override {
        // No new message is set, so LastError still tells the first cause.
        if (failed || finished) return false;
        if (!pixels) return Fail("a frame was written without pixels");
        // Computed in 64 bits so that four times the width cannot overflow. A frame 1920 pixels
        // wide needs at least 7680 bytes per row.
        if (std::int64_t(strideBytes) < 4 * std::int64_t(options.width))
            return Fail("a frame's stride of " + std::to_string(strideBytes) +
                        " bytes is narrower than its " + std::to_string(options.width) + " pixels");
        if (!TimestampFollows(timestampMs)) return false;
        // The image still holds the last frame's planes: only the parts that changed since are
        // converted again. Nothing held yet, the frame is converted whole.
        const FrameRect whole{0, 0, options.width, options.height};
        if (!imageHeld || !changed) {
            changed = &whole;
            count = 1;
        }
        // Each part is clamped to the frame and widened to even edges: x 3 with width 2 converts
        // columns 2 to 5. A count of 0 converts nothing and encodes the held picture again.
        for (std::size_t i = 0; i < count; ++i)
            ConvertBgraToI420Part(pixels, strideBytes, options.width, options.height, changed[i],
                                  image.planes[VPX_PLANE_Y], image.stride[VPX_PLANE_Y],
                                  image.planes[VPX_PLANE_U], image.stride[VPX_PLANE_U],
                                  image.planes[VPX_PLANE_V], image.stride[VPX_PLANE_V]);
        imageHeld = true;
        return EncodeImage(timestampMs);
    }

    bool RepeatFrame(std::int64_t timestampMs) override {
        if (failed || finished) return false;
        if (!imageHeld) return Fail("a frame was repeated before any was written");
        if (!TimestampFollows(timestampMs)) return false;
        // The image still holds the last frame's planes: nothing is converted again, and the
        // encoder finds every block unchanged.
        return EncodeImage(timestampMs);
    }

    // Timestamps must rise strictly: after 40 ms, 41 is accepted, but another 40 fails the whole
    // recording instead of skipping the frame.
    bool TimestampFollows(std::int64_t timestampMs) {
        if (timestampMs < 0)
            return Fail("a frame at " + std::to_string(timestampMs) +
                        " ms is before the recording's start");
        if (timestampMs <= lastTimestamp)
            return Fail("a frame at " + std::to_string(timestampMs) +
                        " ms does not follow the previous one at " + std::to_string(lastTimestamp) +
                        " ms");
        return true;
    }

    bool EncodeImage(std::int64_t timestampMs) {
        // In whole milliseconds: 33 at 30 frames per second. Above 1000 frames per second the
        // division gives 0, which libvpx refuses for an image, hence the minimum of 1.
        const unsigned long duration = std::max(1, 1000 / options.framesPerSecond);
        if (vpx_codec_encode(&encoder, &image, timestampMs, duration, 0, VPX_DL_REALTIME) !=
            VPX_CODEC_OK)
            return Fail(VpxError("vpx_codec_encode"));
        lastTimestamp = timestampMs;
        return DrainPackets() >= 0;
    }

    // The order matters: drain the encoder, write the trailer, flush the buffer, then close,
    // checking each step. After a success, further calls return true and do nothing.
    bool Finish() override {
        if (failed) return false;
        if (finished) return true;
        for (;;) {
            // A null image asks the encoder for whatever it still holds; this repeats until a pass
            // yields no packet.
            if (vpx_codec_encode(&encoder, nullptr, 0, 0, 0, VPX_DL_REALTIME) != VPX_CODEC_OK)
                return Fail(VpxError("vpx_codec_encode (flush)"));
            const int muxed = DrainPackets();
            if (muxed < 0) return false;
            if (muxed == 0) break;
        }
        if (framesWritten == 0) return Fail("no frames were written to " + path);
        if (av_write_trailer(format) < 0) return Fail(WriteFailure("could not finalise"));
        // The trailer may still sit in the buffer, and the flush returns no result, so the error
        // is read from the context before it is freed.
        avio_flush(io);
        const bool written = io->error >= 0;
        format->pb = nullptr;
        avformat_free_context(format);
        format = nullptr;
        stream = nullptr;
        av_freep(&io->buffer);
        avio_context_free(&io);
        // close() can report a write error that was held back until now, so its result counts;
        // CloseFile would ignore it.
        const bool closed = ::close(fd) == 0;
        if (!closed && writeErrno == 0) writeErrno = errno;
        // Linux releases the descriptor even when close() fails, and closing the number again
        // could hit another file.
        fd = -1;
        if (!written || !closed) return Fail(WriteFailure("could not finalise"));
        finished = true;
        return true;
    }

    // Refused after a successful Finish, so a complete recording is kept. Otherwise it stops
    // further frames, keeps any earlier error message, and returns whether the file was really
    // deleted.
    bool Discard() override {
        if (finished) return false;
        if (!failed) Fail(path + " was discarded");
        return DiscardCreatedFile();
    }

    std::int32_t FramesWritten() const override { return framesWritten; }
    bool Failed() const override { return failed; }
    const std::string& LastError() const override { return lastError; }
};

}  // namespace
}  // namespace kavo::host::linux_client

using kavo::host::linux_client::Vp9WebmEncoder;
using kavo::host::linux_client::WebmEncoder;
using kavo::host::linux_client::WebmEncoderFactory;
using kavo::host::linux_client::WebmWriterOptions;

// The module's one export, looked up by name when a recording first opens a writer.
extern "C" __attribute__((visibility("default"))) WebmEncoder* kavo_open_webm_encoder(
    const kavo::host::linux_client::WebmWriterTarget& target, const WebmWriterOptions& options,
    std::string& error) {
    // A lookup by name checks no types, so this stops the build when the function and the pointer
    // type callers use drift apart.
    static_assert(std::is_same_v<decltype(&kavo_open_webm_encoder), WebmEncoderFactory>);
    kavo::host::linux_client::QuietenLibav();
    auto encoder = std::make_unique<Vp9WebmEncoder>();
    encoder->options = options;
    encoder->path = target.path;
    // A new file only, named in the folder the caller reached: the name was checked free a
    // moment ago, and a file or link that appeared since must neither be overwritten nor
    // followed (the program may run elevated).
    encoder->fileName = target.fileName;
    // A file the caller already opened is duplicated, so each side closes its own descriptor.
    // folderFd then stays -1, and DiscardCreatedFile closes such a file but never deletes it.
    if (target.file >= 0) {
        encoder->fd = ::fcntl(target.file, F_DUPFD_CLOEXEC, 0);
    } else {
        encoder->folderFd = ::fcntl(target.folder, F_DUPFD_CLOEXEC, 0);
    }
    // A name with a slash, or "..", would lead out of the folder.
    const bool plainName = !encoder->fileName.empty() && encoder->fileName != "." &&
                           encoder->fileName != ".." &&
                           encoder->fileName.find('/') == std::string::npos;
    if (target.file < 0 && encoder->folderFd >= 0 && plainName)
        encoder->fd = ::openat(encoder->folderFd, encoder->fileName.c_str(),
                               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    struct stat st {};
    if (encoder->fd < 0 || ::fstat(encoder->fd, &st) != 0) {
        if (encoder->fd >= 0) ::close(encoder->fd);
        encoder->fd = -1;
        error = "could not create " + target.path;
        return nullptr;
    }
    // Recorded before Prepare, so that a failure there can already delete the new file.
    encoder->fileDevice = st.st_dev;
    encoder->fileInode = st.st_ino;
    encoder->fileCreated = true;
    if (std::string message = encoder->Prepare(); !message.empty()) {
        encoder->DiscardCreatedFile();
        error = std::move(message);
        return nullptr;
    }
    // The caller now owns the encoder and ends it through the base class's virtual destructor.
    return encoder.release();
}
