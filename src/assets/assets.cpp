/*
 * Finds the resource path of a toolbar picture by its key, searching a fixed table of seven
 * entries.
 */
#include "assets/assets.h"

#include <array>

namespace tavrimo::assets {

namespace {

struct ToolbarEntry {
    QLatin1StringView key;
    QLatin1StringView path;
};

// Keys and paths are Latin-1 views of string literals, so the whole table is built at compile
// time.
constexpr std::array kToolbar{
    ToolbarEntry{QLatin1StringView{"New"}, QLatin1StringView{":/assets/toolbar/new.png"}},
    ToolbarEntry{QLatin1StringView{"Open"}, QLatin1StringView{":/assets/toolbar/open.png"}},
    ToolbarEntry{QLatin1StringView{"Save"}, QLatin1StringView{":/assets/toolbar/save.png"}},
    ToolbarEntry{QLatin1StringView{"Print"}, QLatin1StringView{":/assets/toolbar/print.png"}},
    ToolbarEntry{QLatin1StringView{"Cut"}, QLatin1StringView{":/assets/toolbar/cut.png"}},
    ToolbarEntry{QLatin1StringView{"Copy"}, QLatin1StringView{":/assets/toolbar/copy.png"}},
    ToolbarEntry{QLatin1StringView{"Paste"}, QLatin1StringView{":/assets/toolbar/paste.png"}},
};

}  // namespace

QString ToolbarImage(QStringView key)
{
    for (const ToolbarEntry& entry : kToolbar) {
        // An exact, case-sensitive comparison, checked entry by entry in table order.
        if (key == entry.key) {
            return entry.path;
        }
    }
    // A key that matches no entry gives an empty QString, which callers can test for.
    return {};
}

}  // namespace tavrimo::assets
