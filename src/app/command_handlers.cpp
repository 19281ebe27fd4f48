// The handlers of File > Open, Save and Save As, Edit > Copy and the Help
// menu: each hands the window's state to the command that does the work.

#include <QLineEdit>

#include "app/main_window.h"
#include "app/rich_text_box.h"
#include "base/application.h"
#include "commands/about/frm_about.h"
#include "commands/file_commands.h"
#include "commands/help/help_command.h"
#include "commands/help/process_help_viewer.h"
#include "script/script_reader.h"

namespace tavrimo {
namespace {

// Open replays the script through the editor's own name box, delay box and Add.
class EditorReplay final : public ScriptSink {
public:
    explicit EditorReplay(frmMain& window) : window_(window) {}
    bool ShowCodedName(std::string_view codedName) override { return window_.ShowCodedName(codedName); }
    void SetDelayText(std::string_view delayText) override { window_.SetDelayText(delayText); }
    bool AddFrame() override { return window_.AddFrame(); }

private:
    frmMain& window_;
};

HelpViewer& DefaultHelpViewer()
{
    static ProcessHelpViewer viewer;
    return viewer;
}

}  // namespace

void frmMain::mnuFileSaveAs_Click()
{
    const QString file = AskScriptToSave(*dlgCommonDialog);
    if (file.isEmpty())
        return;
    currentFile_ = file;
    WriteScript();
}

void frmMain::mnuFileSave_Click()
{
    if (currentFile_.isEmpty()) {
        mnuFileSaveAs_Click();
        return;
    }
    WriteScript();
}

bool frmMain::WriteScript()
{
    return WriteScriptFile(this, currentFile_, frames_.frames()) && UpdateGameConfig();
}

bool frmMain::UpdateGameConfig()
{
    return BindScript(this, currentFile_, activationKey->text());
}

void frmMain::mnuFileOpen_Click()
{
    const QString file = AskScriptToOpen(*dlgCommonDialog);
    if (file.isEmpty())
        return;
    openScript(file);
}

void frmMain::OpenFile(const QString& file)
{
    runFromMenu([this, file] { openScript(file); });
}

void frmMain::openScript(const QString& file)
{
    currentFile_ = file;
    EditorReplay replay(*this);
    OpenScript(this, currentFile_, replay, [this] { mnuFileNew_Click(); });
}

void frmMain::mnuEditCopy_Click()
{
    CopyCodedName(rtName->TextRTF());
}

void frmMain::mnuHelpContents_Click()
{
    RunHelpCommand(this, helpViewer_ ? *helpViewer_ : DefaultHelpViewer(), QString::fromLatin1(kHelpFileName),
                   kHelpContents);
}

void frmMain::mnuHelpSearchForHelpOn_Click()
{
    RunHelpCommand(this, helpViewer_ ? *helpViewer_ : DefaultHelpViewer(), QString::fromLatin1(kHelpFileName),
                   kHelpPartialKey);
}

void frmMain::mnuHelpAbout_Click()
{
    frmAbout dialog(this);
    dialog.exec();
}

}  // namespace tavrimo
