// The handlers of File > Open, Save and Save As, Edit > Copy and the Help
// menu: each hands the window's state to the command that does the work.

#include <QFileInfo>
#include <QLineEdit>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/main_window.h"
#include "app/rich_text_box.h"
#include "base/application.h"
#include "base/messages.h"
#include "colour/coded_name.h"
#include "colour/game_coded_name.h"
#include "colour/name_document.h"
#include "colour/palette.h"
#include "commands/about/frm_about.h"
#include "commands/file_commands.h"
#include "commands/help/help_command.h"
#include "commands/help/process_help_viewer.h"
#include "script/script_reader.h"

namespace tavrimo {
namespace {

// Open replays the script as a player would: each name into the name box,
// each delay into the delay box, Add. Only the last name and delay stay in
// the boxes, so they go there once, when the replay ends; each frame is
// stored as the boxes would have given it (they keep every byte a script
// line can hold, and a name's colours).
class EditorReplay final : public ScriptSink {
public:
    using Show = std::function<void(std::string_view)>;
    // `add` stores a frame; `showName` and `showDelay` fill the boxes.
    EditorReplay(std::function<bool(const AnimationFrame&)> add, Show showName, Show showDelay)
        : add_(std::move(add)), showName_(std::move(showName)), showDelay_(std::move(showDelay))
    {}
    // After New: an empty name typed in black, the delay box as it is.
    void startOver(std::string delayText)
    {
        name_.clear();
        typingColour_ = kBlack;
        delayText_ = std::move(delayText);
        nameShown_ = false;
        delayShown_ = false;
        droppedCodes_ = 0;
    }
    bool ShowCodedName(std::string_view codedName) override
    {
        auto shown = ColouredTextFromCodedName(codedName);
        if (!shown)
            return false;
        name_ = std::move(shown->text);
        typingColour_ = shown->currentColour;
        droppedCodes_ += ColourCodesPaletteCannotShow(codedName);
        codedName_ = codedName;
        nameShown_ = true;
        return true;
    }
    void SetDelayText(std::string_view delayText) override
    {
        delayText_ = delayText;
        delayShown_ = true;
    }
    bool AddFrame() override { return add_({WriteNameDocument(name_, typingColour_), delayText_}); }
    // Codes the game draws that the palette cannot show, over every name read.
    std::size_t droppedCodes() const { return droppedCodes_; }
    // The boxes as the replay left them.
    void showInEditors()
    {
        if (nameShown_)
            showName_(codedName_);
        if (delayShown_)
            showDelay_(delayText_);
        nameShown_ = false;
        delayShown_ = false;
    }

private:
    std::function<bool(const AnimationFrame&)> add_;
    Show showName_;
    Show showDelay_;
    ColouredText name_;
    ColourValue typingColour_ = kBlack;
    std::string delayText_;
    std::string codedName_;
    std::size_t droppedCodes_ = 0;
    bool nameShown_ = false;  // since the boxes were last set
    bool delayShown_ = false;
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
    document_->setCurrentFile(file);
    WriteScript();
}

void frmMain::mnuFileSave_Click()
{
    if (currentFile().isEmpty()) {
        mnuFileSaveAs_Click();
        return;
    }
    WriteScript();
}

bool frmMain::WriteScript()
{
    QString backup;
    if (!WriteScriptFile(this, currentFile(), frames().frames(), &backup))
        return false;
    document_->markSaved();
    if (!backup.isEmpty())
        setStatusNote(MessageText(Msg::ScriptKeptAsBackup)
                          .arg(QFileInfo(currentFile()).fileName(), QFileInfo(backup).fileName()));
    return UpdateGameConfig();
}

bool frmMain::UpdateGameConfig() { return BindScript(this, currentFile(), activationKey->text()); }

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

// The replay's frames and the file become the document in one step, which
// Undo takes back whole: the earlier frames with the file they belonged to.
void frmMain::openScript(const QString& file)
{
    std::vector<AnimationFrame> read;
    EditorReplay replay(
        [&read](const AnimationFrame& frame) {
            if (read.size() >= static_cast<std::size_t>(FrameList::kCapacity))
                return false;
            read.push_back(frame);
            return true;
        },
        [this](std::string_view codedName) { ShowCodedName(codedName); },
        [this](std::string_view delayText) { SetDelayText(delayText); });
    bool failed = false;
    int startOvers = 0;
    OpenScript(this, file, replay, [&] {
        // The second start-over is a failed read: the empty editor is shown
        // before the message says so.
        replay.showInEditors();
        read.clear();
        enableFrameButtons(false);
        rtName->setColouredText({}, kBlack);
        replay.startOver(editedFrame().delayText);
        if (++startOvers == 2) {
            failed = true;
            document_->replaceAll(QStringLiteral("Open"), {}, file);
            document_->markSaved();
        }
    });
    if (failed)
        return;
    replay.showInEditors();
    document_->replaceAll(QStringLiteral("Open"), read, file);
    document_->markSaved();
    QStringList notes;
    // Saving again then binds the key that already plays the script, not a second one.
    if (const QString key = KeyBoundBeside(file); !key.isEmpty()) {
        activationKey->setText(key);
        notes << MessageText(Msg::KeyReadBack).arg(key);
    }
    if (read.empty() && QFileInfo(file).size() > 0)
        notes << MessageText(Msg::NoFramesInFile).arg(QFileInfo(file).fileName());
    else if (replay.droppedCodes() == 1)
        notes << MessageText(Msg::OneCodeDropped);
    else if (replay.droppedCodes() > 1)
        notes << MessageText(Msg::CodesDropped).arg(replay.droppedCodes());
    if (!notes.isEmpty())
        setStatusNote(notes.join(QLatin1Char(' ')));
}

// The Activation Key box goes with the file it was typed or read back for:
// when Undo or Redo of Open brings a file back, the key the player last saw
// with it comes back too, so Save binds that key and not the other file's.
void frmMain::keepKeyWithFile(const QString& file)
{
    keysOfFiles_.insert(keyFile_, activationKey->text());
    keyFile_ = file;
    if (const auto kept = keysOfFiles_.constFind(file); kept != keysOfFiles_.cend())
        activationKey->setText(*kept);
}

// The configuration's player name goes into the name box as Open shows a name.
void frmMain::mnuFileImportName_Click()
{
    const QString file = AskConfigurationToImport(*dlgCommonDialog);
    if (file.isEmpty())
        return;
    const std::optional<std::string> name = ImportPlayerName(this, file);
    if (!name)
        return;
    if (!ShowCodedName(*name))
        throw std::runtime_error(MessageText(Msg::ImportedNameTooLong).toStdString());
    rtName->setFocus();
}

void frmMain::mnuEditCopy_Click() { CopyCodedName(rtName->TextRTF()); }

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
