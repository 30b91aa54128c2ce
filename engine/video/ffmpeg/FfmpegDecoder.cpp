/*
 * Decodes the video stream of an MP4 file with FFmpeg and hands out its pictures as RGBA. Packets
 * are read from the file and fed to the codec until it yields a picture, which is kept until the
 * next one succeeds; conversion to RGBA happens only when a copy is asked for. Open has to succeed
 * before the other methods are used, which the exported function at the end ensures by giving out
 * only opened decoders.
 */
#include <cmath>
#include <cstring>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "engine/video/IVideoDecoder.h"

namespace {

// Bounds the product of width and height, not either side.
constexpr std::int64_t MostPixels = 4096 * 4096;
constexpr double ShortestFrameSeconds = 1.0 / 240;
constexpr double LongestFrameSeconds = 10;

// FFmpeg's free functions take the address of a pointer so as to null it; here they get that of
// the parameter, a local copy.
template <auto Free>
struct Release {
    void operator()(auto* object) const { Free(&object); }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, Release<Free>>;

class FfmpegDecoder final : public Engine::IVideoDecoder {
public:
    ~FfmpegDecoder() override { sws_freeContext(_scaler); }

    /// Negative for one of the library's errors.
    int Open(const std::string& path) {
        // Videos come from the network. Other containers can name further files and addresses to read.
        AVDictionary* options = nullptr;
        av_dict_set(&options, "protocol_whitelist", "file", 0);
        AVFormatContext* file = nullptr;
        // The prefix keeps a path with a colon in it from being read as another protocol.
        int result = avformat_open_input(&file, ("file:" + path).c_str(), av_find_input_format("mp4"), &options);
        av_dict_free(&options);
        // Taken over before the result is checked; after a failure the library has left it null.
        _file.reset(file);
        if (result < 0) return result;

        const AVCodec* codec = nullptr;
        result = av_find_best_stream(file, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
        if (result < 0) return result;
        _stream = file->streams[result];
        _codec.reset(avcodec_alloc_context3(codec));
        result = avcodec_parameters_to_context(_codec.get(), _stream->codecpar);
        // Set before the codec is opened, so that it holds from the first picture on.
        _codec->max_pixels = MostPixels;
        return result < 0 ? result : avcodec_open2(_codec.get(), codec, nullptr);
    }

    std::optional<double> NextFrame() override {
        int result = avcodec_receive_frame(_codec.get(), _incoming.get());
        // EAGAIN means that the codec needs more input. One packet may not be enough, or may
        // belong to another stream, hence the loop.
        while (result == AVERROR(EAGAIN)) {
            result = Feed();
            if (result < 0) break;
            result = avcodec_receive_frame(_codec.get(), _incoming.get());
        }
        if (result < 0) {
            // The end of the file shows as AVERROR_EOF once the codec has been drained; other
            // errors count as damage.
            _isDamaged = result != AVERROR_EOF;
            return std::nullopt;
        }
        // Swapped only on success, so the last good picture can still be copied after the end.
        _frame.swap(_incoming);
        const double seconds = static_cast<double>(_frame->pkt_duration) * av_q2d(_stream->time_base);
        // The end times add up. A duration of 512 in a time base of 1/12800 adds 0.04 seconds; one
        // of 0 adds 1/240, so that time still moves on.
        return _end += std::fmin(std::fmax(seconds, ShortestFrameSeconds), LongestFrameSeconds);
    }

    bool IsDamaged() const override { return _isDamaged; }
    int Width() const override { return _frame->width; }
    int Height() const override { return _frame->height; }

    void CopyFrame(std::uint8_t* pixels, int width, int height) override {
        // Reuses the scaler while sizes and format stay the same, and otherwise frees it and
        // returns a new one, so the result has to be stored.
        _scaler = sws_getCachedContext(_scaler, Width(), Height(), static_cast<AVPixelFormat>(_frame->format), width,
                                       height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!_scaler) return;
        // The scaler needs padded rows, so it does not write to the caller's directly.
        if (_rgba->width != width || _rgba->height != height) av_frame_unref(_rgba.get());
        // Allocates the picture's buffer when it has none, as after the unref above.
        if (sws_scale_frame(_scaler, _rgba.get(), _frame.get()) < 0) return;
        const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
        for (std::ptrdiff_t y = 0; y < height; ++y) {
            // The source advances by its padded row length, the target by exactly four bytes a
            // pixel.
            std::memcpy(pixels + y * rowBytes, _rgba->data[0] + y * _rgba->linesize[0], rowBytes);
        }
    }

private:
    int Feed() {
        int result = av_read_frame(_file.get(), _packet.get());
        // A null packet starts the draining: the codec gives out the pictures that it still holds
        // back.
        if (result == AVERROR_EOF) return avcodec_send_packet(_codec.get(), nullptr);
        if (result < 0) return result;
        if (_packet->stream_index == _stream->index) result = avcodec_send_packet(_codec.get(), _packet.get());
        av_packet_unref(_packet.get());
        return result;
    }

    Owned<AVFormatContext, avformat_close_input> _file;
    Owned<AVCodecContext, avcodec_free_context> _codec;
    Owned<AVPacket, av_packet_free> _packet{av_packet_alloc()};
    Owned<AVFrame, av_frame_free> _incoming{av_frame_alloc()};
    Owned<AVFrame, av_frame_free> _frame{av_frame_alloc()};
    Owned<AVFrame, av_frame_free> _rgba{av_frame_alloc()};
    // Belongs to the opened file and is valid only as long as that is.
    const AVStream* _stream = nullptr;
    SwsContext* _scaler = nullptr;
    double _end = 0;
    bool _isDamaged = false;
};

}  // namespace

// C linkage keeps the name unmangled, so that dlsym finds it under OpenVideoSymbol.
extern "C" Engine::IVideoDecoder* TarnwickOpenVideo(const std::string& path, std::string& error) {
    av_log_set_level(AV_LOG_QUIET);
    auto decoder = std::make_unique<FfmpegDecoder>();
    const int result = decoder->Open(path);
    if (result >= 0) return decoder.release();
    char text[AV_ERROR_MAX_STRING_SIZE];
    error = av_make_error_string(text, sizeof text, result);
    return nullptr;
}
