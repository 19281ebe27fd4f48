#include "help_viewer/help_browser.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QTextDocument>

namespace tavrimo {
namespace {

// Shown for a picture that is not one of the file's: a null image would
// make Qt look for a file of that name.
QImage NoPicture()
{
    QImage none(1, 1, QImage::Format_ARGB32);
    none.fill(Qt::transparent);
    return none;
}

}  // namespace

HelpBrowser::HelpBrowser(const HelpPages& pages, QWidget* parent) : QTextBrowser(parent), pages_(pages)
{
    // Our pages never lead outside the help file.
    setOpenExternalLinks(false);
}

// Never the default loaders: they read local files, and so does the
// document when a resource comes back empty.
QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    if (type == QTextDocument::ImageResource) {
        if (std::optional<QByteArray> picture = pages_.PictureFor(name)) {
            QBuffer buffer(&*picture);
            buffer.open(QIODevice::ReadOnly);
            const QImage image = QImageReader(&buffer, "PNG").read();
            if (!image.isNull())
                return image;
        }
        return NoPicture();
    }
    if (type == QTextDocument::HtmlResource)
        return pages_.PageFor(name).value_or(pages_.PageOutside(name));
    return QStringLiteral("");
}

}  // namespace tavrimo
