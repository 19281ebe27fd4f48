#pragma once
// frmEffects: the Effects dialog. It builds frames from the name in the name
// box with one of the effects (effects/effects.h), says how many frames it
// will make, refuses more than the frame list has room for, names what the
// game will change in them, and plays them live with the main window's
// preview stepping. OK hands the frames to the window, which appends them.

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "effects/effects.h"
#include "model/frame_list.h"
#include "model/preview.h"

class QComboBox;
class QDialogButtonBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTimer;

namespace tavrimo {

class RichTextBox;

class frmEffects : public QDialog {
    Q_OBJECT

public:
    // `room`: how many more frames the list takes. The preview steps at the
    // game's pace for `gamePace` (com_maxfps), and draws in the game's
    // colours with `gameColours`, as the main window's does.
    frmEffects(const ColouredText& name, int room, const EffectSettings& settings, std::optional<int> gamePace,
               bool gameColours, QWidget* parent = nullptr);
    ~frmEffects() override;

    EffectSettings settings() const;  // as the controls stand
    // The frames OK adds: made, and within the room.
    const std::vector<AnimationFrame>& frames() const { return frames_.frames(); }
    bool canAdd() const;

    // "Rainbow Cycle": the menu item's caption without its letter, and the
    // name of the change for Undo.
    static QString EffectTitle(Effect effect);

    void previewTimer_Timer();

private:
    void createControls();
    QComboBox* newColourBox(const char* name, bool withNamesColours);
    void showSettings(const EffectSettings& settings);
    void showRows(Effect effect);
    void update();

    ColouredText name_;
    int room_;
    bool gameColours_;
    FrameList frames_;  // what the preview plays and OK adds
    Preview preview_;
    std::string shownNameRtf_;

    QComboBox* cboEffect = nullptr;
    QLabel* lblDescription = nullptr;
    QFormLayout* form_ = nullptr;
    QLineEdit* txtColours = nullptr;
    QLabel* lblColourSwatches = nullptr;
    QWidget* colourRow_ = nullptr;
    QSpinBox* spnBand = nullptr;
    QComboBox* cboBase = nullptr;
    QComboBox* cboHighlight = nullptr;
    QSpinBox* spnWidth = nullptr;
    QComboBox* cboBlinkColour = nullptr;
    QSpinBox* spnWindow = nullptr;
    QSpinBox* spnGap = nullptr;
    QComboBox* cboDirection = nullptr;
    QSpinBox* spnRepeat = nullptr;
    QLineEdit* txtDelay = nullptr;
    RichTextBox* rtPreview = nullptr;
    QLabel* lblFrames = nullptr;
    QLabel* lblGameHints = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QTimer* previewTimer = nullptr;
};

}  // namespace tavrimo
