/*
 * Opens a finished recording from scratch in each helper and hands back plain values that tests
 * can compare. Packet timing, seeking and pixel checks go through the FFmpeg libraries in-process,
 * while one helper runs an external program and parses its text output. No state is shared between
 * helpers, so they can be called in any order. A file that cannot be opened is reported through
 * the return value (an empty optional, -1 or false), not by an exception or a test assertion.
 */
#pragma once

// Reads recordings back with libavformat's demuxer, libavcodec's VP9 decoder and ffprobe, so the
// tests check the files a player would see, not the writer's own counters.

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace kavo::host::linux_client::testing {

struct DemuxedWebm {
    int videoStreams = 0;
    std::string codec;
    int width = 0;
    int height = 0;
    double durationSeconds = 0;
    std::vector<std::int64_t> ptsMs;     // every packet, in file order
    std::vector<std::int64_t> keyPtsMs;  // key-frame packets
};

// Walks the whole file packet by packet without decoding it. A file with no video stream still
// gives a result, with zero streams and empty lists.
inline std::optional<DemuxedWebm> DemuxWebm(const std::string& path) {
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0) return std::nullopt;
    DemuxedWebm result;
    avformat_find_stream_info(format, nullptr);
    int video = -1;
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        if (format->streams[i]->codecpar->codec_type != AVMEDIA_TYPE_VIDEO) continue;
        ++result.videoStreams;
        // The last video stream found is the one described; videoStreams tells a caller whether
        // there were others.
        video = int(i);
    }
    if (video >= 0) {
        const AVStream* stream = format->streams[video];
        result.codec = avcodec_get_name(stream->codecpar->codec_id);
        result.width = stream->codecpar->width;
        result.height = stream->codecpar->height;
    }
    // The container duration counts in units of 1/AV_TIME_BASE second, so 2500000 becomes 2.5. An
    // unknown duration is a negative marker value, which this test leaves as 0.
    if (format->duration > 0) result.durationSeconds = format->duration / double(AV_TIME_BASE);
    AVPacket* packet = av_packet_alloc();
    while (av_read_frame(format, packet) >= 0) {
        if (packet->stream_index == video) {
            const AVRational tb = format->streams[video]->time_base;
            // Stream ticks become milliseconds: with a time base of 1/30, pts 45 gives 1500.
            const std::int64_t ms = av_rescale_q(packet->pts, tb, AVRational{1, 1000});
            result.ptsMs.push_back(ms);
            if (packet->flags & AV_PKT_FLAG_KEY) result.keyPtsMs.push_back(ms);
        }
        // Each packet read holds a reference to its data, so it must be released before the next
        // read, for skipped streams too.
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    avformat_close_input(&format);
    return result;
}

// The presentation time in ms of the first packet after seeking to `targetMs`, or -1.
inline std::int64_t SeekLandsAt(const std::string& path, std::int64_t targetMs) {
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0) return -1;
    avformat_find_stream_info(format, nullptr);
    std::int64_t landed = -1;
    const AVRational tb = format->streams[0]->time_base;
    // The backward flag asks for a key frame at or before the target: with key frames at 0 and
    // 1000 ms, a target of 1500 should land at 1000.
    if (av_seek_frame(format, 0, av_rescale_q(targetMs, AVRational{1, 1000}, tb),
                      AVSEEK_FLAG_BACKWARD) >= 0) {
        AVPacket* packet = av_packet_alloc();
        if (av_read_frame(format, packet) >= 0)
            landed = av_rescale_q(packet->pts, tb, AVRational{1, 1000});
        av_packet_free(&packet);
    }
    avformat_close_input(&format);
    return landed;
}

struct DecodedPlanes {
    int width = 0;
    int height = 0;
    std::array<std::vector<std::uint8_t>, 3> planes;  // Y, U, V, tightly packed
    int At(int plane, int x, int y) const {
        // Coordinates are in the plane's own samples. In a 64-wide frame a chroma row holds 32, so
        // At(1, 3, 2) reads element 2 * 32 + 3 = 67.
        const int w = plane == 0 ? width : width / 2;
        return planes[std::size_t(plane)][std::size_t(y * w + x)];
    }
};

// The `index`-th decoded frame of the first stream.
inline std::optional<DecodedPlanes> DecodeFrame(const std::string& path, int index) {
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0) return std::nullopt;
    avformat_find_stream_info(format, nullptr);
    const AVCodec* codec = avcodec_find_decoder(format->streams[0]->codecpar->codec_id);
    AVCodecContext* decoder = codec ? avcodec_alloc_context3(codec) : nullptr;
    std::optional<DecodedPlanes> result;
    if (decoder && avcodec_parameters_to_context(decoder, format->streams[0]->codecpar) >= 0 &&
        avcodec_open2(decoder, codec, nullptr) >= 0) {
        AVPacket* packet = av_packet_alloc();
        AVFrame* frame = av_frame_alloc();
        int decoded = 0;
        // Takes every frame the decoder has ready, since one packet need not yield exactly one
        // frame. A negative return means it wants more input or is fully drained.
        const auto take = [&] {
            while (!result && avcodec_receive_frame(decoder, frame) >= 0) {
                // The index counts from zero in output order. Frames in another pixel format are
                // counted too, so if the requested one is not YUV420P the result stays empty.
                if (decoded++ == index && frame->format == AV_PIX_FMT_YUV420P) {
                    DecodedPlanes planes;
                    planes.width = frame->width;
                    planes.height = frame->height;
                    for (int p = 0; p < 3; ++p) {
                        const int w = p == 0 ? frame->width : frame->width / 2;
                        const int h = p == 0 ? frame->height : frame->height / 2;
                        // Rows are copied one at a time because linesize may exceed the visible
                        // width; the padding must not reach the packed planes.
                        for (int y = 0; y < h; ++y)
                            planes.planes[std::size_t(p)].insert(
                                planes.planes[std::size_t(p)].end(),
                                frame->data[p] + std::ptrdiff_t(y) * frame->linesize[p],
                                frame->data[p] + std::ptrdiff_t(y) * frame->linesize[p] + w);
                    }
                    result = std::move(planes);
                }
                av_frame_unref(frame);
            }
        };
        while (!result && av_read_frame(format, packet) >= 0) {
            avcodec_send_packet(decoder, packet);
            av_packet_unref(packet);
            take();
        }
        // A null packet starts draining, which releases frames the decoder still holds back at the
        // end of the file.
        avcodec_send_packet(decoder, nullptr);
        take();
        av_frame_free(&frame);
        av_packet_free(&packet);
    }
    // Accepts a null context, so this also covers the case where no decoder was found.
    avcodec_free_context(&decoder);
    avformat_close_input(&format);
    return result;
}

// Whether the file holds a Cues element (the seek index a finished file ends with).
inline bool HasCuesElement(const QString& path) {
    // Searches the raw bytes for the element's ID and does not parse the container structure.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    return file.readAll().contains(QByteArray::fromHex("1C53BB6B"));
}

// What ffprobe, a separate program, reads from the file.
struct ProbedWebm {
    QString codec;
    int width = 0;
    int height = 0;
    int frames = 0;
    double durationSeconds = 0;
    int streams = 0;
};

inline std::optional<ProbedWebm> FfprobeWebm(const QString& path) {
    QProcess probe;
    probe.start(QStringLiteral("/usr/bin/ffprobe"),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
                 QStringLiteral("-show_entries"),
                 QStringLiteral("stream=codec_name,width,height,nb_read_frames:format=duration,"
                                "nb_streams"),
                 QStringLiteral("-of"), QStringLiteral("default=noprint_wrappers=1"), path});
    // Also fails when the program cannot be started. The process object kills a child that is
    // still running when it goes out of scope.
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0) return std::nullopt;
    ProbedWebm result;
    const QStringList lines = QString::fromUtf8(probe.readAllStandardOutput()).split('\n');
    for (const QString& line : lines) {
        // Each output line has the form key=value, such as width=64. Unlisted keys and the blank
        // last line match nothing, and a value that is not a number converts to 0.
        const QString key = line.section('=', 0, 0);
        const QString value = line.section('=', 1);
        if (key == QLatin1String("codec_name")) result.codec = value;
        if (key == QLatin1String("width")) result.width = value.toInt();
        if (key == QLatin1String("height")) result.height = value.toInt();
        if (key == QLatin1String("nb_read_frames")) result.frames = value.toInt();
        if (key == QLatin1String("duration")) result.durationSeconds = value.toDouble();
        if (key == QLatin1String("nb_streams")) result.streams = value.toInt();
    }
    return result;
}

}  // namespace kavo::host::linux_client::testing
