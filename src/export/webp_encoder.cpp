/*
 * Encodes pictures as an animated WebP with libwebp's animation encoder. Each picture is added at
 * the timestamp where it starts, summed from the durations before it. A final call with no picture
 * marks where the last one ends, and then the encoder assembles the file. The number of frames is
 * read back from the assembled bytes with the mux API, because the encoder may fold frames
 * together.
 */
#include "export/webp_encoder.h"

#include <webp/encode.h>
#include <webp/mux.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

namespace tavrimo {
namespace {

struct EncoderDeleter {
    void operator()(WebPAnimEncoder* encoder) const { WebPAnimEncoderDelete(encoder); }
};

// Without an encoder, the message names only the step.
std::runtime_error Refused(WebPAnimEncoder* encoder, const char* step)
{
    const char* why = encoder ? WebPAnimEncoderGetError(encoder) : nullptr;
    return std::runtime_error(std::string("the WebP encoder failed ") + step
                              + (why && *why ? std::string(": ") + why : std::string()));
}

}  // namespace

EncodedWebP EncodeWebP(const std::vector<PictureFrame>& frames)
{
    if (frames.empty())
        throw std::runtime_error("there is no frame to write");
    const QSize size = frames.front().image.size();
    WebPAnimEncoderOptions options;
    if (!WebPAnimEncoderOptionsInit(&options))
        throw Refused(nullptr, "to start");
    options.anim_params.loop_count = 0;  // forever
    // The canvas takes the size of the first picture.
    std::unique_ptr<WebPAnimEncoder, EncoderDeleter> encoder(WebPAnimEncoderNew(size.width(), size.height(), &options));
    if (!encoder)
        throw Refused(nullptr, "to start");

    WebPConfig config;
    if (!WebPConfigInit(&config))
        throw Refused(nullptr, "to start");
    config.lossless = 1;
    // Flat colours compress well at the least effort; more effort costs
    // twice the time and more for a few bytes.
    config.method = 0;
    config.quality = 0;

    int timestamp = 0;
    for (const PictureFrame& frame : frames) {
        // Converts to RGBA byte order, which is the layout WebPPictureImportRGBA reads.
        const QImage rgba = frame.image.convertToFormat(QImage::Format_RGBA8888);
        WebPPicture picture;
        if (!WebPPictureInit(&picture))
            throw Refused(nullptr, "to start");
        picture.use_argb = 1;
        picture.width = rgba.width();
        picture.height = rgba.height();
        // The picture is freed whether import or adding failed, before anything is thrown.
        const bool added = WebPPictureImportRGBA(&picture, rgba.constBits(), static_cast<int>(rgba.bytesPerLine()))
            && WebPAnimEncoderAdd(encoder.get(), &picture, timestamp, &config);
        WebPPictureFree(&picture);
        if (!added)
            throw Refused(encoder.get(), "on a frame");
        // Clamping to at least 1 ms keeps the timestamps rising. Example: durations 0 and 100
        // start at 0 and 1 and end at 101.
        timestamp += std::clamp(frame.durationMs, 1, kLongestWebPFrameMs);
    }
    // The end of the last frame.
    if (!WebPAnimEncoderAdd(encoder.get(), nullptr, timestamp, nullptr))
        throw Refused(encoder.get(), "at the end");
    WebPData data;
    WebPDataInit(&data);
    if (!WebPAnimEncoderAssemble(encoder.get(), &data))
        throw Refused(encoder.get(), "to assemble the picture");
    EncodedWebP encoded;
    encoded.bytes = QByteArray(reinterpret_cast<const char*>(data.bytes), static_cast<qsizetype>(data.size));
    // With copy 0, the mux reads `data` in place, so it is deleted before `data` is cleared.
    WebPMux* mux = WebPMuxCreate(&data, 0);
    // If the chunks cannot be counted, the number of frames given is used instead.
    if (!mux || WebPMuxNumChunks(mux, WEBP_CHUNK_ANMF, &encoded.frameCount) != WEBP_MUX_OK)
        encoded.frameCount = static_cast<int>(frames.size());
    WebPMuxDelete(mux);
    WebPDataClear(&data);
    return encoded;
}

}  // namespace tavrimo
