#include "host/linux_client/recording/webm_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <mutex>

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

namespace kavo::host::linux_client {
namespace {

constexpr int kWebmIoBufferBytes = 64 * 1024;
constexpr AVRational kMillisecondBase{1, 1000};

// Libav prints to stderr from inside the muxer; the writer reports through its own messages.
void QuietenLibav() {
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

std::string OptionsError(const WebmWriterOptions& o) {
    const auto size = std::to_string(o.width) + "x" + std::to_string(o.height) + ")";
    if (o.width < 1 || o.height < 1) return "frame size must be positive (got " + size;
    if (o.width % 2 != 0 || o.height % 2 != 0)
        return "frame width and height must be even (got " + size;
    if (o.framesPerSecond < 1)
        return "frame rate must be positive (got " + std::to_string(o.framesPerSecond) + ")";
    if (o.bitrateKbps < 1)
        return "target bitrate must be positive (got " + std::to_string(o.bitrateKbps) + " kbps)";
    if (o.threads < 1)
        return "thread count must be positive (got " + std::to_string(o.threads) + ")";
    return {};
}

struct EncoderControl {
    const char* name;
    int id;
    int value;
};
constexpr std::array<EncoderControl, 4> kEncoderControls{{
    {"VP8E_SET_CPUUSED", VP8E_SET_CPUUSED, 8},
    {"VP9E_SET_ROW_MT", VP9E_SET_ROW_MT, 1},
    {"VP9E_SET_TUNE_CONTENT", VP9E_SET_TUNE_CONTENT, 1},  // screen content
    {"VP9E_SET_AQ_MODE", VP9E_SET_AQ_MODE, 3},            // cyclic refresh
}};

}  // namespace

struct WebmWriter::Impl {
    WebmWriterOptions options;
    std::string path;
    int fd = -1;
    dev_t fileDevice = 0;  // identity of the file this writer created, so only it is deleted
    ino_t fileInode = 0;
    AVIOContext* io = nullptr;
    AVFormatContext* format = nullptr;
    AVStream* stream = nullptr;
    AVPacket* packet = nullptr;
    vpx_codec_ctx_t encoder{};
    bool encoderInitialised = false;
    vpx_image_t image{};
    bool imageAllocated = false;
    std::string lastError;
    std::int32_t framesWritten = 0;
    std::int64_t lastTimestamp = -1;
    bool failed = false;
    bool finished = false;

    ~Impl() {
        if (encoderInitialised) vpx_codec_destroy(&encoder);
        if (imageAllocated) vpx_img_free(&image);
        CloseFile(true);
        av_packet_free(&packet);
    }

    static int WriteBytes(void* opaque, std::uint8_t* bytes, int size) {
        const int fd = static_cast<Impl*>(opaque)->fd;
        int done = 0;
        while (done < size) {
            const ssize_t n = ::write(fd, bytes + done, std::size_t(size - done));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return AVERROR(n < 0 ? errno : EIO);
            done += int(n);
        }
        return done;
    }

    static std::int64_t SeekFile(void* opaque, std::int64_t offset, int whence) {
        const int fd = static_cast<Impl*>(opaque)->fd;
        if (whence & AVSEEK_SIZE) {
            struct stat st {};
            return ::fstat(fd, &st) == 0 ? std::int64_t(st.st_size) : AVERROR(errno);
        }
        const off_t at = ::lseek(fd, off_t(offset), whence & ~AVSEEK_FORCE);
        return at < 0 ? AVERROR(errno) : std::int64_t(at);
    }

    // Ends the muxer and the descriptor; `flush` hands what the muxer already gave the file
    // sink to the file, so an unfinished recording keeps what it has.
    void CloseFile(bool flush) {
        if (io && flush) avio_flush(io);
        if (format) {
            format->pb = nullptr;
            avformat_free_context(format);
            format = nullptr;
            stream = nullptr;
        }
        if (io) {
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
        if (fd >= 0) ::close(fd);
        fd = -1;
    }

    // Deletes the file only while the path still names the file this writer created: a file
    // or link put there by someone else stays.
    void DiscardCreatedFile() {
        bool ours = false;
        if (fd >= 0) {
            struct stat st {};
            ours = ::lstat(path.c_str(), &st) == 0 && st.st_dev == fileDevice &&
                   st.st_ino == fileInode;
        }
        CloseFile(false);
        if (ours) ::unlink(path.c_str());
    }

    std::string VpxError(const char* step) {
        const char* text = vpx_codec_error(&encoder);
        std::string message =
            std::string(step) + ": " + (text && *text ? text : "unknown libvpx error");
        const char* detail = vpx_codec_error_detail(&encoder);
        if (detail && *detail) message += std::string(" (") + detail + ")";
        return message;
    }

    bool Fail(std::string message) {
        failed = true;
        lastError = std::move(message);
        return false;
    }

    // Muxes every compressed frame the encoder has ready: their count, or -1 on a refusal.
    int DrainPackets() {
        int muxed = 0;
        vpx_codec_iter_t iter = nullptr;
        while (const vpx_codec_cx_pkt_t* out = vpx_codec_get_cx_data(&encoder, &iter)) {
            if (out->kind != VPX_CODEC_CX_FRAME_PKT) continue;
            av_packet_unref(packet);
            packet->data = static_cast<std::uint8_t*>(out->data.frame.buf);
            packet->size = int(out->data.frame.sz);
            packet->stream_index = stream->index;
            packet->pts = av_rescale_q(out->data.frame.pts, kMillisecondBase, stream->time_base);
            packet->dts = packet->pts;
            packet->duration = av_rescale_q(std::int64_t(out->data.frame.duration),
                                            kMillisecondBase, stream->time_base);
            if (out->data.frame.flags & VPX_FRAME_IS_KEY) packet->flags |= AV_PKT_FLAG_KEY;
            const int result = av_write_frame(format, packet);
            packet->data = nullptr;
            packet->size = 0;
            if (result < 0) {
                Fail("could not write a frame to " + path);
                return -1;
            }
            ++framesWritten;
            ++muxed;
        }
        return muxed;
    }

    // The steps after the file exists; an empty result means the writer is ready.
    std::string Prepare() {
        packet = av_packet_alloc();
        auto* buffer = static_cast<std::uint8_t*>(av_malloc(kWebmIoBufferBytes));
        if (buffer)
            io = avio_alloc_context(buffer, kWebmIoBufferBytes, 1, this, nullptr, WriteBytes,
                                    SeekFile);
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
        config.g_lag_in_frames = 0;
        config.rc_end_usage = VPX_VBR;
        config.rc_target_bitrate = unsigned(options.bitrateKbps);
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
        if (avformat_write_header(format, nullptr) < 0)
            return "libwebm refused to start a segment for " + path;
        return {};
    }
};

std::unique_ptr<WebmWriter> WebmWriter::Open(const std::string& path,
                                             const WebmWriterOptions& options, std::string& error) {
    if (std::string message = OptionsError(options); !message.empty()) {
        error = std::move(message);
        return nullptr;
    }
    QuietenLibav();
    auto impl = std::make_unique<Impl>();
    impl->options = options;
    impl->path = path;
    // A new file only: the name was checked free a moment ago, and a file or link that
    // appeared since must neither be overwritten nor followed (the program may run elevated).
    impl->fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    struct stat st {};
    if (impl->fd < 0 || ::fstat(impl->fd, &st) != 0) {
        if (impl->fd >= 0) ::close(impl->fd);
        impl->fd = -1;
        error = "could not create " + path;
        return nullptr;
    }
    impl->fileDevice = st.st_dev;
    impl->fileInode = st.st_ino;
    if (std::string message = impl->Prepare(); !message.empty()) {
        impl->DiscardCreatedFile();
        error = std::move(message);
        return nullptr;
    }
    return std::unique_ptr<WebmWriter>(new WebmWriter(std::move(impl)));
}

WebmWriter::WebmWriter(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
WebmWriter::WebmWriter(WebmWriter&&) noexcept = default;
WebmWriter& WebmWriter::operator=(WebmWriter&&) noexcept = default;
WebmWriter::~WebmWriter() = default;

bool WebmWriter::AddFrame(const std::uint8_t* pixels, std::int32_t strideBytes,
                          std::int64_t timestampMs) {
    Impl& w = *impl_;
    if (w.failed || w.finished) return false;
    if (!pixels) return w.Fail("a frame was written without pixels");
    if (std::int64_t(strideBytes) < 4 * std::int64_t(w.options.width))
        return w.Fail("a frame's stride of " + std::to_string(strideBytes) +
                      " bytes is narrower than its " + std::to_string(w.options.width) + " pixels");
    if (timestampMs < 0)
        return w.Fail("a frame at " + std::to_string(timestampMs) +
                      " ms is before the recording's start");
    if (timestampMs <= w.lastTimestamp)
        return w.Fail("a frame at " + std::to_string(timestampMs) +
                      " ms does not follow the previous one at " + std::to_string(w.lastTimestamp) +
                      " ms");
    vpx_image_t& image = w.image;
    ConvertBgraToI420(pixels, strideBytes, w.options.width, w.options.height,
                      image.planes[VPX_PLANE_Y], image.stride[VPX_PLANE_Y],
                      image.planes[VPX_PLANE_U], image.stride[VPX_PLANE_U],
                      image.planes[VPX_PLANE_V], image.stride[VPX_PLANE_V]);
    const unsigned long duration = std::max(1, 1000 / w.options.framesPerSecond);
    if (vpx_codec_encode(&w.encoder, &image, timestampMs, duration, 0, VPX_DL_REALTIME) !=
        VPX_CODEC_OK)
        return w.Fail(w.VpxError("vpx_codec_encode"));
    w.lastTimestamp = timestampMs;
    return w.DrainPackets() >= 0;
}

bool WebmWriter::Finish() {
    Impl& w = *impl_;
    if (w.failed) return false;
    if (w.finished) return true;
    for (;;) {
        if (vpx_codec_encode(&w.encoder, nullptr, 0, 0, 0, VPX_DL_REALTIME) != VPX_CODEC_OK)
            return w.Fail(w.VpxError("vpx_codec_encode (flush)"));
        const int muxed = w.DrainPackets();
        if (muxed < 0) return false;
        if (muxed == 0) break;
    }
    if (w.framesWritten == 0) return w.Fail("no frames were written to " + w.path);
    if (av_write_trailer(w.format) < 0) return w.Fail("could not finalise " + w.path);
    avio_flush(w.io);
    const bool written = w.io->error >= 0;
    w.format->pb = nullptr;
    avformat_free_context(w.format);
    w.format = nullptr;
    w.stream = nullptr;
    av_freep(&w.io->buffer);
    avio_context_free(&w.io);
    const bool closed = ::close(w.fd) == 0;
    w.fd = -1;
    if (!written || !closed) return w.Fail("could not finalise " + w.path);
    w.finished = true;
    return true;
}

std::int32_t WebmWriter::FramesWritten() const { return impl_->framesWritten; }
bool WebmWriter::Failed() const { return impl_->failed; }
const std::string& WebmWriter::LastError() const { return impl_->lastError; }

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
