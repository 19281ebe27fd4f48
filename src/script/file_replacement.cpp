#include "script/file_replacement.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <thread>

namespace tavrimo {
namespace {

namespace fs = std::filesystem;

// Linux file systems allow names of 255 bytes, Windows ones 255 UTF-16
// units. Under Wine a Windows name becomes a Linux one in UTF-8, so names are
// measured in UTF-8 bytes everywhere: never fewer than UTF-16 units.
constexpr std::size_t kNameLimit = 255;

using Native = fs::path::string_type;

// How many units of the name make its longest start of at most `bytes`
// UTF-8 bytes, cut between two characters.
std::size_t UnitsWithin(const Native& name, std::size_t bytes)
{
    std::size_t units = 0;
    std::size_t used = 0;
    while (units < name.size()) {
        std::size_t take = 1;
        std::size_t cost = 1;
        if constexpr (sizeof(Native::value_type) == 1) {
            while (units + take < name.size() && (static_cast<unsigned char>(name[units + take]) & 0xC0) == 0x80)
                ++take;
            cost = take;
        } else {
            const auto unit = static_cast<std::uint32_t>(name[units]);
            if (unit >= 0xD800 && unit <= 0xDBFF && units + 1 < name.size()) {
                take = 2;  // a surrogate pair: one character, four bytes
                cost = 4;
            } else {
                cost = unit < 0x80 ? 1 : unit < 0x800 ? 2 : 3;
            }
        }
        if (used + cost > bytes)
            break;
        used += cost;
        units += take;
    }
    return units;
}

constexpr std::string_view kTemporaryTag = ".tvm-";
constexpr int kRandomLetters = 8;
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";

std::string RandomLetters(int count)
{
    thread_local std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<int> pick(0, static_cast<int>(kLetters.size()) - 1);
    std::string letters;
    for (int i = 0; i < count; ++i)
        letters += kLetters[pick(generator)];
    return letters;
}

// Ends a replacement that failed: the new file goes, the target stays.
ReplaceStatus Abandon(NewFile& file, ReplaceStatus status)
{
    file.Discard();
    return status;
}

// Whether the file still holds what was read, and what was read is whole:
// no program is in the middle of writing it. A program that rewrites a
// file in place holds it open meanwhile; it is waited for up to the settle
// time. The bytes are compared, not only the stamp, since a rewrite within
// one tick of the file system's clock may keep the size and the time.
bool StillAsRead(const fs::path& target, const StampedBytes& read, std::chrono::steady_clock::time_point readAt,
                 const FileSystem& files)
{
    const auto giveUp = std::chrono::steady_clock::now() + kSettleTime;
    for (Writers writers = files.OpenForWriting(target); writers != Writers::None;
         writers = files.OpenForWriting(target)) {
        if (writers == Writers::Unknown) {
            std::this_thread::sleep_until(readAt + kSettleTime);
            break;
        }
        if (std::chrono::steady_clock::now() >= giveUp)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (files.Stamp(target) != read.stamp)
        return false;
    const auto now = files.ReadAll(target);
    return now && *now == read.bytes;
}

ReplaceStatus NotCreated(CreateStatus status)
{
    switch (status) {
    case CreateStatus::Busy:
        return ReplaceStatus::Busy;
    case CreateStatus::Denied:
        return ReplaceStatus::FolderNotWritable;
    case CreateStatus::DiskFull:
        return ReplaceStatus::DiskFull;
    default:
        return ReplaceStatus::CreateFailed;
    }
}

ReplaceStatus NotWritten(const NewFile& file)
{
    return file.DiskFull() ? ReplaceStatus::DiskFull : ReplaceStatus::WriteFailed;
}

// The steps after writing, shared by both kinds of replacement up to the
// rename; `unchanged` is the last look at the target before it. The new file
// takes the owner and permissions of `attributesFrom`, when there is one.
ReplaceStatus PutInPlace(NewFile& file, const fs::path& target, const fs::path& attributesFrom,
                         const std::function<bool()>& unchanged)
{
    if (!attributesFrom.empty()) {
        if (!file.TakeOwner(attributesFrom))
            return Abandon(file, ReplaceStatus::OwnerNotKept);
        if (!file.TakePermissions(attributesFrom))
            return Abandon(file, ReplaceStatus::RenameFailed);
    }
    if (!file.Flush())
        return Abandon(file, NotWritten(file));
    if (!unchanged())
        return Abandon(file, ReplaceStatus::Changed);
    if (!file.RenameOver(target))
        return Abandon(file, ReplaceStatus::RenameFailed);
    file.FlushDirectory();
    return ReplaceStatus::Replaced;
}

}  // namespace

fs::path TemporaryNameFor(const fs::path& target, std::string_view tag)
{
    const Native name = target.filename().native();
    Native temporary(1, '.');
    const std::size_t room = kNameLimit - 1 - std::min(tag.size(), kNameLimit - 1);
    temporary.append(name, 0, UnitsWithin(name, room));
    temporary.append(tag.begin(), tag.end());
    return target.parent_path() / temporary;
}

bool IsTemporaryNameFor(const fs::path& target, const fs::path& name)
{
    const Native pattern
        = TemporaryNameFor(target, std::string(kTemporaryTag) + std::string(kRandomLetters, 'x')).filename().native();
    const Native& candidate = name.native();
    const std::size_t fixed = pattern.size() - kRandomLetters;
    if (candidate.size() != pattern.size() || candidate.compare(0, fixed, pattern, 0, fixed) != 0)
        return false;
    return std::all_of(candidate.begin() + static_cast<std::ptrdiff_t>(fixed), candidate.end(), [](auto c) {
        return c >= 0 && c < 128 && kLetters.find(static_cast<char>(c)) != std::string_view::npos;
    });
}

ReplaceStatus ReplaceFile(const fs::path& target, std::string_view bytes, const FileSystem& files,
                          const fs::path& attributesFrom)
{
    const fs::path model = !attributesFrom.empty() ? attributesFrom : files.Exists(target) ? target : fs::path();
    const fs::path directory = target.has_parent_path() ? target.parent_path() : fs::path(".");
    files.RemoveLeftovers(directory, [&](const fs::path& name) { return IsTemporaryNameFor(target, name); });
    // A name already taken (another save's file, say) only means drawing another.
    CreatedFile created;
    for (int attempt = 0; attempt < 100 && created.status != CreateStatus::Created; ++attempt) {
        created = files.CreateNew(TemporaryNameFor(target, std::string(kTemporaryTag) + RandomLetters(kRandomLetters)),
                                  model.empty() ? target : model);
        if (created.status != CreateStatus::Created && created.status != CreateStatus::Exists)
            break;
    }
    if (!created.file)
        return NotCreated(created.status);
    NewFile& file = *created.file;
    if (!file.Write(bytes))
        return Abandon(file, NotWritten(file));
    return PutInPlace(file, target, model, [] { return true; });
}

ReplaceStatus UpdateFile(const fs::path& target, std::string_view temporaryName,
                         const std::function<std::string(std::string_view)>& rewrite, const FileSystem& files)
{
    const fs::path temporary = target.parent_path() / fs::path(temporaryName);
    for (int round = 1;; ++round) {
        CreatedFile created = files.CreateLocked(temporary, target, kSaveWait);
        if (!created.file)
            return NotCreated(created.status);
        NewFile& file = *created.file;
        const auto read = files.ReadStamped(target);
        const auto readAt = std::chrono::steady_clock::now();
        if (!read)
            return Abandon(file, ReplaceStatus::Missing);
        if (!file.Write(rewrite(read->bytes)))
            return Abandon(file, NotWritten(file));
        if (!files.IsWritableFile(target))
            return ReplaceStatus::NotWritable;  // the temporary file stays, closed and unlocked
        const ReplaceStatus status
            = PutInPlace(file, target, target, [&] { return StillAsRead(target, *read, readAt, files); });
        if (status != ReplaceStatus::Changed || round == 2)
            return status;
    }
}

}  // namespace tavrimo
