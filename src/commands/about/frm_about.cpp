#include "commands/about/frm_about.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <cstdint>
#include <exception>
#include <optional>

#include "assets/assets.h"
#include "base/application.h"
#include "base/box_font.h"
#include "base/messages.h"
#include "base/twips.h"

namespace tavrimo {
namespace {

// Closes the key however the lookup ends.
class OpenKey {
public:
    OpenKey(Registry& registry, RegistryKey key) : registry_(registry), key_(key) {}
    ~OpenKey() { registry_.CloseKey(key_); }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;
    RegistryKey key() const { return key_; }

private:
    Registry& registry_;
    RegistryKey key_;
};

std::uint32_t LittleEndian32(const QByteArray& bytes)
{
    std::uint32_t number = 0;
    for (qsizetype i = 0; i < 4 && i < bytes.size(); ++i)
        number |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    return number;
}

// Black as designed on a light ground; on a dark one (a dark or
// high-contrast palette) the palette's own text colour, which stays readable.
void SetTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    if (palette.color(QPalette::Window).lightness() < 128 && colour.lightness() < 128)
        return;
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

// A picture Tab can reach: it draws the style's focus rectangle while it
// has the focus, as a button does.
class FocusablePicture : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        if (!hasFocus())
            return;
        QStylePainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(1, 1, -1, -1);
        option.backgroundColor = palette().color(QPalette::Window);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
    }
};

// "Version 1.0.0": major, minor and revision of the project's version.
QString VersionText()
{
    return QStringLiteral("Version %1.%2.%3")
        .arg(TAVRIMO_VERSION_MAJOR)
        .arg(TAVRIMO_VERSION_MINOR)
        .arg(TAVRIMO_VERSION_REVISION);
}

// The logo, or a null picture when the resource is not linked in.
QPixmap LoadLogoPicture()
{
    const QString path = assets::kLogo;
    return QFile::exists(path) ? QPixmap(path) : QPixmap();
}

// Location 1's text as it is (no check that it names a file), else location
// 2's folder joined with MSINFO32.EXE when that file exists; nothing when
// neither gives a path. A value of another type than text gives an empty path.
std::optional<QString> FindSysInfoPath(Registry& registry)
{
    QString value;
    if (GetKeyValue(registry, RegistryRoot::LocalMachine, kSysInfoPathKey, kSysInfoPathValue, value))
        return value;
    if (!GetKeyValue(registry, RegistryRoot::LocalMachine, kSysInfoFolderKey, kSysInfoFolderValue, value))
        return std::nullopt;
    const QString path = value + QDir::separator() + QString::fromLatin1(kSysInfoProgramName);
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    return path;
}

}  // namespace

bool GetKeyValue(Registry& registry, RegistryRoot keyRoot, const QByteArray& keyName, const QByteArray& subKeyRef,
                 QString& keyVal)
{
    const std::optional<RegistryKey> handle = registry.OpenKeyForReading(keyRoot, keyName);
    if (!handle) {
        keyVal.clear();
        return false;
    }
    const OpenKey key(registry, *handle);

    const std::optional<RegistryValue> value = registry.QueryValue(key.key(), subKeyRef, kKeyValueBufferSize);
    if (!value || static_cast<std::size_t>(value->data.size()) > kKeyValueBufferSize) {
        keyVal.clear();
        return false;
    }

    switch (value->type) {
    case kRegSz: {
        const qsizetype zero = value->data.indexOf('\0');
        keyVal = QString::fromLocal8Bit(zero < 0 ? value->data : value->data.left(zero));
        break;
    }
    case kRegDword:
        // From the stored bytes: a number such as 256 has a zero byte inside.
        keyVal = QString::number(LittleEndian32(value->data));
        break;
    default:
        break;
    }
    return true;
}

frmAbout::frmAbout(QWidget* owner)
    : QDialog(owner), ownedRegistry_(CreatePlatformRegistry()),
      ownedLauncher_(std::make_unique<DetachedProcessLauncher>()), registry_(*ownedRegistry_),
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
    setFont(BoxFont());  // the designed places hold their text in this font
    setFixedSize(TwipsToPixels(6600, this), TwipsToPixels(2490, this));

    const QColor black(0, 0, 0);

    picIcon = new FocusablePicture(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picIcon->setGeometry(TwipsRect(240, 120, 1860, 1185, this));
    picIcon->setPixmap(LoadLogoPicture());
    picIcon->setFocusPolicy(Qt::StrongFocus);

    lblTitle = MakeLabel(this, "lblTitle", {});
    lblTitle->setGeometry(TwipsRect(2160, 120, 4095, 480, this));
    SetTextColour(lblTitle, black);

    lblVersion = MakeLabel(this, "lblVersion", {});
    // Below the title: at its designed place (1050, 300) the logo covers it.
    lblVersion->setGeometry(TwipsRect(2160, 390, 4095, 225, this));

    lblDescription = MakeLabel(
        this, "lblDescription",
        QStringLiteral(
            "Tavrimo allows you to create scripts for animating your name in Return To Castle Wolfenstein."));
    // Down to the rule: three lines need a little more than the designed 570.
    lblDescription->setGeometry(TwipsRect(2160, 645, 4095, 645, this));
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

    // What a screen reader says of the dialog and of the controls whose
    // text does not say it: the logo and the button's use.
    setAccessibleDescription(lblDescription->text());
    picIcon->setAccessibleName(QStringLiteral("Tavrimo logo"));
    cmdOK->setAccessibleDescription(QStringLiteral("Closes the About box"));
    cmdSysInfo->setAccessibleDescription(QStringLiteral("Starts the system information tool"));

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

void frmAbout::reject() { cmdOK->click(); }

void frmAbout::cmdOK_Click() { accept(); }

void frmAbout::cmdSysInfo_Click() { StartSysInfo(); }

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
                        MessageText(Msg::SystemInfoUnavailable), QMessageBox::Ok, this);
        box.exec();
    }
}

}  // namespace tavrimo
