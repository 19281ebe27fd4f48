/*
 * Checks how GameProfileForFolder tells the original game from the open-source one by the main
 * folder it is given, and the defaults each profile sets.
 */
#include <gtest/gtest.h>

#include "script/game_profile.h"
#include "test_support.h"

namespace tavrimo {
namespace {

namespace fs = std::filesystem;

TEST(GameProfileForFolder, openSourceByItsHomeOrItsPrograms)
{
    test::TempDir root;
    const struct {
        fs::path folder;
        const char* program;  // a file beside main, or none
        GameProfile profile;
    } cases[] = {
        {root / ".wolf" / "main", nullptr, GameProfile::Original},
        {root / "RTCW" / "Main", "WolfMP.exe", GameProfile::Original},
        {root / ".local" / "share" / "iortcw" / "main", nullptr, GameProfile::OpenSource},
        {root / "IORTCW" / "main", nullptr, GameProfile::OpenSource},
        {root / "games" / "rtcw" / "main", "iowolfmp.x86_64", GameProfile::OpenSource},
        {root / "win" / "Main", "ioWolfMP.x86.exe", GameProfile::OpenSource},
        {root / "iortcw-notes" / "main", nullptr, GameProfile::Original},
    };
    // A parent of main named "iortcw", case aside, or a program beside main such as
    // "iowolfmp.x86_64" or "ioWolfMP.x86.exe" means OpenSource; "iortcw-notes" and "WolfMP.exe" do
    // not, and a missing folder falls back to Original.
    for (const auto& c : cases) {
        fs::create_directories(c.folder);
        if (c.program)
            test::WriteBytes(c.folder.parent_path() / c.program, "");
        EXPECT_EQ(GameProfileForFolder(c.folder), c.profile) << c.folder;
    }
    EXPECT_EQ(GameProfileForFolder(root / "missing" / "main"), GameProfile::Original);
}

TEST(GameProfile, defaults)
{
    EXPECT_EQ(DefaultMaxFps(GameProfile::Original), 85);
    EXPECT_EQ(DefaultMaxFps(GameProfile::OpenSource), 76);
    EXPECT_EQ(CommandBufferBytes(GameProfile::Original), 16u * 1024);
    EXPECT_EQ(CommandBufferBytes(GameProfile::OpenSource), 128u * 1024);
}

}  // namespace
}  // namespace tavrimo
