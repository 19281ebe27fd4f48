#include "script/file_replacement.h"

#include <algorithm>
#include <cstdint>
#include <random>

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

std::string RandomLetters(int count)
{
    thread_local std::mt19937 generator{std::random_device{}()};
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::uniform_int_distribution<int> pick(0, 35);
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
        return Abandon(file, ReplaceStatus::WriteFailed);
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

ReplaceStatus ReplaceFile(const fs::path& target, std::string_view bytes, const FileSystem& files,
                          const fs::path& attributesFrom)
{
    const fs::path model = !attributesFrom.empty() ? attributesFrom : files.Exists(target) ? target : fs::path();
    // A name already taken (a crashed save's file, say) only means drawing another.
    CreatedFile created;
    for (int attempt = 0; attempt < 100 && created.status != CreateStatus::Created; ++attempt) {
        created = files.CreateNew(TemporaryNameFor(target, ".tvm-" + RandomLetters(8)), model.empty() ? target : model);
        if (created.status != CreateStatus::Created && created.status != CreateStatus::Exists)
            return ReplaceStatus::CreateFailed;
    }
    if (!created.file)
        return ReplaceStatus::CreateFailed;
    NewFile& file = *created.file;
    if (!file.Write(bytes))
        return Abandon(file, ReplaceStatus::WriteFailed);
    return PutInPlace(file, target, model, [] { return true; });
}

ReplaceStatus UpdateFile(const fs::path& target, std::string_view temporaryName,
                         const std::function<std::string(std::string_view)>& rewrite, const FileSystem& files)
{
    const fs::path temporary = target.parent_path() / fs::path(temporaryName);
    for (int round = 1;; ++round) {
        CreatedFile created = files.CreateLocked(temporary, target, kSaveWait);
        if (created.status == CreateStatus::Busy)
            return ReplaceStatus::Busy;
        if (!created.file)
            return ReplaceStatus::CreateFailed;
        NewFile& file = *created.file;
        const auto read = files.ReadStamped(target);
        if (!read)
            return Abandon(file, ReplaceStatus::Missing);
        if (!file.Write(rewrite(read->bytes)))
            return Abandon(file, ReplaceStatus::WriteFailed);
        if (!files.IsWritableFile(target))
            return ReplaceStatus::NotWritable;  // the temporary file stays, closed and unlocked
        const ReplaceStatus status
            = PutInPlace(file, target, target, [&] { return files.Stamp(target) == read->stamp; });
        if (status != ReplaceStatus::Changed || round == 2)
            return status;
    }
}

}  // namespace tavrimo
