// Tavrimo: an editor for animated, coloured player names in Return To
// Castle Wolfenstein.

#include <QApplication>

#include "app/module1.h"
#include "base/application.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(tavrimo::kApplicationTitle));
    QApplication::setApplicationDisplayName(QString::fromLatin1(tavrimo::kApplicationTitle));
    QApplication::setApplicationVersion(QStringLiteral(TAVRIMO_VERSION));
    QApplication::setOrganizationName(QString::fromLatin1(tavrimo::kApplicationTitle));
    const auto program = tavrimo::Module1::Main();
    return application.exec();
}
