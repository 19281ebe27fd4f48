#pragma once
// frmEffects: the Effects dialog. It builds frames from the name in the name
// box with one of the effects of the table (effects/effects.h), shows the
// rows the effect reads, says how many frames it will make, refuses more
// than the frame list has room for and a delay Save would refuse, says how
// many frames the game would change and offers settings that fit, and plays
// the frames with the main window's preview player. Add Frames hands the
// frames to the window, which appends them.

#include <QDialog>
#include <optional>
#include <utility>
#include <vector>

#include "app/preview_player.h"
#include "effects/effects.h"
#include "model/frame_list.h"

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
    // The frames Add Frames adds: made, and within the room.
    const std::vector<AnimationFrame>& frames() const { return frames_.frames(); }
    bool canAdd() const;

private slots:
    void previewTimer_Timer();

private:
    void createControls();
    QComboBox* newColourBox(const char* name, bool withNamesColours);
    QLabel* newRow(const QString& caption, QWidget* field, QWidget* buddy, unsigned parameter);
    void showSettings(const EffectSettings& settings);
    void showRows(Effect effect);
    void update();
    void showGameCheck(const EffectSettings& settings, const EffectResult& made);
    bool showDelayCheck(const std::string& delayText);
    void growToContents();

    ColouredText name_;
    int room_;
    FrameList frames_;  // what the preview plays and Add Frames adds
    PreviewPlayer player_{frames_};
    bool delayRefused_ = false;
    std::vector<std::pair<unsigned, QWidget*>> parameterRows_;  // the field of each parameter's row

    QComboBox* effectCombo_ = nullptr;
    QLabel* descriptionLabel_ = nullptr;
    QFormLayout* form_ = nullptr;
    QLineEdit* coloursEdit_ = nullptr;
    QLabel* colourSwatches_ = nullptr;
    QWidget* colourRow_ = nullptr;
    QSpinBox* bandSpin_ = nullptr;
    QComboBox* baseCombo_ = nullptr;
    QComboBox* highlightCombo_ = nullptr;
    QSpinBox* widthSpin_ = nullptr;
    QComboBox* blinkColourCombo_ = nullptr;
    QSpinBox* windowSpin_ = nullptr;
    QSpinBox* gapSpin_ = nullptr;
    QComboBox* directionCombo_ = nullptr;
    QLabel* repeatLabel_ = nullptr;
    QSpinBox* repeatSpin_ = nullptr;
    QLineEdit* delayEdit_ = nullptr;
    RichTextBox* previewBox_ = nullptr;
    QLabel* framesLabel_ = nullptr;
    QLabel* gameHintsLabel_ = nullptr;
    QPushButton* fitSettingButton_ = nullptr;
    QPushButton* fitNameButton_ = nullptr;
    QLabel* delayHintLabel_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QTimer* previewTimer_ = nullptr;
    std::optional<int> fitBand_;
    std::optional<int> fitWindow_;
    std::optional<std::size_t> fitLetters_;
};

}  // namespace tavrimo
