#pragma once
// An animated picture read back with its own library's decoder (libwebp's
// demux API, giflib's DGifSlurp): what a viewer would show.

#include <QColor>
#include <QImage>
#include <QSet>
#include <QString>
#include <vector>

namespace tavrimo::test {

struct DecodedAnimation {
    QString error;  // empty when the file was read
    QSize size;
    int loopCount = -1;  // 0: forever
    std::vector<int> durationsMs;
    std::vector<QImage> frames;  // the whole canvas after each frame
};

DecodedAnimation DecodeWebP(const QString& file);
DecodedAnimation DecodeGif(const QString& file);
// By the name's ending.
DecodedAnimation DecodeAnimation(const QString& file);

// Every colour a picture holds.
QSet<QRgb> ColoursOf(const QImage& image);

}  // namespace tavrimo::test
