#pragma once
// Help files for the tests: pictures as the help file holds them, and files
// written to disk.

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <QtTest>

namespace tavrimo::test {

inline void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A PNG file of one colour.
inline QByteArray Png(int width = 3, int height = 2, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(width, height, format);
    image.fill(format == QImage::Format_Mono ? 0 : qRgb(255, 0, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A picture block as the help file holds it: Base64 in lines of 76.
inline QString PictureBlock(const QString& name, const QByteArray& bytes)
{
    QString block = QStringLiteral("@picture ") + name + u'\n';
    const QByteArray base64 = bytes.toBase64();
    for (qsizetype at = 0; at < base64.size(); at += 76)
        block += QString::fromLatin1(base64.mid(at, 76)) + u'\n';
    return block + QStringLiteral("@end\n");
}

inline int PictureBlockLines(const QByteArray& bytes) { return 2 + int((bytes.toBase64().size() + 75) / 76); }

}  // namespace tavrimo::test
