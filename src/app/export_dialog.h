#pragma once
// frmExport: File > Export Animation's options (the game's colours and pace,
// the scale, the ground), with a note on what GIF does to frames too short
// for it; then the save dialog for the picture, whose file type chooses
// WebP or GIF.

#include <QDialog>

#include "app/export_choices.h"
#include "model/frame_list.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace tavrimo {

class frmExport : public QDialog {
    Q_OBJECT

public:
    // `maxFps`: the game's com_maxfps, for the note at the game's pace.
    frmExport(const FrameList& frames, const ExportChoices& choices, int maxFps, QWidget* parent = nullptr);

    ExportChoices choices() const;  // as the controls stand

private:
    void updateGifNote();

    const FrameList& frames_;
    int maxFps_;
    QCheckBox* chkGameColours_ = nullptr;
    QCheckBox* chkGamePace_ = nullptr;
    QComboBox* cboScale_ = nullptr;
    QComboBox* cboBackground_ = nullptr;
    QLabel* lblGifNote_ = nullptr;
};

// The picture to write, from Qt's own save dialog, starting at `suggested`
// (a full path); empty when cancelled. The file type chosen adds its ending
// to a name typed without one.
QString AskPictureFile(QWidget* owner, const QString& suggested);

}  // namespace tavrimo
