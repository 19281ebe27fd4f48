#include "commands/file_commands.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <stdexcept>

#include "base/application.h"
#include "base/qt_text.h"
#include "colour/coded_name.h"
#include "commands/common_dialog.h"
#include "model/frame_list.h"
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

std::filesystem::path ToPath(const QString& file)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(file.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(file).toStdString());
#endif
}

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
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kApplicationTitle), text, QMessageBox::Ok, owner);
    box.exec();
}

// A coded name as a message shows it: a long one by its start.
QString ShownName(const std::string& codedName)
{
    constexpr std::size_t kShown = 60;
    return codedName.size() <= kShown ? ToQString(codedName) : ToQString(codedName.substr(0, kShown)) + "...";
}

// What the game would make of the text found in a frame's line.
QString WhatTheGameDoes(std::string_view found)
{
    if (found == ";")
        return QObject::tr("\";\" ends the game's command, so the game would run the rest as a command of its own");
    if (found == "//")
        return QObject::tr("\"//\" starts a comment, so the game would ignore the rest of the line");
    if (found == "/*")
        return QObject::tr("\"/*\" starts a comment, so the game would ignore what follows up to \"*/\" and run "
                           "the rest as a command of its own");
    if (found == "\"")
        return QObject::tr("the game reads a quotation mark as the start or the end of a group of words, and removes "
                           "it");
    return QObject::tr("a line break ends the game's command, so the game would run the rest as a command of its "
                       "own");
}

QString FrameRefusal(const ScriptWriteResult& result, const AnimationFrame& frame)
{
    const QString which
        = QObject::tr("Frame %1 (%2) cannot be saved: ").arg(result.failedFrame).arg(ShownName(result.codedName));
    QString why;
    switch (result.refusal.problem) {
    case FrameProblem::NameRunsCommands:
        why = QObject::tr("in its name, %1.").arg(WhatTheGameDoes(result.refusal.found));
        break;
    case FrameProblem::NameTooLong:
        why = QObject::tr("its name is %1 characters long, colour codes included, and a name of 256 characters "
                          "or more crashes the game.")
                  .arg(result.codedName.size());
        break;
    case FrameProblem::DelayRunsCommands:
        why = QObject::tr("in its delay \"%1\", %2.")
                  .arg(ToQString(frame.delayText), WhatTheGameDoes(result.refusal.found));
        break;
    case FrameProblem::None:
        break;
    }
    return which + why + QObject::tr("\nChange the frame and save again. Nothing was saved.");
}

QString FileNameRefusal(const QString& file, FileNameProblem problem)
{
    QString what;
    switch (problem) {
    case FileNameProblem::Blank:
        what = QObject::tr("with a blank");
        break;
    case FileNameProblem::Tab:
        what = QObject::tr("with a tab");
        break;
    case FileNameProblem::Semicolon:
        what = QObject::tr("with a semicolon (;)");
        break;
    case FileNameProblem::DoubleQuote:
        what = QObject::tr("with a quotation mark (\")");
        break;
    case FileNameProblem::ControlCharacter:
        what = QObject::tr("with a control character");
        break;
    case FileNameProblem::NotAscii:
        what = QObject::tr("with a letter beyond plain ASCII (such as \u00E9)");
        break;
    case FileNameProblem::TooLong:
        what = QObject::tr("of %1 characters or more").arg(kLongestExecFileName + 1);
        break;
    case FileNameProblem::None:
        break;
    }
    return QObject::tr("The script cannot be saved as \"%1\": the game's bind line cannot carry a file name %2.\n"
                       "Choose another file name with Save As. Nothing was saved.")
        .arg(QFileInfo(file).fileName(), what);
}

// The one sentence the player knows this failure by, and why, where the
// player can do something about it.
QString ConfigurationNotUpdated(GameConfigStatus status)
{
    QString text = QStringLiteral("Could not update the WolfConfig_mp.cfg file.");
    switch (status) {
    case GameConfigStatus::Busy:
        text += QObject::tr("\nAnother save of it was still going on, and this one changed nothing. "
                            "Save again in a moment.");
        break;
    case GameConfigStatus::ChangedMeanwhile:
        text += QObject::tr("\nAnother program (the game, perhaps) kept rewriting it meanwhile, so the key was "
                            "not bound; the file is as that program left it. Save again once it has finished.");
        break;
    case GameConfigStatus::BindNotRead:
        text += QObject::tr("\nThe game would never read a binding added at its end: a /* comment is left open "
                            "there, or the file holds a zero byte, or taking out the key's old binding would "
                            "leave a comment open. Nothing was changed.");
        break;
    case GameConfigStatus::OwnerNotKept:
        text += QObject::tr("\nIt belongs to another user, and an updated copy could not be given back to them: "
                            "the game could no longer write it. Nothing was changed.");
        break;
    case GameConfigStatus::NotWritable:
        text += QObject::tr("\nIt is read-only, so it was left as it is. The updated copy, with the key bound, is "
                            "in %1 beside it.")
                    .arg(QString::fromLatin1(kGameConfigTempName.data(), kGameConfigTempName.size()));
        break;
    case GameConfigStatus::DiskFull:
        text += QObject::tr("\nThe disk is full: there was no room for the updated copy. Nothing was changed; make "
                            "room and save again.");
        break;
    case GameConfigStatus::FolderNotWritable:
        text += QObject::tr("\nIts folder may not be written, so no updated copy could be made beside it. Nothing "
                            "was changed.");
        break;
    case GameConfigStatus::TempFileFailed:
        text += QObject::tr("\nThe temporary file %1 beside it could not be created or written. Nothing was "
                            "changed.")
                    .arg(QString::fromLatin1(kGameConfigTempName.data(), kGameConfigTempName.size()));
        break;
    case GameConfigStatus::ReplaceFailed:
        text += QObject::tr("\nThe updated copy could not take its place. Nothing was changed.");
        break;
    case GameConfigStatus::NoGameConfig:
        text += QObject::tr("\nThere is none in the script's folder, or it cannot be read.");
        break;
    default:
        break;
    }
    return text;
}

// Why Open stopped, below its one sentence; nothing for a file that could
// not be opened at all.
QString ScriptNotRead(const ScriptReadResult& result)
{
    QString text = QStringLiteral("Could not read file.");
    switch (result.status) {
    case ScriptReadStatus::ListFull:
        text += QObject::tr("\nIt holds more than %1 frames (\"wait\" lines), more than the frame list takes.")
                    .arg(FrameList::kCapacity);
        break;
    case ScriptReadStatus::KeywordTooFar:
        text += QObject::tr("\nLine %1: its \"set name\" or \"wait\" starts too far into the line to be "
                            "read.")
                    .arg(result.line);
        break;
    case ScriptReadStatus::NameRefused:
        text += QObject::tr("\nLine %1: its name is too long, %2 characters or more.")
                    .arg(result.line)
                    .arg(kLongestPosition);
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
        why = QObject::tr("the activation key is empty.");
        break;
    case KeyProblem::SplitsWords:
        why = QObject::tr("the game would read the activation key \"%1\" as more than one word.").arg(activationKey);
        break;
    case KeyProblem::EndsCommand:
        why = QObject::tr("in the activation key \"%1\", %2.").arg(activationKey, WhatTheGameDoes(check.found));
        break;
    case KeyProblem::UnknownKey: {
        QStringList closest;
        for (const std::string& name : ClosestKeyNames(ToWindows1252(activationKey.trimmed())))
            closest << ToQString(name);
        why = QObject::tr("the game knows no key named \"%1\": it would answer that it isn't a valid key, and the "
                          "key would run nothing. The closest key names are %2.")
                  .arg(activationKey.trimmed(), closest.join(QStringLiteral(", ")));
        break;
    }
    case KeyProblem::None:
        break;
    }
    return QObject::tr("The script was saved, but it was not bound to a key: ") + why
        + QObject::tr("\nType a key (such as F3) in the Activation Key box and save again.");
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

QString AskConfigurationToImport(CommonDialog& dialog)
{
    dialog.DialogTitle = QStringLiteral("Import Name From Configuration");
    dialog.Filter = QStringLiteral("Config Files (*.cfg)|*.cfg|All Files (*.*)|*.*");
    dialog.ShowOpen();
    return dialog.FileName;
}

std::optional<std::string> ImportPlayerName(QWidget* owner, const QString& file)
{
    const std::optional<std::string> config = RealFileSystem().ReadAll(ToPath(file));
    if (!config) {
        Tell(owner, QStringLiteral("Could not read file."));
        return std::nullopt;
    }
    std::optional<std::string> name = PlayerName(*config);
    if (!name)
        Tell(owner, QObject::tr("This configuration sets no player name (no seta name line)."));
    return name;
}

GameProfile GameProfileBeside(const QString& file)
{
    return file.isEmpty() ? GameProfile::Original : GameProfileForFolder(LocateScript(ToPath(file)).directory);
}

int GameMaxFpsBeside(const QString& file, GameProfile profile)
{
    if (file.isEmpty())
        return DefaultMaxFps(profile);
    const ScriptLocation location = LocateScript(ToPath(file));
    const std::optional<std::string> config = RealFileSystem().ReadAll(location.gameConfig);
    return config ? GameMaxFps(*config, profile) : DefaultMaxFps(profile);
}

bool WriteScriptFile(QWidget* owner, const QString& file, const std::vector<AnimationFrame>& frames, QString* backup)
{
    return WriteScriptFile(owner, file, frames, RealFileSystem(), backup);
}

bool WriteScriptFile(QWidget* owner, const QString& file, const std::vector<AnimationFrame>& frames,
                     const FileSystem& files, QString* backup)
{
    if (file.isEmpty())
        return false;
    const ScriptWriteResult result = WriteScript(ToPath(file), frames, files);
    switch (result.status) {
    case ScriptWriteStatus::Written:
        if (backup)
            *backup = result.backup.empty() ? QString() : FromPath(result.backup);
        return true;
    case ScriptWriteStatus::NoFile:
        return false;
    case ScriptWriteStatus::ReservedName:
        Tell(owner,
             QObject::tr("A script cannot be named wolfconfig_mp.cfg or wonfconfig_mp_tvm.cfg: "
                         "that would overwrite the game's configuration.\n"
                         "Choose another file name with Save As."));
        return false;
    case ScriptWriteStatus::ConversionFailed:
        Tell(owner,
             QObject::tr("Could not write the script: the name of frame %1 could not be converted. "
                         "Nothing was saved.")
                 .arg(result.failedFrame));
        return false;
    case ScriptWriteStatus::UnusableFileName:
        Tell(owner, FileNameRefusal(file, result.fileNameProblem));
        return false;
    case ScriptWriteStatus::FrameRefused:
        Tell(owner, FrameRefusal(result, frames[static_cast<std::size_t>(result.failedFrame - 1)]));
        return false;
    case ScriptWriteStatus::NotWritable:
        Tell(owner, QObject::tr("Could not write the script file: it is read-only. Nothing was saved."));
        return false;
    case ScriptWriteStatus::WriteFailed:
        Tell(owner, QObject::tr("Could not write the script file. Nothing was saved."));
        return false;
    case ScriptWriteStatus::DiskFull:
        Tell(owner,
             QObject::tr("Could not write the script file. Nothing was saved.\nThe disk is full: make room and "
                         "save again."));
        return false;
    case ScriptWriteStatus::FolderNotWritable:
        Tell(owner,
             QObject::tr("Could not write the script file. Nothing was saved.\nIts folder may not be written: "
                         "save it into another one with Save As."));
        return false;
    case ScriptWriteStatus::OwnerNotKept:
        Tell(owner,
             QObject::tr("Could not write the script file: it belongs to another user, and a new copy "
                         "could not be given back to them. Nothing was saved."));
        return false;
    case ScriptWriteStatus::BackupFailed:
        Tell(owner,
             QObject::tr("Could not write the script file: it holds more than a script, and its content could "
                         "not be kept in a .bak file beside it. Nothing was saved."));
        return false;
    }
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
    const std::string key = ToWindows1252(activationKey);
    if (const KeyCheck check = CheckActivationKey(key); !check.ok()) {
        Tell(owner, KeyRefusal(activationKey, check));
        return false;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QApplication::processEvents();
    const GameConfigResult result = UpdateGameConfig(ToPath(file), key, files);
    QApplication::restoreOverrideCursor();
    if (!result.ok()) {
        Tell(owner, ConfigurationNotUpdated(result.status));
        return false;
    }
    const QString fileName = QFileInfo(file).fileName();
    const QString execFileName = ToQString(GameExecFileName(ToWindows1252(fileName)));
    if (execFileName == fileName + QStringLiteral(".cfg"))
        Tell(owner,
             QObject::tr("The script was saved and bound to %1, but the game adds \".cfg\" to a file name "
                         "without a dot: the key will look for \"%2\", not for \"%3\".\n"
                         "Save it again with Save As under a name that ends in \".cfg\".")
                 .arg(activationKey.trimmed(), execFileName, fileName));
    else if (execFileName != fileName)
        Tell(owner,
             QObject::tr("The script was saved and bound to %1, but the game keeps only 63 characters of the file "
                         "name, then adds what fits of \".cfg\" when no dot is left: the key will look for \"%2\", "
                         "not for \"%3\".\nSave it again with Save As under a shorter name that ends in \".cfg\".")
                 .arg(activationKey.trimmed(), execFileName, fileName));
    return true;
}

void OpenScript(QWidget* owner, const QString& file, ScriptSink& sink, const std::function<void()>& startOver)
{
    startOver();
    if (const ScriptReadResult result = ReadScript(ToPath(file), sink); !result.ok()) {
        startOver();
        Tell(owner, ScriptNotRead(result));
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
