#pragma once
// A QTextBrowser that reads its pages from the help file, so links,
// Back and Forward work as in any QTextBrowser.

#include <QTextBrowser>

#include "help_viewer/help_pages.h"

namespace tavrimo {

class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpBrowser(const HelpPages& pages, QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& name) override;

private:
    const HelpPages& pages_;
};

}  // namespace tavrimo
