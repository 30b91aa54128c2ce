/*
 * Declares a writer that owns its FFmpeg objects through smart pointers and is used in a fixed
 * order: construct, Add for each picture, then Finish once.
 */
#pragma once

#include <filesystem>

// Declared here so that users of this header don't need FFmpeg's own.
struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace PromoArt {

/// Encodes RGBA frames into a silent MP4 file. Failures throw `std::runtime_error`.
class ClipWriter {
public:
    static constexpr int FramesPerSecond = 24;

    ClipWriter(const std::filesystem::path& file, int width, int height);

    void Add(const std::uint8_t* rgba);
    // Has to be called explicitly, as destruction frees the objects but doesn't complete the file.
    void Finish();

private:
    struct Release {
        void operator()(AVCodecContext* codec) const;
        void operator()(AVFormatContext* file) const;
        void operator()(AVFrame* frame) const;
        void operator()(AVPacket* packet) const;
        void operator()(SwsContext* converter) const;
    };

    void Encode(const AVFrame* frame);

    std::unique_ptr<AVFormatContext, Release> _file;
    std::unique_ptr<AVCodecContext, Release> _codec;
    std::unique_ptr<AVFrame, Release> _frame;
    std::unique_ptr<AVPacket, Release> _packet;
    std::unique_ptr<SwsContext, Release> _converter;
    // The next picture's timestamp, in frames.
    int _frameCount = 0;
};

}  // namespace PromoArt
