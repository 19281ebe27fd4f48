#include "help_viewer/help_browser.h"

#include <QImage>
#include <QTextDocument>

namespace tavrimo {

HelpBrowser::HelpBrowser(const HelpPages& pages, QWidget* parent) : QTextBrowser(parent), pages_(pages)
{
    // Our pages never lead outside the help file.
    setOpenExternalLinks(false);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    if (std::optional<QString> page = pages_.PageFor(name))
        return *page;
    if (type == QTextDocument::ImageResource) {
        if (std::optional<QByteArray> picture = pages_.PictureFor(name))
            return QImage::fromData(*picture, "PNG");
    }
    return QTextBrowser::loadResource(type, name);
}

}  // namespace tavrimo
