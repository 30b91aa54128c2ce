#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Engine {

/// The pictures of one video file, in order. The video module implements it and knows nothing else of the engine.
class IVideoDecoder {
public:
    virtual ~IVideoDecoder() = default;

    /// Decodes the next picture and gives the second at which it ends; none after the last or at a damaged one.
    virtual std::optional<double> NextFrame() = 0;
    /// Whether the pictures ended because the file is damaged.
    virtual bool IsDamaged() const = 0;
    /// Writes the current picture, stretched to that size, as tightly packed RGBA rows.
    virtual void CopyFrame(std::uint8_t* pixels, int width, int height) = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
};

/// The module's one entry point. The caller owns the decoder; null comes with a reason.
using OpenVideoFunction = IVideoDecoder*(const std::string& path, std::string& error);
inline constexpr const char* OpenVideoSymbol = "TarnwickOpenVideo";

}  // namespace Engine
