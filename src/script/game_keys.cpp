/*
 * Decides which key names the game's bind command accepts, and suggests nearby table names for one
 * it rejects. IsGameKeyName tries three forms in turn: a single character, a "0x" key code checked
 * by IsKeyCode and HexDigit, and the kKeyNames table. ClosestKeyNames scores every table name with
 * Distance, an edit distance that folds letter case through Lower, and returns the lowest scores
 * first. Nothing is kept between calls, and the table is a compile-time constant.
 */
#include "script/game_keys.h"

#include <algorithm>
#include <array>

#include "colour/ascii.h"
#include "colour/game_console.h"

namespace tavrimo {
namespace {

// The names of the game's key-name table.
constexpr std::array kKeyNames{
    std::string_view{"TAB"},
    std::string_view{"ENTER"},
    std::string_view{"ESCAPE"},
    std::string_view{"SPACE"},
    std::string_view{"BACKSPACE"},
    std::string_view{"UPARROW"},
    std::string_view{"DOWNARROW"},
    std::string_view{"LEFTARROW"},
    std::string_view{"RIGHTARROW"},
    std::string_view{"ALT"},
    std::string_view{"CTRL"},
    std::string_view{"SHIFT"},
    std::string_view{"CAPSLOCK"},
    std::string_view{"F1"},
    std::string_view{"F2"},
    std::string_view{"F3"},
    std::string_view{"F4"},
    std::string_view{"F5"},
    std::string_view{"F6"},
    std::string_view{"F7"},
    std::string_view{"F8"},
    std::string_view{"F9"},
    std::string_view{"F10"},
    std::string_view{"F11"},
    std::string_view{"F12"},
    std::string_view{"F13"},
    std::string_view{"F14"},
    std::string_view{"F15"},
    std::string_view{"INS"},
    std::string_view{"DEL"},
    std::string_view{"PGDN"},
    std::string_view{"PGUP"},
    std::string_view{"HOME"},
    std::string_view{"END"},
    std::string_view{"MOUSE1"},
    std::string_view{"MOUSE2"},
    std::string_view{"MOUSE3"},
    std::string_view{"MOUSE4"},
    std::string_view{"MOUSE5"},
    std::string_view{"MWHEELUP"},
    std::string_view{"MWHEELDOWN"},
    std::string_view{"JOY1"},
    std::string_view{"JOY2"},
    std::string_view{"JOY3"},
    std::string_view{"JOY4"},
    std::string_view{"JOY5"},
    std::string_view{"JOY6"},
    std::string_view{"JOY7"},
    std::string_view{"JOY8"},
    std::string_view{"JOY9"},
    std::string_view{"JOY10"},
    std::string_view{"JOY11"},
    std::string_view{"JOY12"},
    std::string_view{"JOY13"},
    std::string_view{"JOY14"},
    std::string_view{"JOY15"},
    std::string_view{"JOY16"},
    std::string_view{"JOY17"},
    std::string_view{"JOY18"},
    std::string_view{"JOY19"},
    std::string_view{"JOY20"},
    std::string_view{"JOY21"},
    std::string_view{"JOY22"},
    std::string_view{"JOY23"},
    std::string_view{"JOY24"},
    std::string_view{"JOY25"},
    std::string_view{"JOY26"},
    std::string_view{"JOY27"},
    std::string_view{"JOY28"},
    std::string_view{"JOY29"},
    std::string_view{"JOY30"},
    std::string_view{"JOY31"},
    std::string_view{"JOY32"},
    std::string_view{"AUX1"},
    std::string_view{"AUX2"},
    std::string_view{"AUX3"},
    std::string_view{"AUX4"},
    std::string_view{"AUX5"},
    std::string_view{"AUX6"},
    std::string_view{"AUX7"},
    std::string_view{"AUX8"},
    std::string_view{"AUX9"},
    std::string_view{"AUX10"},
    std::string_view{"AUX11"},
    std::string_view{"AUX12"},
    std::string_view{"AUX13"},
    std::string_view{"AUX14"},
    std::string_view{"AUX15"},
    std::string_view{"AUX16"},
    std::string_view{"KP_HOME"},
    std::string_view{"KP_UPARROW"},
    std::string_view{"KP_PGUP"},
    std::string_view{"KP_LEFTARROW"},
    std::string_view{"KP_5"},
    std::string_view{"KP_RIGHTARROW"},
    std::string_view{"KP_END"},
    std::string_view{"KP_DOWNARROW"},
    std::string_view{"KP_PGDN"},
    std::string_view{"KP_ENTER"},
    std::string_view{"KP_INS"},
    std::string_view{"KP_DEL"},
    std::string_view{"KP_SLASH"},
    std::string_view{"KP_MINUS"},
    std::string_view{"KP_PLUS"},
    std::string_view{"KP_NUMLOCK"},
    std::string_view{"KP_STAR"},
    std::string_view{"KP_EQUALS"},
    std::string_view{"PAUSE"},
    std::string_view{"SEMICOLON"},
    std::string_view{"COMMAND"},
    std::string_view{"WORLD_0"},
    std::string_view{"WORLD_1"},
    std::string_view{"WORLD_2"},
    std::string_view{"WORLD_3"},
    std::string_view{"WORLD_4"},
    std::string_view{"WORLD_5"},
    std::string_view{"WORLD_6"},
    std::string_view{"WORLD_7"},
    std::string_view{"WORLD_8"},
    std::string_view{"WORLD_9"},
    std::string_view{"WORLD_10"},
    std::string_view{"WORLD_11"},
    std::string_view{"WORLD_12"},
    std::string_view{"WORLD_13"},
    std::string_view{"WORLD_14"},
    std::string_view{"WORLD_15"},
    std::string_view{"WORLD_16"},
    std::string_view{"WORLD_17"},
    std::string_view{"WORLD_18"},
    std::string_view{"WORLD_19"},
    std::string_view{"WORLD_20"},
    std::string_view{"WORLD_21"},
    std::string_view{"WORLD_22"},
    std::string_view{"WORLD_23"},
    std::string_view{"WORLD_24"},
    std::string_view{"WORLD_25"},
    std::string_view{"WORLD_26"},
    std::string_view{"WORLD_27"},
    std::string_view{"WORLD_28"},
    std::string_view{"WORLD_29"},
    std::string_view{"WORLD_30"},
    std::string_view{"WORLD_31"},
    std::string_view{"WORLD_32"},
    std::string_view{"WORLD_33"},
    std::string_view{"WORLD_34"},
    std::string_view{"WORLD_35"},
    std::string_view{"WORLD_36"},
    std::string_view{"WORLD_37"},
    std::string_view{"WORLD_38"},
    std::string_view{"WORLD_39"},
    std::string_view{"WORLD_40"},
    std::string_view{"WORLD_41"},
    std::string_view{"WORLD_42"},
    std::string_view{"WORLD_43"},
    std::string_view{"WORLD_44"},
    std::string_view{"WORLD_45"},
    std::string_view{"WORLD_46"},
    std::string_view{"WORLD_47"},
    std::string_view{"WORLD_48"},
    std::string_view{"WORLD_49"},
    std::string_view{"WORLD_50"},
    std::string_view{"WORLD_51"},
    std::string_view{"WORLD_52"},
    std::string_view{"WORLD_53"},
    std::string_view{"WORLD_54"},
    std::string_view{"WORLD_55"},
    std::string_view{"WORLD_56"},
    std::string_view{"WORLD_57"},
    std::string_view{"WORLD_58"},
    std::string_view{"WORLD_59"},
    std::string_view{"WORLD_60"},
    std::string_view{"WORLD_61"},
    std::string_view{"WORLD_62"},
    std::string_view{"WORLD_63"},
    std::string_view{"WORLD_64"},
    std::string_view{"WORLD_65"},
    std::string_view{"WORLD_66"},
    std::string_view{"WORLD_67"},
    std::string_view{"WORLD_68"},
    std::string_view{"WORLD_69"},
    std::string_view{"WORLD_70"},
    std::string_view{"WORLD_71"},
    std::string_view{"WORLD_72"},
    std::string_view{"WORLD_73"},
    std::string_view{"WORLD_74"},
    std::string_view{"WORLD_75"},
    std::string_view{"WORLD_76"},
    std::string_view{"WORLD_77"},
    std::string_view{"WORLD_78"},
    std::string_view{"WORLD_79"},
    std::string_view{"WORLD_80"},
    std::string_view{"WORLD_81"},
    std::string_view{"WORLD_82"},
    std::string_view{"WORLD_83"},
    std::string_view{"WORLD_84"},
    std::string_view{"WORLD_85"},
    std::string_view{"WORLD_86"},
    std::string_view{"WORLD_87"},
    std::string_view{"WORLD_88"},
    std::string_view{"WORLD_89"},
    std::string_view{"WORLD_90"},
    std::string_view{"WORLD_91"},
    std::string_view{"WORLD_92"},
    std::string_view{"WORLD_93"},
    std::string_view{"WORLD_94"},
    std::string_view{"WORLD_95"},
    std::string_view{"WINDOWS"},
    std::string_view{"COMPOSE"},
    std::string_view{"MODE"},
    std::string_view{"HELP"},
    std::string_view{"PRINT"},
    std::string_view{"SYSREQ"},
    std::string_view{"SCROLLOCK"},
    std::string_view{"BREAK"},
    std::string_view{"MENU"},
    std::string_view{"POWER"},
    std::string_view{"EURO"},
    std::string_view{"UNDO"},
    std::string_view{"PAD0_A"},
    std::string_view{"PAD0_B"},
    std::string_view{"PAD0_X"},
    std::string_view{"PAD0_Y"},
    std::string_view{"PAD0_BACK"},
    std::string_view{"PAD0_GUIDE"},
    std::string_view{"PAD0_START"},
    std::string_view{"PAD0_LEFTSTICK_CLICK"},
    std::string_view{"PAD0_RIGHTSTICK_CLICK"},
    std::string_view{"PAD0_LEFTSHOULDER"},
    std::string_view{"PAD0_RIGHTSHOULDER"},
    std::string_view{"PAD0_DPAD_UP"},
    std::string_view{"PAD0_DPAD_DOWN"},
    std::string_view{"PAD0_DPAD_LEFT"},
    std::string_view{"PAD0_DPAD_RIGHT"},
    std::string_view{"PAD0_LEFTSTICK_LEFT"},
    std::string_view{"PAD0_LEFTSTICK_RIGHT"},
    std::string_view{"PAD0_LEFTSTICK_UP"},
    std::string_view{"PAD0_LEFTSTICK_DOWN"},
    std::string_view{"PAD0_RIGHTSTICK_LEFT"},
    std::string_view{"PAD0_RIGHTSTICK_RIGHT"},
    std::string_view{"PAD0_RIGHTSTICK_UP"},
    std::string_view{"PAD0_RIGHTSTICK_DOWN"},
    std::string_view{"PAD0_LEFTTRIGGER"},
    std::string_view{"PAD0_RIGHTTRIGGER"},
    std::string_view{"PAD0_MISC1"},
    std::string_view{"PAD0_PADDLE1"},
    std::string_view{"PAD0_PADDLE2"},
};

// Returns the value of one hexadecimal digit, 0 to 15, or -1 for any other character; both letter
// cases count.
int HexDigit(char c)
{
    if (ascii::IsDigit(c))
        return c - '0';
    // Setting bit 0x20 folds 'A'..'F' onto 'a'..'f': 'C' (0x43) becomes 'c' (0x63), which yields
    // 12. Only 'A'..'F' and 'a'..'f' end up in that range, so no other byte is taken for a digit.
    const char lower = static_cast<char>(c | 0x20);
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// "0x" (a small x only) and hexadecimal digits naming a key code.
bool IsKeyCode(std::string_view name)
{
    // At least one digit must follow the prefix, so a bare "0x" is refused, and so is "0X".
    if (name.size() < 3 || name[0] != '0' || name[1] != 'x')
        return false;
    // Digits are added left to right in base 16, with the most significant digit first.
    long long code = 0;
    for (char c : name.substr(2)) {
        const int digit = HexDigit(c);
        // A single non-hex character anywhere after the prefix, such as the 'g' in "0x1g", refuses
        // the whole name.
        if (digit < 0)
            return false;
        code = code * 16 + digit;
        // This check runs after every digit, so code stays below 256 before the next multiply and
        // a long run of digits cannot overflow. "0xff" reaches 255 and passes, while "0x100"
        // reaches 256 at its third digit and fails. Leading zeros, as in "0x00ff", are allowed.
        if (code >= kKeyCodes)
            return false;
    }
    return true;
}

// Folds ASCII letters to lower case for Distance; every other byte is compared as it is.
char Lower(char c) { return ascii::IsLetter(c) ? static_cast<char>(c | 0x20) : c; }

// Edits (insert, remove, replace one character) from one name to the
// other, letter case aside.
std::size_t Distance(std::string_view a, std::string_view b)
{
    // Keeps a single row of the edit-distance table. Before row i is computed, row[j] is the
    // distance from the first i-1 characters of a to the first j characters of b.
    std::vector<std::size_t> row(b.size() + 1);
    // Row zero: turning an empty prefix into j characters of b takes j insertions.
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // diagonal holds the previous row's value at j-1, the cost so far before matching a[i-1]
        // against b[j-1].
        std::size_t diagonal = row[0];
        // i characters of a against an empty b cost i removals.
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Saved before it is overwritten, because it becomes the diagonal for column j+1.
            const std::size_t above = row[j];
            // Takes the cheapest of three choices: remove a[i-1] (from above), insert b[j-1] (from
            // the left), or replace, which is free when the two characters match apart from letter
            // case. "ENTR" against "ENTER" ends at 1, one insertion, and "tab" against "TAB" ends
            // at 0.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1)});
            diagonal = above;
        }
    }
    // After the last row this is the full distance; when a is empty it is just b's length.
    return row[b.size()];
}

}  // namespace

// Accepts a name as soon as one of the three forms matches, trying the cheapest check first.
bool IsGameKeyName(std::string_view name)
{
    // Any one-character name counts as a key without looking at the table.
    if (name.size() == 1)
        return true;
    if (IsKeyCode(name))
        return true;
    // Table names are compared through console::SameName, so the table lookup follows that
    // function's rules for letter case.
    return std::any_of(kKeyNames.begin(), kKeyNames.end(),
                       [&](std::string_view known) { return console::SameName(known, name); });
}

// Every table name is scored, so the cost is the table's size times the product of the two names'
// lengths; the cut below keeps the given name at 64 characters or fewer.
std::vector<std::string> ClosestKeyNames(std::string_view name, std::size_t most)
{
    // A name longer than any key is cut first: its distance grows no less.
    name = name.substr(0, 64);
    std::vector<std::pair<std::size_t, std::string_view>> ranked;
    // Reserves one slot per table name, since each name is ranked.
    ranked.reserve(kKeyNames.size());
    for (std::string_view known : kKeyNames)
        ranked.emplace_back(Distance(name, known), known);
    // The sort is stable, so names at the same distance keep table order and the earlier table
    // entry comes first in a tie.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> closest;
    // Stops after `most` names or at the end of the table; with most equal to 0 the result is
    // empty.
    for (std::size_t i = 0; i < ranked.size() && closest.size() < most; ++i)
        closest.emplace_back(ranked[i].second);
    return closest;
}

}  // namespace tavrimo
