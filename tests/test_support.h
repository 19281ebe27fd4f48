/*
 * Builds coloured names from compact runs of text and colour and reduces them back to plain bytes.
 * It also gives each test a fresh directory under the system temporary folder, removed when the
 * test ends, with helpers that write, read and list raw files there.
 */
#pragma once
// Helpers shared by the core tests: coloured names written compactly, and
// throw-away directories with files in them.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "colour/coloured_text.h"
#include "colour/palette.h"

namespace tavrimo::test {

inline constexpr ColourValue kRed = RgbColour(255, 0, 0);
inline constexpr ColourValue kGreen = RgbColour(0, 255, 0);
inline constexpr ColourValue kBlue = RgbColour(0, 0, 255);

// {{"ab", kRed}, {"cd", kGreen}}
inline ColouredText Coloured(std::initializer_list<std::pair<std::string_view, ColourValue>> runs)
{
    // Each character of a run becomes one coloured byte, so {{"ab", kRed}} gives two red entries,
    // and an empty list gives empty text.
    ColouredText text;
    for (const auto& [chars, colour] : runs)
        for (char c : chars)
            text.push_back({c, colour});
    return text;
}

inline std::string PlainText(const ColouredText& text)
{
    std::string plain;
    for (const auto& c : text)
        plain += c.byte;
    return plain;
}

class TempDir {
public:
    TempDir()
    {
        std::random_device random;
        // Two random numbers make the name, so tests that run at the same time are unlikely to
        // share a directory.
        path_ = std::filesystem::temp_directory_path()
            / ("tavrimo-test-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir()
    {
        std::error_code ec;
        // Owner rights are added back first, since a test may have taken them away and remove_all
        // would then fail. The error code keeps the destructor from throwing.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / std::string(name); }

private:
    std::filesystem::path path_;
};

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes)
{
    // Binary and truncating, so the bytes land exactly as given, with no line-end translation,
    // replacing any earlier content.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The names in a directory, sorted.
inline std::vector<std::string> FileNames(const std::filesystem::path& directory)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    // Sorted because directory_iterator gives no fixed order.
    std::sort(names.begin(), names.end());
    return names;
}

inline std::string Fixture(std::string_view name)
{
    // TAVRIMO_FIXTURES_DIR must be defined at build time. A file that cannot be opened gives an
    // empty string, since the stream reads nothing.
    return ReadBytes(std::filesystem::path(TAVRIMO_FIXTURES_DIR) / std::string(name));
}

}  // namespace tavrimo::test
