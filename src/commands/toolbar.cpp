/*
 * Builds the toolbar's image list and the toolbar itself from a fixed table. Images are loaded by
 * key, and each button looks up its icon with its own key. A key without an image gets an empty
 * QIcon. The window finds a pressed button's command through the action's data, which holds that
 * key.
 */
#include "commands/toolbar.h"

#include <QAction>
#include <QToolBar>

#include "assets/assets.h"
#include "commands/image_list.h"

namespace tavrimo {
namespace {

struct Button {
    const char* key;  // null: a separator
    const char* tooltip;
};

// Table order is toolbar order. The two null entries give two separators in a row between Save and
// Copy.
constexpr Button kButtons[] = {
    {"New", "Throw out what you have and start over."},
    {"Open", "Open a Tavrimo created file."},
    {"Save", "Save this script.  Choose the RTCW\\Main directory."},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {"Copy", "Copy name with Wolf coloring to clipboard."},
};

}  // namespace

ImageList* NewToolbarImages(QObject* owner)
{
    auto* images = new ImageList(owner);
    images->setObjectName(QStringLiteral("imlToolbarIcons"));
    // Each picture is loaded from the assets under the same key the buttons use.
    for (const char* key : {"New", "Open", "Save", "Print", "Cut", "Copy", "Paste"})
        images->add(QString::fromLatin1(key), QIcon(assets::ToolbarImage(QString::fromLatin1(key))));
    return images;
}

QToolBar* NewToolBar(QWidget* parent, const ImageList& images)
{
    auto* toolBar = new QToolBar(parent);
    toolBar->setObjectName(QStringLiteral("tbToolBar"));
    // Neither movable nor floatable, so the toolbar stays fixed at the window's top.
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    toolBar->setIconSize(QSize(16, 16));
    for (const Button& button : kButtons) {
        if (!button.key) {
            toolBar->addSeparator();
            continue;
        }
        const QString key = QString::fromLatin1(button.key);
        // The key is also the action's text.
        QAction* action = toolBar->addAction(images.icon(key), key);
        // For example, the Save button's action is named tbToolBar_Save.
        action->setObjectName(QStringLiteral("tbToolBar_") + key);
        // The window reads this key to know which command to run.
        action->setData(key);
        action->setToolTip(QString::fromLatin1(button.tooltip));
    }
    return toolBar;
}

}  // namespace tavrimo
