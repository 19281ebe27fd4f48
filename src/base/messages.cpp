/*
 * Holds every message the program shows the player in one compile-time table. Each entry has an
 * id, a role and a UTF-8 text with %1-style placeholders for QString::arg. Compile-time checks
 * keep entry i at enum value i, so MessageText finds a text by indexing instead of searching.
 * MessageFirstWords turns an entry into a short label: its first clause of at least three words,
 * with placeholders shown as an ellipsis, cut to eight words.
 */
#include "base/messages.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>

namespace tavrimo {
namespace {

using enum Msg;
using enum MessageRole;

constexpr auto kMessages = std::to_array<PlayerMessage>({
    {FrameNotSaved, Whole, "Frame %1 (%2) cannot be saved: "},
    {FrameNameRunsCommands, Part, "in its name, %1."},
    {FrameNameTooLong, Part,
     "its name is %1 characters long, colour codes included, and a name of 256 characters or more crashes the "
     "game."},
    {FrameDelayRunsCommands, Part, "in its delay \"%1\", %2."},
    {ChangeTheFrame, Reason, "\nChange the frame and save again. Nothing was saved."},
    {SemicolonEndsCommand, Part,
     "\";\" ends the game's command, so the game would run the rest as a command of its own"},
    {SlashesStartComment, Part, "\"//\" starts a comment, so the game would ignore the rest of the line"},
    {BlockCommentStarts, Part,
     "\"/*\" starts a comment, so the game would ignore what follows up to \"*/\" and run the rest as a command of "
     "its own"},
    {QuotationMarkRemoved, Part,
     "the game reads a quotation mark as the start or the end of a group of words, and removes it"},
    {LineBreakEndsCommand, Part,
     "a line break ends the game's command, so the game would run the rest as a command of its own"},
    {FileNameNotCarried, Whole,
     "The script cannot be saved as \"%1\": the game's bind line cannot carry a file name %2.\n"
     "Choose another file name with Save As. Nothing was saved."},
    {FileNameWithBlank, Part, "with a blank"},
    {FileNameWithTab, Part, "with a tab"},
    {FileNameWithSemicolon, Part, "with a semicolon (;)"},
    {FileNameWithQuotationMark, Part, "with a quotation mark (\")"},
    {FileNameWithControlCharacter, Part, "with a control character"},
    {FileNameBeyondAscii, Part, "with a letter beyond plain ASCII (such as \u00E9)"},
    {FileNameTooLong, Part, "of %1 characters or more"},
    {ReservedScriptName, Whole,
     "A script cannot be named wolfconfig_mp.cfg or wonfconfig_mp_tvm.cfg: that would overwrite the game's "
     "configuration.\nChoose another file name with Save As."},
    {NameNotConverted, Whole,
     "Could not write the script: the name of frame %1 could not be converted. Nothing was saved."},
    {ScriptReadOnly, Whole, "Could not write the script file: it is read-only. Nothing was saved."},
    {ScriptNotWritten, Whole, "Could not write the script file. Nothing was saved."},
    {ScriptDiskFull, Reason, "\nThe disk is full: make room and save again."},
    {ScriptFolderNotWritable, Reason, "\nIts folder may not be written: save it into another one with Save As."},
    {ScriptOwnerNotKept, Whole,
     "Could not write the script file: it belongs to another user, and a new copy could not be given back to them. "
     "Nothing was saved."},
    {ScriptBackupFailed, Whole,
     "Could not write the script file: it holds more than a script, and its content could not be kept in a .bak "
     "file beside it. Nothing was saved."},
    {ScriptKeptAsBackup, Whole, "%1 held more than a script: its earlier content is kept in %2."},
    {ConfigNotUpdated, Whole, "Could not update the WolfConfig_mp.cfg file."},
    {ConfigBusy, Reason,
     "\nAnother save of it was still going on, and this one changed nothing. Save again in a moment."},
    {ConfigChangedMeanwhile, Reason,
     "\nAnother program (the game, perhaps) kept rewriting it meanwhile, so the key was not bound; the file is as "
     "that program left it. Save again once it has finished."},
    {ConfigBindNotRead, Reason,
     "\nThe game would never read a binding added at its end: a /* comment is left open there, or the file holds a "
     "zero byte, or taking out the key's old binding would leave a comment open. Nothing was changed."},
    {ConfigOwnerNotKept, Reason,
     "\nIt belongs to another user, and an updated copy could not be given back to them: the game could no longer "
     "write it. Nothing was changed."},
    {ConfigReadOnly, Reason,
     "\nIt is read-only, so it was left as it is. The updated copy, with the key bound, is in %1 beside it."},
    {ConfigDiskFull, Reason,
     "\nThe disk is full: there was no room for the updated copy. Nothing was changed; make room and save again."},
    {ConfigFolderNotWritable, Reason,
     "\nIts folder may not be written, so no updated copy could be made beside it. Nothing was changed."},
    {ConfigTempFileFailed, Reason,
     "\nThe temporary file %1 beside it could not be created or written. Nothing was changed."},
    {ConfigReplaceFailed, Reason, "\nThe updated copy could not take its place. Nothing was changed."},
    {ConfigMissing, Reason, "\nThere is none in the script's folder, or it cannot be read."},
    {KeyNotBound, Whole, "The script was saved, but it was not bound to a key: "},
    {KeyEmpty, Part, "the activation key is empty."},
    {KeySplitsWords, Part, "the game would read the activation key \"%1\" as more than one word."},
    {KeyEndsCommand, Part, "in the activation key \"%1\", %2."},
    {KeyUnknown, Part,
     "the game knows no key named \"%1\": it would answer that it isn't a valid key, and the key would run "
     "nothing. The closest key names are %2."},
    {TypeAKey, Reason, "\nType a key (such as F3) in the Activation Key box and save again."},
    {ExecAddsCfg, Whole,
     "The script was saved and bound to %1, but the game adds \".cfg\" to a file name without a dot: the key will "
     "look for \"%2\", not for \"%3\".\nSave it again with Save As under a name that ends in \".cfg\"."},
    {ExecCutsName, Whole,
     "The script was saved and bound to %1, but the game keeps only 63 characters of the file name, then adds what "
     "fits of \".cfg\" when no dot is left: the key will look for \"%2\", not for \"%3\".\nSave it again with Save "
     "As under a shorter name that ends in \".cfg\"."},
    {FileNotRead, Whole, "Could not read file."},
    {FileTooManyFrames, Reason, "\nIt holds more than %1 frames (\"wait\" lines), more than the frame list takes."},
    {FileKeywordTooFar, Reason, "\nLine %1: its \"set name\" or \"wait\" starts too far into the line to be read."},
    {FileNameTooLongToRead, Reason, "\nLine %1: its name is too long, %2 characters or more."},
    {NoFramesInFile, Whole, "No frames in %1: it holds no \"wait\" line."},
    {OneCodeDropped, Whole, "1 colour code the palette cannot show was dropped."},
    {CodesDropped, Whole, "%1 colour codes the palette cannot show were dropped."},
    {KeyReadBack, Whole, "wolfconfig_mp.cfg binds %1 to this script: the Activation Key box now holds %1."},
    {NoPlayerName, Whole, "This configuration sets no player name (no seta name line)."},
    {ImportedNameTooLong, Whole, "The configuration's name is too long to show."},
    {ListFull, Whole,
     "The frame list is full: an animation holds at most %1 frames.\nChange or remove a frame to make room."},
    {ClipboardTooManyNames, Whole,
     "The clipboard holds %1 names, but only %2 more fit in the frame list (it holds at most %3 frames).\nNothing "
     "was pasted: copy at most %2 lines."},
    {ClipboardNameTooLong, Whole, "A name on the clipboard is too long to paste."},
    {ClipboardCodedNameTooLong, Whole, "The name on the clipboard is too long to paste."},
    {NameTooLongToCopy, Whole, "The name is too long to be copied."},
    {RestoreFrame, Whole, "Restore the frame you had not saved?"},
    {RestoreFrames, Whole, "Restore the %1 frames you had not saved?"},
    {GamePace, Whole, "The preview steps as %1 does at com_maxfps %2: a delay of 10 lasts %3 ms."},
    {OriginalGame, Part, "the original game (1.41)"},
    {OpenSourceBuild, Part, "the open-source build"},
    {NoHelp, Whole, "Unable to display Help Contents. There is no Help associated with this project."},
    {HelpViewerNotStarted, Whole, "The help viewer could not be started."},
    {HelpViewerNotFound, Whole, "Cannot start the help viewer: %1 was not found."},
    {HelpViewerFailed, Whole, "Cannot start the help viewer %1:\n%2"},
    {SystemInfoUnavailable, Whole, "System Information Is Unavailable At This Time"},
    {OneScriptOnly, Whole, "Name one script to open, not %1."},
    {EmptyScriptName, Whole, "The name of the script to open is empty."},
    {ScriptIsFolder, Whole, "Could not read %1: it is a folder."},
    {ScriptUnreadable, Whole, "Could not read %1: %2."},
    {NothingToExport, Whole, "There are no frames to export: add a frame first."},
    {ExportFailed, Whole, "Could not export to %1: %2"},
    {ExportedOneFrame, Whole, "Exported 1 frame to %1."},
    {ExportedFrames, Whole, "Exported %1 frames to %2."},
    {OneShortFrameMerged, Part, " 1 frame shorter than 20 ms went into the next frame's time."},
    {ShortFramesMerged, Part, " %1 frames shorter than 20 ms went into the next frame's time."},
    {PictureNameEnding, Whole, "The picture's name must end in .webp or .gif: %1."},
    {NameScriptToExport, Whole, "Name the script to export: --export %1 wave.cfg."},
    {OneScriptToExport, Whole, "Name one script to export, not %1."},
    {ScaleTakes, Whole, "--scale takes 1 or 2, not \"%1\"."},
    {BackgroundTakes, Whole, "--background takes grey or dark, not \"%1\"."},
    {OptionGoesWithExport, Whole, "--%1 goes with --export."},
    {ScriptNotReadForExport, Whole, "Could not read %1."},
    {NoFramesToExport, Whole, "%1 holds no frames to export."},
    {PictureNotWritten, Whole, "Could not write %1: %2"},
});

// The table in the order of the enum, so a message is found by its id.
constexpr bool InEnumOrder()
{
    // Compares each entry's id with its position. A missing, doubled or swapped entry makes some
    // id differ from its index, and the loop returns false at the first one.
    for (std::size_t i = 0; i < kMessages.size(); ++i)
        if (static_cast<std::size_t>(kMessages[i].id) != i)
            return false;
    return true;
}
static_assert(InEnumOrder(), "kMessages must list every Msg once, in the enum's order");
// Together with the order check, this pins the last entry to PictureNotWritten, so the table holds
// exactly the ids from the first up to it.
static_assert(kMessages.back().id == PictureNotWritten);

}  // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const PlayerMessage> PlayerMessages() { return kMessages; }

// Indexes directly, with no bounds check, relying on the order checks above; the placeholders are
// left in for the caller to fill with arg.
QString MessageText(Msg id) { return QString::fromUtf8(kMessages[static_cast<std::size_t>(id)].text); }

QString MessageFirstWords(const PlayerMessage& message)
{
    // Trimming drops the line break that starts texts such as ChangeTheFrame's and the trailing
    // blank of FrameNotSaved's.
    QString text = QString::fromUtf8(message.text).trimmed();
    // The first clause of three words or more: up to a colon, a full stop or
    // a question mark that ends a word, or a line break.
    static const QRegularExpression clauseEnd(QStringLiteral("[:.?](\\s|$)|\\n"));
    // Each clause end is tried in turn, and the first one with three or more words before it is
    // where the text is cut; if none qualifies, the whole text is kept. A full stop inside "1.41"
    // or "wolfconfig_mp.cfg" has neither a blank nor the end after it, so it ends no clause. For
    // "Line %1: its name is too long, %2 characters or more.", the colon gives only two words, so
    // the cut falls at the final full stop.
    for (auto match = clauseEnd.globalMatch(text); match.hasNext();) {
        // capturedStart points at the punctuation or line break itself, so the cut leaves it out.
        const qsizetype end = match.next().capturedStart();
        // Words are counted by blanks only, and runs of blanks count once.
        if (QStringView(text).left(end).split(QLatin1Char(' '), Qt::SkipEmptyParts).size() >= 3) {
            text.truncate(end);
            break;
        }
    }
    // Each % followed by a digit becomes one ellipsis character. "Could not read %1: %2." is cut
    // at the colon and ends up as "Could not read …".
    text.replace(QRegularExpression(QStringLiteral("%\\d")), QStringLiteral("\u2026"));
    // The text is split after the replacement, so each ellipsis counts as a word in the eight-word
    // cap.
    QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // "Line …: its name is too long, … characters or more" has 11 words, so it keeps "Line …: its
    // name is too long, …".
    if (words.size() > 8)
        words.resize(8);
    QString first = words.join(QLatin1Char(' '));
    // A cut can leave a comma at the end. ExecAddsCfg's eighth word is "…,", which gives "The
    // script was saved and bound to …" once the comma is chopped.
    while (first.endsWith(QLatin1Char(',')) || first.endsWith(QLatin1Char(';')))
        first.chop(1);
    return first;
}

}  // namespace tavrimo
