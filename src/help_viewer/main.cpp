// tavrimo-help: the help viewer the editor starts for Help > Contents and
// Help > Search For Help On...; it runs on its own and outlives the editor.

#include <QApplication>
#include <cstdio>

#include "base/box_font.h"
#include "help_protocol/viewer_arguments.h"

#include "help_viewer/help_file_loader.h"
#include "help_viewer/help_window.h"
#include "help_viewer/open_help_viewer.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tavrimo-help"));
    QApplication::setApplicationDisplayName(QString::fromUtf8(tavrimo::kHelpViewerTitle));
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication::setFont(tavrimo::BoxFont());

    // --help prints the usage and opens no window.
    const QString usage = tavrimo::ParseViewerArguments(QApplication::arguments()).usage;
    if (!usage.isEmpty()) {
        std::fputs(usage.toLocal8Bit().constData(), stdout);
        return 0;
    }
    const auto window = tavrimo::OpenHelpViewer(QApplication::arguments(),
                                                tavrimo::HelpSearchDirectories(QApplication::applicationDirPath()));
    if (!window)
        return 1;
    window->show();
    return QApplication::exec();
}
