#include "export/frame_pictures.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <map>
#include <optional>

#include "colour/cp1252.h"
#include "colour/game_drawing.h"
#include "colour/name_document.h"

namespace tavrimo {
namespace {

std::optional<ColouredText> ShownName(const AnimationFrame& frame, bool gameColours)
{
    if (gameColours)
        return GameShownName(frame.nameRtf);
    return ReadNameDocument(frame.nameRtf).text;
}

QColor DrawnColour(ColourValue colour)
{
    if (colour == kAutomaticColour)
        return Qt::black;
    return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

struct Run {
    QString text;
    QColor colour;
    int advance = 0;
};

// Characters of one colour together, so each run is laid out as a word is.
std::vector<Run> ColourRuns(const ColouredText& name)
{
    std::vector<Run> runs;
    for (const ColouredChar& c : name) {
        const QColor colour = DrawnColour(c.colour);
        if (runs.empty() || runs.back().colour != colour)
            runs.push_back({QString(), colour});
        const char32_t unicode = cp1252::ToUnicode(static_cast<unsigned char>(c.byte));
        runs.back().text += QString::fromUcs4(&unicode, 1);
    }
    return runs;
}

// Each run's letters drawn once, on a clear ground with room for what
// overhangs its advance, and laid onto every frame that shows them: an
// animation repeats the same letters in the same colours, and laying out
// text costs far more than copying pixels. Without smoothing a pixel is the
// letter's colour or clear, so the frame is as if drawn directly.
class RunPictures {
public:
    RunPictures(const QFont& font, int height, int baseline)
        : font_(font), height_(height), baseline_(baseline), overhang_(QFontMetrics(font).height())
    {}
    void draw(QPainter& frame, int x, const Run& run)
    {
        auto [place, isNew] = pictures_.try_emplace({run.text, run.colour.rgb()});
        if (isNew) {
            place->second = QImage(run.advance + 2 * overhang_, height_, QImage::Format_ARGB32_Premultiplied);
            place->second.fill(Qt::transparent);
            QPainter painter(&place->second);
            painter.setFont(font_);
            painter.setPen(run.colour);
            painter.drawText(overhang_, baseline_, run.text);
        }
        frame.drawImage(x - overhang_, 0, place->second);
    }

private:
    QFont font_;
    int height_;
    int baseline_;
    int overhang_;
    std::map<std::pair<QString, QRgb>, QImage> pictures_;
};

// Pixels rather than points: a picture has no screen to take its size from.
QFont PictureFont(QFont font)
{
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : qRound(font.pointSizeF() * 96.0 / 72.0);
    font.setPixelSize(std::max(1, pixels));
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

}  // namespace

std::vector<PictureFrame> DrawAnimation(const FrameList& frames, const std::vector<TimedFrame>& timeline,
                                        const PictureStyle& style)
{
    const QFont font = PictureFont(style.font);
    const QFontMetrics metrics(font);
    std::vector<std::optional<std::vector<Run>>> names;
    int widest = 0;
    for (const TimedFrame& step : timeline) {
        std::optional<ColouredText> shown = ShownName(frames.frame(step.frameNumber), style.gameColours);
        if (shown) {
            names.push_back(ColourRuns(*shown));
            int width = 0;
            for (Run& run : *names.back()) {
                run.advance = metrics.horizontalAdvance(run.text);
                width += run.advance;
            }
            widest = std::max(widest, width);
        } else {
            names.push_back(std::nullopt);
        }
    }
    const int margin = 3;
    const QSize size(std::max(widest, 8) + 2 * margin, metrics.height() + 2 * margin);

    RunPictures runs(font, size.height(), margin + metrics.ascent());
    std::vector<PictureFrame> pictures;
    pictures.reserve(timeline.size());
    QImage previous(size * style.scale, QImage::Format_RGB32);
    previous.fill(style.ground);
    for (std::size_t i = 0; i < timeline.size(); ++i) {
        if (names[i]) {
            QImage image(size, QImage::Format_RGB32);
            image.fill(style.ground);
            QPainter painter(&image);
            int x = margin;
            for (const Run& run : *names[i]) {
                runs.draw(painter, x, run);
                x += run.advance;
            }
            painter.end();
            // Each pixel doubled: the same letters whatever sizes the font
            // has (a bitmap font has few), and no colour the name lacks.
            previous = style.scale == 1
                ? image
                : image.scaled(size * style.scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        }
        pictures.push_back({previous, timeline[i].durationMs});
    }
    return pictures;
}

}  // namespace tavrimo
