#pragma once
// The toolbar's table: its buttons in order, each with a key, a picture and a
// tooltip, and the separators between them. The window runs a button's
// command by its key.

class QObject;
class QToolBar;
class QWidget;

namespace tavrimo {

class ImageList;

// imlToolbarIcons: every toolbar picture, by key.
ImageList* NewToolbarImages(QObject* owner);

// tbToolBar: fixed in place, 16-pixel pictures from `images`, and the
// table's buttons, each carrying its key as its data.
QToolBar* NewToolBar(QWidget* parent, const ImageList& images);

}  // namespace tavrimo
