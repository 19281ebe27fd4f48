#pragma once
// Every text the editor shows a player in a message box, the status bar or
// on the terminal, in one table: the code that shows a message takes its
// text from here, and the help's Messages topic explains each one (a test
// holds the two together). %1, %2... are filled in where the message is
// shown.

#include <QString>
#include <span>

namespace tavrimo {

enum class Msg {
    // Save: the script itself
    FrameNotSaved,
    FrameNameRunsCommands,
    FrameNameTooLong,
    FrameDelayRunsCommands,
    ChangeTheFrame,
    SemicolonEndsCommand,
    SlashesStartComment,
    BlockCommentStarts,
    QuotationMarkRemoved,
    LineBreakEndsCommand,
    FileNameNotCarried,
    FileNameWithBlank,
    FileNameWithTab,
    FileNameWithSemicolon,
    FileNameWithQuotationMark,
    FileNameWithControlCharacter,
    FileNameBeyondAscii,
    FileNameTooLong,
    ReservedScriptName,
    NameNotConverted,
    ScriptReadOnly,
    ScriptNotWritten,
    ScriptDiskFull,
    ScriptFolderNotWritable,
    ScriptOwnerNotKept,
    ScriptBackupFailed,
    ScriptKeptAsBackup,
    // Save: the key binding
    ConfigNotUpdated,
    ConfigBusy,
    ConfigChangedMeanwhile,
    ConfigBindNotRead,
    ConfigOwnerNotKept,
    ConfigReadOnly,
    ConfigDiskFull,
    ConfigFolderNotWritable,
    ConfigTempFileFailed,
    ConfigReplaceFailed,
    ConfigMissing,
    KeyNotBound,
    KeyEmpty,
    KeySplitsWords,
    KeyEndsCommand,
    KeyUnknown,
    TypeAKey,
    ExecAddsCfg,
    ExecCutsName,
    // Open and Import
    FileNotRead,
    FileTooManyFrames,
    FileKeywordTooFar,
    FileNameTooLongToRead,
    NoFramesInFile,
    OneCodeDropped,
    CodesDropped,
    KeyReadBack,
    NoPlayerName,
    ImportedNameTooLong,
    // Editing
    ListFull,
    ClipboardTooManyNames,
    ClipboardNameTooLong,
    ClipboardCodedNameTooLong,
    NameTooLongToCopy,
    RestoreFrame,
    RestoreFrames,
    GamePace,
    OriginalGame,
    OpenSourceBuild,
    // Help and About
    NoHelp,
    HelpViewerNotStarted,
    HelpViewerNotFound,
    HelpViewerFailed,
    SystemInfoUnavailable,
    // The command line
    OneScriptOnly,
    EmptyScriptName,
    ScriptIsFolder,
    ScriptUnreadable,
    // Export
    NothingToExport,
    ExportFailed,
    ExportedOneFrame,
    ExportedFrames,
    OneShortFrameMerged,
    ShortFramesMerged,
    PictureNameEnding,
    NameScriptToExport,
    OneScriptToExport,
    ScaleTakes,
    BackgroundTakes,
    OptionGoesWithExport,
    ScriptNotReadForExport,
    NoFramesToExport,
    PictureNotWritten,
};

enum class MessageRole {
    Whole,   // a message of its own
    Reason,  // a line below a message that says why
    Part,    // fills a %n of another message
};

struct PlayerMessage {
    Msg id;
    MessageRole role;
    const char* text;  // UTF-8
};

std::span<const PlayerMessage> PlayerMessages();

// The message's text, for QString::arg to fill.
QString MessageText(Msg id);

// How a player finds a message in the help's index: its first words, up to
// the end of its first clause and at most eight words, each %n as "…".
QString MessageFirstWords(const PlayerMessage& message);

}  // namespace tavrimo
