#pragma once
// Help > About: the program's title, version and credits, and a button that
// starts the system information tool. The main window shows it with
//   frmAbout dialog(this);
//   dialog.exec();

#include <QDialog>
#include <memory>

#include "commands/about/process_launcher.h"
#include "commands/about/registry.h"

class QFrame;
class QLabel;
class QPushButton;

namespace tavrimo {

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
