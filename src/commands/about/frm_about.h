#pragma once
// Help > About: the program's logo, title, version and credits, and a button
// that starts the system information tool, found through two registry
// values. The main window shows it with
//   frmAbout dialog(this);
//   dialog.exec();

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <cstddef>
#include <memory>

#include "commands/about/process_launcher.h"
#include "commands/about/registry.h"

class QFrame;
class QLabel;
class QPushButton;

namespace tavrimo {

// Where the system information tool is registered, under LocalMachine: its
// full path (location 1), or the folder that holds MSINFO32.EXE (location 2).
inline constexpr char kSysInfoPathKey[] = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr char kSysInfoPathValue[] = "PATH";
inline constexpr char kSysInfoFolderKey[] = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr char kSysInfoFolderValue[] = "MSINFO";
inline constexpr char kSysInfoProgramName[] = "MSINFO32.EXE";

inline constexpr std::size_t kKeyValueBufferSize = 1024;

// One registry value as text. True when the value was read: text is the text
// up to its first zero, a number its decimal digits, and a value of any other
// type leaves `keyVal` as it was. False (and `keyVal` empty) when the key does
// not open or the value is missing or longer than kKeyValueBufferSize bytes.
bool GetKeyValue(Registry& registry, RegistryRoot keyRoot, const QByteArray& keyName, const QByteArray& subKeyRef,
                 QString& keyVal);

class frmAbout : public QDialog {
    Q_OBJECT
public:
    // With the platform's registry and a detached launcher.
    explicit frmAbout(QWidget* owner = nullptr);
    // Both must outlive the dialog.
    frmAbout(QWidget* owner, Registry& registry, ProcessLauncher& launcher);
    ~frmAbout() override;

    // Esc and the title bar's close button press OK, the cancel button.
    void reject() override;

private:
    void BuildControls();
    void Form_Load();
    void cmdOK_Click();
    void cmdSysInfo_Click();
    void StartSysInfo();

    std::unique_ptr<Registry> ownedRegistry_;
    std::unique_ptr<ProcessLauncher> ownedLauncher_;
    Registry& registry_;
    ProcessLauncher& launcher_;

    QLabel* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QFrame* Line1 = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;
};

}  // namespace tavrimo
