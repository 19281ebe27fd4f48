/*
 * Carries out the file commands for the main window. It turns Qt paths into file-system paths,
 * hands the work to the script, configuration and name code, and turns each failure status they
 * return into a message box. Reading and writing go to RealFileSystem unless a FileSystem is
 * passed in. The Ask functions fill a CommonDialog before showing it, so its last folder carries
 * over between commands that share it.
 */
#include "commands/file_commands.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <stdexcept>

#include "base/application.h"
#include "base/messages.h"
#include "base/qt_text.h"
#include "colour/coded_name.h"
#include "commands/common_dialog.h"
#include "model/frame_list.h"
#include "script/bound_key.h"
#include "script/game_config.h"
#include "script/game_keys.h"
#include "script/game_profile.h"
#include "script/game_variables.h"
#include "script/save_refusal.h"
#include "script/script_location.h"
#include "script/script_reader.h"
#include "script/script_writer.h"

namespace tavrimo {
namespace {

// On Windows the path is built from UTF-16. Elsewhere the name is encoded as Qt encodes file names
// for the system, so the bytes match what the file system stores.
std::filesystem::path ToPath(const QString& file)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(file.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(file).toStdString());
#endif
}

// The reverse of ToPath, used for the backup path that the script writer reports.
QString FromPath(const std::filesystem::path& path)
{
#ifdef Q_OS_WIN
    return QString::fromStdWString(path.wstring());
#else
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
#endif
}

void Tell(QWidget* owner, const QString& text)
{
    // A modal box with no icon and only an OK button, titled with the application's name; exec
    // blocks until the player closes it.
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kApplicationTitle), text, QMessageBox::Ok, owner);
    box.exec();
}

// A coded name as a message shows it: a long one by its start.
QString ShownName(const std::string& codedName)
{
    // The limit is counted in bytes, which for a Windows-1252 coded name are characters: a 75-byte
    // name shows as its first 60 followed by "...".
    constexpr std::size_t kShown = 60;
    return codedName.size() <= kShown ? ToQString(codedName) : ToQString(codedName.substr(0, kShown)) + "...";
}

// What the game would make of the text found in a frame's line.
QString WhatTheGameDoes(std::string_view found)
{
    if (found == ";")
        return MessageText(Msg::SemicolonEndsCommand);
    if (found == "//")
        return MessageText(Msg::SlashesStartComment);
    if (found == "/*")
        return MessageText(Msg::BlockCommentStarts);
    if (found == "\"")
        return MessageText(Msg::QuotationMarkRemoved);
    // Any found text other than the four above is described as a line break ending the command.
    return MessageText(Msg::LineBreakEndsCommand);
}

QString FrameRefusal(const ScriptWriteResult& result, const AnimationFrame& frame)
{
    // failedFrame counts from 1, as the caller's indexing shows. The message names the frame by
    // that number and by its shortened coded name.
    const QString which = MessageText(Msg::FrameNotSaved).arg(result.failedFrame).arg(ShownName(result.codedName));
    QString why;
    switch (result.refusal.problem) {
    case FrameProblem::NameRunsCommands:
        why = MessageText(Msg::FrameNameRunsCommands).arg(WhatTheGameDoes(result.refusal.found));
        break;
    case FrameProblem::NameTooLong:
        // The length given is the coded name's size in bytes.
        why = MessageText(Msg::FrameNameTooLong).arg(result.codedName.size());
        break;
    case FrameProblem::DelayRunsCommands:
        why = MessageText(Msg::FrameDelayRunsCommands)
                  .arg(ToQString(frame.delayText), WhatTheGameDoes(result.refusal.found));
        break;
    // A refusal with no problem leaves the reason empty, so only the frame sentence and the
    // closing advice remain.
    case FrameProblem::None:
        break;
    }
    return which + why + MessageText(Msg::ChangeTheFrame);
}

QString FileNameRefusal(const QString& file, FileNameProblem problem)
{
    QString what;
    switch (problem) {
    case FileNameProblem::Blank:
        what = MessageText(Msg::FileNameWithBlank);
        break;
    case FileNameProblem::Tab:
        what = MessageText(Msg::FileNameWithTab);
        break;
    case FileNameProblem::Semicolon:
        what = MessageText(Msg::FileNameWithSemicolon);
        break;
    case FileNameProblem::DoubleQuote:
        what = MessageText(Msg::FileNameWithQuotationMark);
        break;
    case FileNameProblem::ControlCharacter:
        what = MessageText(Msg::FileNameWithControlCharacter);
        break;
    case FileNameProblem::NotAscii:
        what = MessageText(Msg::FileNameBeyondAscii);
        break;
    case FileNameProblem::TooLong:
        what = MessageText(Msg::FileNameTooLong).arg(kLongestExecFileName + 1);
        break;
    case FileNameProblem::None:
        break;
    }
    // Only the file's own name is shown, not its folder, followed by the reason; None adds no
    // reason.
    return MessageText(Msg::FileNameNotCarried).arg(QFileInfo(file).fileName(), what);
}

// The one sentence the player knows this failure by, and why, where the
// player can do something about it.
QString ConfigurationNotUpdated(GameConfigStatus status)
{
    // Every reply starts with the same sentence, and statuses not listed below add nothing after
    // it.
    QString text = MessageText(Msg::ConfigNotUpdated);
    switch (status) {
    case GameConfigStatus::Busy:
        text += MessageText(Msg::ConfigBusy);
        break;
    case GameConfigStatus::ChangedMeanwhile:
        text += MessageText(Msg::ConfigChangedMeanwhile);
        break;
    case GameConfigStatus::BindNotRead:
        text += MessageText(Msg::ConfigBindNotRead);
        break;
    case GameConfigStatus::OwnerNotKept:
        text += MessageText(Msg::ConfigOwnerNotKept);
        break;
    case GameConfigStatus::NotWritable:
        // The temporary file's name is held as bytes with a size, and is read as Latin-1 to put it
        // into the message.
        text += MessageText(Msg::ConfigReadOnly)
                    .arg(QString::fromLatin1(kGameConfigTempName.data(), kGameConfigTempName.size()));
        break;
    case GameConfigStatus::DiskFull:
        text += MessageText(Msg::ConfigDiskFull);
        break;
    case GameConfigStatus::FolderNotWritable:
        text += MessageText(Msg::ConfigFolderNotWritable);
        break;
    case GameConfigStatus::TempFileFailed:
        text += MessageText(Msg::ConfigTempFileFailed)
                    .arg(QString::fromLatin1(kGameConfigTempName.data(), kGameConfigTempName.size()));
        break;
    case GameConfigStatus::ReplaceFailed:
        text += MessageText(Msg::ConfigReplaceFailed);
        break;
    case GameConfigStatus::NoGameConfig:
        text += MessageText(Msg::ConfigMissing);
        break;
    default:
        break;
    }
    return text;
}

QString KeyRefusal(const QString& activationKey, const KeyCheck& check)
{
    QString why;
    switch (check.problem) {
    case KeyProblem::Empty:
        why = MessageText(Msg::KeyEmpty);
        break;
    case KeyProblem::SplitsWords:
        why = MessageText(Msg::KeySplitsWords).arg(activationKey);
        break;
    case KeyProblem::EndsCommand:
        why = MessageText(Msg::KeyEndsCommand).arg(activationKey, WhatTheGameDoes(check.found));
        break;
    case KeyProblem::UnknownKey: {
        QStringList closest;
        // The typed key is trimmed and converted to Windows-1252 before asking for the nearest
        // known names, which are listed separated by commas.
        for (const std::string& name : ClosestKeyNames(ToWindows1252(activationKey.trimmed())))
            closest << ToQString(name);
        why = MessageText(Msg::KeyUnknown).arg(activationKey.trimmed(), closest.join(QStringLiteral(", ")));
        break;
    }
    case KeyProblem::None:
        break;
    }
    // Every refusal is framed by the same opening and closing sentences, with the reason between
    // them.
    return MessageText(Msg::KeyNotBound) + why + MessageText(Msg::TypeAKey);
}

}  // namespace

QString ScriptReadReason(const ScriptReadResult& result)
{
    // Only three statuses carry a reason. Success, a file that could not be opened and any other
    // status give empty text, so the caller shows only its first sentence.
    switch (result.status) {
    case ScriptReadStatus::ListFull:
        return MessageText(Msg::FileTooManyFrames).arg(FrameList::kCapacity);
    case ScriptReadStatus::KeywordTooFar:
        return MessageText(Msg::FileKeywordTooFar).arg(result.line);
    case ScriptReadStatus::NameRefused:
        return MessageText(Msg::FileNameTooLongToRead).arg(result.line).arg(kLongestPosition);
    default:
        return {};
    }
}

QString AskScriptToSave(CommonDialog& dialog)
{
    // The filter is written as "Description|pattern" and turned into Qt's form inside
    // CommonDialog; the dialog keeps the chosen folder for its next use.
    dialog.DialogTitle = QStringLiteral("Save As");
    dialog.Filter = QStringLiteral("Config Files (*.cfg)|*.cfg");
    dialog.ShowSave();
    return dialog.FileName;
}

QString AskScriptToOpen(CommonDialog& dialog)
{
    dialog.DialogTitle = QStringLiteral("Open");
    // Open accepts any file, so a script without the .cfg extension can still be chosen.
    dialog.Filter = QStringLiteral("All Files (*.*)|*.*");
    dialog.ShowOpen();
    return dialog.FileName;
}

QString AskConfigurationToImport(CommonDialog& dialog)
{
    dialog.DialogTitle = QStringLiteral("Import Name From Configuration");
    dialog.Filter = QStringLiteral("Config Files (*.cfg)|*.cfg|All Files (*.*)|*.*");
    dialog.ShowOpen();
    return dialog.FileName;
}

std::optional<std::string> ImportPlayerName(QWidget* owner, const QString& file)
{
    // The whole file is read at once. An unreadable file and a file that sets no player name each
    // get their own message, and both return nothing.
    const std::optional<std::string> config = RealFileSystem().ReadAll(ToPath(file));
    if (!config) {
        Tell(owner, MessageText(Msg::FileNotRead));
        return std::nullopt;
    }
    std::optional<std::string> name = PlayerName(*config);
    if (!name)
        Tell(owner, MessageText(Msg::NoPlayerName));
    return name;
}

GameProfile GameProfileBeside(const QString& file)
{
    // Without a file the original game is assumed; otherwise the game is told from the folder that
    // LocateScript finds for the script.
    return file.isEmpty() ? GameProfile::Original : GameProfileForFolder(LocateScript(ToPath(file)).directory);
}

int GameMaxFpsBeside(const QString& file, GameProfile profile)
{
    if (file.isEmpty())
        return DefaultMaxFps(profile);
    const ScriptLocation location = LocateScript(ToPath(file));
    // Reads the configuration that LocateScript places beside the script; a missing or unreadable
    // one falls back to the profile's default.
    const std::optional<std::string> config = RealFileSystem().ReadAll(location.gameConfig);
    return config ? GameMaxFps(*config, profile) : DefaultMaxFps(profile);
}

QString KeyBoundBeside(const QString& file)
{
    if (file.isEmpty())
        return {};
    const ScriptLocation location = LocateScript(ToPath(file));
    const std::optional<std::string> config = RealFileSystem().ReadAll(location.gameConfig);
    if (!config)
        return {};
    // The binding is looked for under the script's file name as LocateScript reports it. No file,
    // no configuration or no binding each give empty text.
    const std::optional<std::string> key = KeyBoundToScript(*config, location.fileName);
    return key ? ToQString(*key) : QString();
}

bool WriteScriptFile(QWidget* owner, const QString& file, const std::vector<AnimationFrame>& frames, QString* backup)
{
    // The RealFileSystem temporary lives until the inner call returns, so it can be passed by
    // reference.
    return WriteScriptFile(owner, file, frames, RealFileSystem(), backup);
}

bool WriteScriptFile(QWidget* owner, const QString& file, const std::vector<AnimationFrame>& frames,
                     const FileSystem& files, QString* backup)
{
    // An empty name, as from a cancelled dialog, fails without a message.
    if (file.isEmpty())
        return false;
    const ScriptWriteResult result = WriteScript(ToPath(file), frames, files);
    switch (result.status) {
    case ScriptWriteStatus::Written:
        // `backup` is written only on success, and is cleared when no backup was made, so the
        // caller can tell whether one exists.
        if (backup)
            *backup = result.backup.empty() ? QString() : FromPath(result.backup);
        return true;
    // NoFile counts as a failure but shows no message, like an empty name.
    case ScriptWriteStatus::NoFile:
        return false;
    case ScriptWriteStatus::ReservedName:
        Tell(owner, MessageText(Msg::ReservedScriptName));
        return false;
    case ScriptWriteStatus::ConversionFailed:
        Tell(owner, MessageText(Msg::NameNotConverted).arg(result.failedFrame));
        return false;
    case ScriptWriteStatus::UnusableFileName:
        Tell(owner, FileNameRefusal(file, result.fileNameProblem));
        return false;
    case ScriptWriteStatus::FrameRefused:
        // Because failedFrame counts from 1, failedFrame 3 refers to frames[2], whose delay text
        // the message may quote.
        Tell(owner, FrameRefusal(result, frames[static_cast<std::size_t>(result.failedFrame - 1)]));
        return false;
    case ScriptWriteStatus::NotWritable:
        Tell(owner, MessageText(Msg::ScriptReadOnly));
        return false;
    case ScriptWriteStatus::WriteFailed:
        Tell(owner, MessageText(Msg::ScriptNotWritten));
        return false;
    case ScriptWriteStatus::DiskFull:
        // The disk-full and folder problems add their reason after the general not-written
        // sentence.
        Tell(owner, MessageText(Msg::ScriptNotWritten) + MessageText(Msg::ScriptDiskFull));
        return false;
    case ScriptWriteStatus::FolderNotWritable:
        Tell(owner, MessageText(Msg::ScriptNotWritten) + MessageText(Msg::ScriptFolderNotWritable));
        return false;
    case ScriptWriteStatus::OwnerNotKept:
        Tell(owner, MessageText(Msg::ScriptOwnerNotKept));
        return false;
    case ScriptWriteStatus::BackupFailed:
        Tell(owner, MessageText(Msg::ScriptBackupFailed));
        return false;
    }
    // Reached only for a status outside the listed ones, which counts as not written.
    return false;
}

bool BindScript(QWidget* owner, const QString& file, const QString& activationKey)
{
    return BindScript(owner, file, activationKey, RealFileSystem());
}

bool BindScript(QWidget* owner, const QString& file, const QString& activationKey, const FileSystem& files)
{
    if (file.isEmpty())
        return false;
    // The key is converted to Windows-1252 and checked before any file is touched, so a refused
    // key leaves the configuration as it was.
    const std::string key = ToWindows1252(activationKey);
    if (const KeyCheck check = CheckActivationKey(key); !check.ok()) {
        Tell(owner, KeyRefusal(activationKey, check));
        return false;
    }
    // The wait cursor is set and events are processed so it shows before UpdateGameConfig blocks
    // the window. The cursor is restored whether or not the update succeeded.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QApplication::processEvents();
    const GameConfigResult result = UpdateGameConfig(ToPath(file), key, files);
    QApplication::restoreOverrideCursor();
    if (!result.ok()) {
        Tell(owner, ConfigurationNotUpdated(result.status));
        return false;
    }
    // After a successful update the player is warned when the name the game will exec differs from
    // the file's name. If GameExecFileName gives "anim.cfg" for "anim", the .cfg message is shown;
    // any other difference gets the ExecCutsName message. Both cases still return true.
    const QString fileName = QFileInfo(file).fileName();
    const QString execFileName = ToQString(GameExecFileName(ToWindows1252(fileName)));
    if (execFileName == fileName + QStringLiteral(".cfg"))
        Tell(owner, MessageText(Msg::ExecAddsCfg).arg(activationKey.trimmed(), execFileName, fileName));
    else if (execFileName != fileName)
        Tell(owner, MessageText(Msg::ExecCutsName).arg(activationKey.trimmed(), execFileName, fileName));
    return true;
}

void OpenScript(QWidget* owner, const QString& file, ScriptSink& sink, const std::function<void()>& startOver)
{
    // The editor is emptied before the replay, and again when it fails, so no frames from a partly
    // read file remain.
    startOver();
    if (const ScriptReadResult result = ReadScript(ToPath(file), sink); !result.ok()) {
        startOver();
        Tell(owner, MessageText(Msg::FileNotRead) + ScriptReadReason(result));
    }
}

void CopyCodedName(const std::string& nameRtf)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The clipboard is emptied before converting, so when conversion fails and the exception is
    // thrown it holds nothing rather than an earlier name.
    clipboard->clear();
    const CodedNameResult coded = CodedNameFromRtf(nameRtf);
    // The exception's text is the message, converted to std::string for the caller to show.
    if (!coded.ok())
        throw std::runtime_error(MessageText(Msg::NameTooLongToCopy).toStdString());
    clipboard->setText(ToQString(coded.codedName));
}

}  // namespace tavrimo
