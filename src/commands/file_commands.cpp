#include "commands/file_commands.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMessageBox>
#include <stdexcept>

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

}  // namespace

QString AskScriptToSave(CommonDialog& dialog)
{
    dialog.DialogTitle = QStringLiteral("Save As");
    dialog.Filter = QStringLiteral("Config Files (*.cfg)|*.cfg");
    dialog.ShowSave();
    return dialog.FileName;
}

QString AskScriptToOpen(CommonDialog& dialog)
{
    dialog.DialogTitle = QStringLiteral("Open");
    dialog.Filter = QStringLiteral("All Files (*.*)|*.*");
    dialog.ShowOpen();
    return dialog.FileName;
}

bool WriteScriptFile(QWidget* owner, const QString& file, const std::vector<AnimationFrame>& frames)
{
    if (file.isEmpty())
        return false;
    const ScriptWriteResult result = WriteScript(ToPath(file), frames);
    switch (result.status) {
    case ScriptWriteStatus::Written:
        return true;
    case ScriptWriteStatus::NoFile:
        return false;
    case ScriptWriteStatus::ReservedName:
        Tell(owner, QObject::tr("A script cannot be named wolfconfig_mp.cfg or wonfconfig_mp_tvm.cfg: "
                                "that would overwrite the game's configuration.\n"
                                "Choose another file name with Save As."));
        return false;
    case ScriptWriteStatus::ConversionFailed:
        Tell(owner, QObject::tr("Could not write the script: the name of frame %1 could not be converted. "
                                "Nothing was saved.")
                        .arg(result.failedFrame));
        return false;
    case ScriptWriteStatus::NotWritable:
        Tell(owner, QObject::tr("Could not write the script file: it is read-only. Nothing was saved."));
        return false;
    case ScriptWriteStatus::WriteFailed:
        Tell(owner, QObject::tr("Could not write the script file. Nothing was saved."));
        return false;
    }
    return false;
}

bool BindScript(QWidget* owner, const QString& file, const QString& activationKey)
{
    if (file.isEmpty())
        return false;
    const std::string key = ToWindows1252(activationKey);
    if (!IsUsableActivationKey(key)) {
        Tell(owner, QObject::tr("The script was saved, but it was not bound to a key: the activation key is empty.\n"
                                "Type a key (such as F3) in the Activation Key box and save again."));
        return false;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QApplication::processEvents();
    const GameConfigResult result = UpdateGameConfig(ToPath(file), key);
    QApplication::restoreOverrideCursor();
    if (!result.ok())
        Tell(owner, QStringLiteral("Could not update the WolfConfig_mp.cfg file."));
    return result.ok();
}

void OpenScript(QWidget* owner, const QString& file, ScriptSink& sink, const std::function<void()>& startOver)
{
    startOver();
    if (!ReadScript(ToPath(file), sink).ok()) {
        startOver();
        Tell(owner, QStringLiteral("Could not read file."));
    }
}

void CopyCodedName(const std::string& nameRtf)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    const CodedNameResult coded = CodedNameFromRtf(nameRtf);
    if (!coded.ok())
        throw std::runtime_error("The name is too long to be copied.");
    clipboard->setText(ToQString(coded.codedName));
}

}  // namespace tavrimo
