// The fair baseline of the process figures: a minimal Qt Widgets window that
// pays for what any window with text pays (fonts, a menu bar), with a menu
// bar, a label and a line edit, and nothing else.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QVBoxLayout>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Fair"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"), &window, &QWidget::close);
    auto* area = new QWidget;
    auto* layout = new QVBoxLayout(area);
    layout->addWidget(new QLabel(QStringLiteral("Name")));
    layout->addWidget(new QLineEdit(QStringLiteral("F3")));
    layout->addStretch();
    window.setCentralWidget(area);
    window.resize(433, 433);
    window.show();
    return application.exec();
}
