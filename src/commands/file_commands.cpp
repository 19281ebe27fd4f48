// Save, Save As, Open and Copy. The formats are the core's; this file asks
// for file names, feeds the core from the window's state, and tells the
// player what went wrong.

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <stdexcept>

#include "app/main_window.h"
#include "app/rich_text_box.h"
#include "base/application.h"
#include "base/qt_text.h"
#include "colour/coded_name.h"
#include "commands/common_dialog.h"
#include "script/game_config.h"
#include "script/script_reader.h"
#include "script/script_writer.h"

namespace tavrimo {
namespace {

std::filesystem::path ToPath(const QString& file)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(file.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(file).toStdString());
#endif
}

void Tell(QWidget* owner, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kApplicationTitle), text, QMessageBox::Ok, owner);
    box.exec();
}

// Open replays the script through the editor's own name box, delay box and Add.
class EditorReplay final : public ScriptSink {
public:
    explicit EditorReplay(frmMain& window) : window_(window) {}
    bool ShowCodedName(std::string_view codedName) override { return window_.ShowCodedName(codedName); }
    void SetDelayText(std::string_view delayText) override { window_.rtDelay->SetText(ToQString(delayText)); }
    bool AddFrame() override { return window_.AddFrame(); }

private:
    frmMain& window_;
};

}  // namespace

void frmMain::mnuFileSaveAs_Click()
{
    dlgCommonDialog->DialogTitle = QStringLiteral("Save As");
    dlgCommonDialog->Filter = QStringLiteral("Config Files (*.cfg)|*.cfg");
    dlgCommonDialog->ShowSave();
    if (dlgCommonDialog->FileName.isEmpty())
        return;
    currentFile_ = dlgCommonDialog->FileName;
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
    if (currentFile_.isEmpty())
        return false;
    const ScriptWriteResult result = tavrimo::WriteScript(ToPath(currentFile_), frames_.frames());
    switch (result.status) {
    case ScriptWriteStatus::Written:
        return UpdateGameConfig();
    case ScriptWriteStatus::NoFile:
        return false;
    case ScriptWriteStatus::ReservedName:
        Tell(this, tr("A script cannot be named wolfconfig_mp.cfg or wonfconfig_mp_tvm.cfg: "
                      "that would overwrite the game's configuration.\nChoose another file name with Save As."));
        return false;
    case ScriptWriteStatus::ConversionFailed:
        Tell(this, tr("Could not write the script: the name of frame %1 could not be converted. "
                      "Nothing was saved.")
                       .arg(result.failedFrame));
        return false;
    case ScriptWriteStatus::NotWritable:
        Tell(this, tr("Could not write the script file: it is read-only. Nothing was saved."));
        return false;
    case ScriptWriteStatus::WriteFailed:
        Tell(this, tr("Could not write the script file. Nothing was saved."));
        return false;
    }
    return false;
}

bool frmMain::UpdateGameConfig()
{
    if (currentFile_.isEmpty())
        return false;
    const std::string key = ToWindows1252(activationKey->text());
    if (!IsUsableActivationKey(key)) {
        Tell(this, tr("The script was saved, but it was not bound to a key: the activation key is empty.\n"
                      "Type a key (such as F3) in the Activation Key box and save again."));
        return false;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QApplication::processEvents();
    const GameConfigResult result = tavrimo::UpdateGameConfig(ToPath(currentFile_), key);
    QApplication::restoreOverrideCursor();
    if (!result.ok())
        Tell(this, QStringLiteral("Could not update the WolfConfig_mp.cfg file."));
    return result.ok();
}

void frmMain::mnuFileOpen_Click()
{
    dlgCommonDialog->DialogTitle = QStringLiteral("Open");
    dlgCommonDialog->Filter = QStringLiteral("All Files (*.*)|*.*");
    dlgCommonDialog->ShowOpen();
    if (dlgCommonDialog->FileName.isEmpty())
        return;
    currentFile_ = dlgCommonDialog->FileName;
    mnuFileNew_Click();
    EditorReplay replay(*this);
    if (!ReadScript(ToPath(currentFile_), replay).ok()) {
        mnuFileNew_Click();
        Tell(this, QStringLiteral("Could not read file."));
    }
}

void frmMain::mnuEditCopy_Click()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    const CodedNameResult coded = CodedNameFromRtf(rtName->TextRTF());
    if (!coded.ok())
        throw std::runtime_error("The name is too long to be copied.");
    clipboard->setText(ToQString(coded.codedName));
}

}  // namespace tavrimo
