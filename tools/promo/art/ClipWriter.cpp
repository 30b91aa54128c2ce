/*
 * Converts RGBA pictures to YUV 4:2:0, encodes them as MPEG-4 video and writes them into an MP4
 * file. The constructor opens the encoder and writes the file's header, Add passes on one picture
 * at a time, and Finish drains the encoder and completes the file. Both send their frames through
 * Encode, which moves the finished packets to the file.
 */
#include "tools/promo/art/ClipWriter.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace PromoArt {
namespace {

/// 1 is the finest and 31 the coarsest.
constexpr int Quantizer = 2;

// FFmpeg reports failure by a negative number, which becomes an exception with its text here. Zero
// and positive results pass, such as the row count from sws_scale.
void Check(int result) {
    char text[AV_ERROR_MAX_STRING_SIZE];
    if (result < 0) throw std::runtime_error(av_make_error_string(text, sizeof text, result));
}

}  // namespace

void ClipWriter::Release::operator()(AVCodecContext* codec) const {
    avcodec_free_context(&codec);
}
void ClipWriter::Release::operator()(AVFormatContext* file) const {
    // Freeing the format context doesn't close its output, so that has to happen first, while the
    // pointer can still be read.
    avio_closep(&file->pb);
    avformat_free_context(file);
}
void ClipWriter::Release::operator()(AVFrame* frame) const {
    av_frame_free(&frame);
}
void ClipWriter::Release::operator()(AVPacket* packet) const {
    av_packet_free(&packet);
}
void ClipWriter::Release::operator()(SwsContext* converter) const {
    sws_freeContext(converter);
}

ClipWriter::ClipWriter(const std::filesystem::path& file, int width, int height)
    : _codec(avcodec_alloc_context3(avcodec_find_encoder(AV_CODEC_ID_MPEG4))),
      _frame(av_frame_alloc()),
      _packet(av_packet_alloc()),
      _converter(sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height, AV_PIX_FMT_YUV420P, SWS_BILINEAR,
                                nullptr, nullptr, nullptr)) {
    _frame->width = _codec->width = width;
    _frame->height = _codec->height = height;
    _frame->format = _codec->pix_fmt = AV_PIX_FMT_YUV420P;
    _frame->quality = _codec->global_quality = Quantizer * FF_QP2LAMBDA;
    _codec->time_base = {1, FramesPerSecond};
    _codec->gop_size = FramesPerSecond;
    // The first flag asks for constant quality instead of a bit rate. The second puts the codec's
    // headers beside the stream, where MP4 keeps them. Both must be set before the codec is
    // opened.
    _codec->flags |= AV_CODEC_FLAG_QSCALE | AV_CODEC_FLAG_GLOBAL_HEADER;
    Check(avcodec_open2(_codec.get(), nullptr, nullptr));
    Check(av_frame_get_buffer(_frame.get(), 0));

    AVFormatContext* output = nullptr;
    Check(avformat_alloc_output_context2(&output, nullptr, "mp4", nullptr));
    // Ownership is taken before the next check can throw, or the context would leak.
    _file.reset(output);
    // Copied after the codec is opened, because opening it produces the headers that the stream
    // needs.
    Check(avcodec_parameters_from_context(avformat_new_stream(output, nullptr)->codecpar, _codec.get()));
    output->streams[0]->time_base = _codec->time_base;
    Check(avio_open(&output->pb, file.c_str(), AVIO_FLAG_WRITE));
    Check(avformat_write_header(output, nullptr));
}

void ClipWriter::Add(const std::uint8_t* rgba) {
    // RGBA is packed into one plane, so the other three stay null. Its rows follow each other
    // without padding: 1920 pixels take 7680 bytes.
    const std::uint8_t* const planes[4]{rgba};
    const int strides[4]{_frame->width * 4};
    // The encoder may still refer to the previous picture's buffer, which must not be overwritten.
    Check(av_frame_make_writable(_frame.get()));
    Check(sws_scale(_converter.get(), planes, strides, 0, _frame->height, _frame->data, _frame->linesize));
    // Counted in frames of 1/24 second, so frame 48 appears at 2 seconds.
    _frame->pts = _frameCount++;
    Encode(_frame.get());
}

void ClipWriter::Finish() {
    // A null frame tells the encoder that no more will come, and it gives out the packets it still
    // holds. The trailer must come after them.
    Encode(nullptr);
    Check(av_write_trailer(_file.get()));
}

void ClipWriter::Encode(const AVFrame* frame) {
    Check(avcodec_send_frame(_codec.get(), frame));
    // One frame may yield no packet or several, so packets are taken until the encoder has none
    // ready.
    while (avcodec_receive_packet(_codec.get(), _packet.get()) == 0) {
        _packet->duration = 1;
        // Writing the header may change the stream's time base. If it became 1/12288, a duration
        // of 1/24 second would turn from 1 into 512.
        av_packet_rescale_ts(_packet.get(), _codec->time_base, _file->streams[0]->time_base);
        Check(av_interleaved_write_frame(_file.get(), _packet.get()));
    }
}

}  // namespace PromoArt
