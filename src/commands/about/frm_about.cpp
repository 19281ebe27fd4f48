#include "commands/about/frm_about.h"

#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <exception>

#include "base/twips.h"
#include "commands/about/application_info.h"
#include "commands/about/logo_picture.h"
#include "commands/about/sys_info_path.h"

namespace tavrimo {
namespace {

void SetTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}  // namespace

frmAbout::frmAbout(QWidget* owner)
    : QDialog(owner),
      ownedRegistry_(CreatePlatformRegistry()),
      ownedLauncher_(std::make_unique<DetachedProcessLauncher>()),
      registry_(*ownedRegistry_),
      launcher_(*ownedLauncher_)
{
    BuildControls();
    Form_Load();
}

frmAbout::frmAbout(QWidget* owner, Registry& registry, ProcessLauncher& launcher)
    : QDialog(owner), registry_(registry), launcher_(launcher)
{
    BuildControls();
    Form_Load();
}

frmAbout::~frmAbout() = default;

void frmAbout::BuildControls()
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Tavrimo"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setSizeGripEnabled(false);
    setFixedSize(TwipsToPixels(6600, this), TwipsToPixels(2490, this));

    const QColor black(0, 0, 0);

    picIcon = MakeLabel(this, "picIcon", {});
    picIcon->setGeometry(TwipsRect(240, 120, 1860, 1185, this));
    picIcon->setPixmap(LoadLogoPicture());
    picIcon->setFocusPolicy(Qt::StrongFocus);

    lblTitle = MakeLabel(this, "lblTitle", {});
    lblTitle->setGeometry(TwipsRect(2160, 120, 4095, 480, this));
    SetTextColour(lblTitle, black);

    lblVersion = MakeLabel(this, "lblVersion", {});
    lblVersion->setGeometry(TwipsRect(1050, 300, 4095, 225, this));

    lblDescription = MakeLabel(
        this, "lblDescription",
        QStringLiteral(
            "Tavrimo allows you to create scripts for animating your name in Return To Castle Wolfenstein."));
    lblDescription->setGeometry(TwipsRect(2160, 645, 4095, 570, this));
    lblDescription->setWordWrap(true);
    SetTextColour(lblDescription, black);

    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::NoFrame);
    Line1->setGeometry(TwipsToPixels(225, this), TwipsToPixels(1350, this),
                       TwipsToPixels(6360, this) - TwipsToPixels(225, this), 1);
    QPalette linePalette = Line1->palette();
    linePalette.setColor(QPalette::Window, QColor(128, 128, 128));
    Line1->setPalette(linePalette);
    Line1->setAutoFillBackground(true);

    lblDisclaimer = MakeLabel(this, "lblDisclaimer", QStringLiteral("Coding: Tavrimo Devs. Graphics: Tavrimo Art."));
    lblDisclaimer->setGeometry(TwipsRect(255, 1680, 4470, 465, this));
    lblDisclaimer->setWordWrap(true);
    SetTextColour(lblDisclaimer, black);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(TwipsRect(4920, 1545, 1467, 345, this));
    cmdOK->setDefault(true);

    cmdSysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    cmdSysInfo->setGeometry(TwipsRect(4920, 1995, 1452, 345, this));

    setTabOrder(cmdOK, cmdSysInfo);
    setTabOrder(cmdSysInfo, picIcon);
    cmdOK->setFocus();

    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);
}

void frmAbout::Form_Load()
{
    lblVersion->setText(VersionText());
    lblTitle->setText(QString::fromUtf8(kApplicationTitle));
}

void frmAbout::reject()
{
    cmdOK->click();
}

void frmAbout::cmdOK_Click()
{
    accept();
}

void frmAbout::cmdSysInfo_Click()
{
    StartSysInfo();
}

void frmAbout::StartSysInfo()
{
    bool started = false;
    try {
        const std::optional<QString> path = FindSysInfoPath(registry_);
        // An empty path (a value that was not text) cannot start anything.
        started = path && !path->isEmpty() && launcher_.StartCommandLine(*path);
    } catch (const std::exception&) {
        started = false;
    }
    if (!started) {
        QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kApplicationTitle),
                        QStringLiteral("System Information Is Unavailable At This Time"), QMessageBox::Ok, this);
        box.exec();
    }
}

}  // namespace tavrimo
