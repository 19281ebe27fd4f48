/*
 * Reads an exported WebP or GIF back into plain images, so tests can check what a viewer would
 * show. DecodeAnimation picks the decoder by the file's ending. Each decoder fills one
 * DecodedAnimation with the canvas size, the loop count, each frame's time in milliseconds and one
 * full-canvas image per frame. ColoursOf turns a picture into the set of its RGB32 colours.
 * Failures do not throw: they set error and return what was gathered so far, so callers check
 * error first.
 */
#include "decoded_animation.h"

#include <gif_lib.h>
#include <webp/demux.h>

#include <QFile>
#include <cstring>

namespace tavrimo::test {

DecodedAnimation DecodeWebP(const QString& file)
{
    DecodedAnimation decoded;
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly)) {
        decoded.error = input.errorString();
        return decoded;
    }
    const QByteArray bytes = input.readAll();
    // WebPData only points into bytes, so bytes must outlive the decoder, which is deleted at the
    // end of this function.
    const WebPData data{reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size())};
    WebPAnimDecoderOptions options;
    WebPAnimDecoderOptionsInit(&options);
    // RGBA output matches the QImage::Format_RGBA8888 buffer wrapped below, four bytes a pixel.
    options.color_mode = MODE_RGBA;
    WebPAnimDecoder* decoder = WebPAnimDecoderNew(&data, &options);
    if (!decoder) {
        decoded.error = QStringLiteral("not a WebP animation");
        return decoded;
    }
    WebPAnimInfo info;
    WebPAnimDecoderGetInfo(decoder, &info);
    decoded.size = QSize(static_cast<int>(info.canvas_width), static_cast<int>(info.canvas_height));
    decoded.loopCount = static_cast<int>(info.loop_count);
    // The decoder reports each frame's end time, counted from the start. The differences are the
    // durations: ends 100, 110, 170 and 210 give 100, 10, 60 and 40.
    int previous = 0;
    while (WebPAnimDecoderHasMoreFrames(decoder)) {
        uint8_t* pixels = nullptr;
        int timestamp = 0;
        if (!WebPAnimDecoderGetNext(decoder, &pixels, &timestamp)) {
            decoded.error = QStringLiteral("a frame does not decode");
            break;
        }
        decoded.durationsMs.push_back(timestamp - previous);
        previous = timestamp;
        // The pixel buffer belongs to the decoder and is reused by the next call, so copy() keeps
        // this frame in memory the image owns.
        decoded.frames.push_back(
            QImage(pixels, decoded.size.width(), decoded.size.height(), QImage::Format_RGBA8888).copy());
    }
    WebPAnimDecoderDelete(decoder);
    return decoded;
}

DecodedAnimation DecodeGif(const QString& file)
{
    DecodedAnimation decoded;
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly)) {
        decoded.error = input.errorString();
        return decoded;
    }
    QByteArray bytes = input.readAll();
    // The reader holds its own copy of the bytes and a read position, and reaches the callback
    // through UserData. The lambda captures nothing, so it converts to giflib's plain function
    // pointer.
    struct Reader {
        QByteArray bytes;
        qsizetype at = 0;
    } reader{bytes};
    int error = 0;
    GifFileType* gif = DGifOpen(
        &reader,
        [](GifFileType* gif, GifByteType* into, int length) {
            auto* from = static_cast<Reader*>(gif->UserData);
            // Hands out no more than is left. With 100 bytes left and 256 asked for, n is 100, and
            // at the end it is 0.
            const int n = static_cast<int>(std::min<qsizetype>(length, from->bytes.size() - from->at));
            std::memcpy(into, from->bytes.constData() + from->at, static_cast<size_t>(n));
            from->at += n;
            return n;
        },
        &error);
    // DGifSlurp reads every frame into SavedImages at once. When the open itself fails there is no
    // gif, so the open's error code is reported instead.
    if (!gif || DGifSlurp(gif) != GIF_OK) {
        decoded.error = QString::fromUtf8(GifErrorString(gif ? gif->Error : error));
        if (gif)
            DGifCloseFile(gif, &error);
        return decoded;
    }
    decoded.size = QSize(gif->SWidth, gif->SHeight);
    // One canvas is kept across all frames. Each frame paints only its own rectangle over what
    // came before, giving the whole canvas after each frame.
    QImage canvas(decoded.size, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        // The loop count: the NETSCAPE2.0 block and its sub-block 1.
        for (int b = 0; b + 1 < image.ExtensionBlockCount; ++b) {
            const ExtensionBlock& block = image.ExtensionBlocks[b];
            const ExtensionBlock& next = image.ExtensionBlocks[b + 1];
            if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11
                && std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0 && next.ByteCount == 3 && next.Bytes[0] == 1)
                decoded.loopCount = next.Bytes[1] | (next.Bytes[2] << 8);
        }
        GraphicsControlBlock control;
        // GIF delays are in hundredths of a second, so 7 becomes 70 ms. A frame with no graphics
        // control block is marked -1.
        decoded.durationsMs.push_back(DGifSavedExtensionToGCB(gif, i, &control) == GIF_OK ? control.DelayTime * 10
                                                                                          : -1);
        // A frame's own colour map takes precedence over the global one.
        const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        const GifImageDesc& desc = image.ImageDesc;
        for (int y = 0; y < desc.Height; ++y)
            for (int x = 0; x < desc.Width; ++x) {
                // RasterBits holds one colour index per pixel, row by row, desc.Width to a row.
                const GifColorType c = map->Colors[image.RasterBits[y * desc.Width + x]];
                canvas.setPixel(desc.Left + x, desc.Top + y, qRgb(c.Red, c.Green, c.Blue));
            }
        // A snapshot, since the canvas keeps changing with later frames.
        decoded.frames.push_back(canvas.copy());
    }
    DGifCloseFile(gif, &error);
    return decoded;
}

DecodedAnimation DecodeAnimation(const QString& file)
{
    // The check ignores case. Every other name, .webp or not, goes to the WebP decoder.
    return file.endsWith(QStringLiteral(".gif"), Qt::CaseInsensitive) ? DecodeGif(file) : DecodeWebP(file);
}

QSet<QRgb> ColoursOf(const QImage& image)
{
    // Converting first makes RGBA8888 WebP frames and RGB32 GIF frames yield the same opaque QRgb
    // values for the same colour.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            colours.insert(rgb.pixel(x, y));
    return colours;
}

}  // namespace tavrimo::test
