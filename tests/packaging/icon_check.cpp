// icon_check <file> <pixels> [<file> <pixels>...]: decodes each picture and
// checks that it is a square of the size its icon folder promises and that
// something is drawn in it. Says what is wrong with each; exit status 1 then.

#include <QImage>
#include <QImageReader>
#include <QString>
#include <cstdio>

namespace {

QString Problem(const QString& file, int pixels)
{
    QImageReader reader(file);
    const QImage image = reader.read();
    if (image.isNull())
        return QStringLiteral("does not load: %1").arg(reader.errorString());
    if (image.size() != QSize(pixels, pixels))
        return QStringLiteral("is %1 x %2 pixels, not %3 x %3").arg(image.width()).arg(image.height()).arg(pixels);
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) != 0)
                return {};
    return QStringLiteral("is empty: every pixel is transparent");
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 3 || argc % 2 == 0) {
        std::fprintf(stderr, "usage: icon_check <file> <pixels> [<file> <pixels>...]\n");
        return 2;
    }
    int status = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const QString file = QString::fromLocal8Bit(argv[i]);
        const QString problem = Problem(file, QString::fromLatin1(argv[i + 1]).toInt());
        if (!problem.isEmpty()) {
            std::fprintf(stderr, "%s %s\n", argv[i], qPrintable(problem));
            status = 1;
        }
    }
    return status;
}
