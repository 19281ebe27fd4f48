/*
 * Writes the frame list as an animated WebP or GIF, with the file's ending choosing the format.
 * The preview's timeline decides which frames show and for how long, and those frames are drawn,
 * encoded and saved through QSaveFile. Each failure returns its reason in error with no file
 * written, and the counts tell how many frames the picture holds.
 */
#include "export/animation_export.h"

#include <QSaveFile>
#include <stdexcept>

#include "export/animation_timeline.h"
#include "export/gif_encoder.h"
#include "export/webp_encoder.h"

namespace tavrimo {

std::optional<PictureFormat> PictureFormatOf(const QString& file)
{
    if (file.endsWith(QStringLiteral(".webp"), Qt::CaseInsensitive))
        return PictureFormat::WebP;
    if (file.endsWith(QStringLiteral(".gif"), Qt::CaseInsensitive))
        return PictureFormat::Gif;
    return std::nullopt;
}

ExportResult ExportAnimation(const FrameList& frames, const ExportOptions& options, const QString& file)
{
    ExportResult result;
    const std::optional<PictureFormat> format = PictureFormatOf(file);
    if (!format) {
        result.error = QStringLiteral("the name must end in .webp or .gif.");
        return result;
    }
    const std::vector<TimedFrame> timeline = AnimationTimeline(frames, options.gamePace);
    if (timeline.empty()) {
        result.error = QStringLiteral("there are no frames to export.");
        return result;
    }
    QByteArray bytes;
    try {
        const std::vector<PictureFrame> pictures = DrawAnimation(frames, timeline, options.style);
        if (*format == PictureFormat::WebP) {
            EncodedWebP webp = EncodeWebP(pictures);
            bytes = std::move(webp.bytes);
            result.pictureFrames = webp.frameCount;
        } else {
            GifPicture gif = EncodeGif(pictures);
            bytes = std::move(gif.bytes);
            result.mergedFrames = gif.mergedFrames;
            // GIF frames merged into the next are taken from the drawn pictures: 12 pictures with
            // 2 merged hold 10 frames.
            result.pictureFrames = static_cast<int>(pictures.size()) - gif.mergedFrames;
        }
    } catch (const std::exception& e) {
        // A drawing or encoding exception becomes the error text, ended with a full stop to close
        // the caller's sentence.
        result.error = QString::fromUtf8(e.what()) + QLatin1Char('.');
        return result;
    }
    // QSaveFile removes its temporary file when it is not committed.
    QSaveFile picture(file);
    // commit runs only after every byte is written. A short write or a failed open leaves the old
    // file in place.
    if (!picture.open(QIODevice::WriteOnly) || picture.write(bytes) != bytes.size() || !picture.commit())
        result.error = picture.errorString() + QLatin1Char('.');
    return result;
}

}  // namespace tavrimo
