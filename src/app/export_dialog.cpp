/*
 * Builds the export options dialog from starting choices, reads them back as the controls stand,
 * and asks for the picture file with Qt's save dialog. The dialog keeps a reference to the frame
 * list, so the list must outlive it, and rebuilds the GIF note from the frames' timeline each time
 * game pace is toggled.
 */
#include "app/export_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "export/animation_timeline.h"
#include "export/gif_encoder.h"

namespace tavrimo {

frmExport::frmExport(const FrameList& frames, const ExportChoices& choices, int maxFps, QWidget* parent)
    : QDialog(parent), frames_(frames), maxFps_(maxFps)
{
    setObjectName(QStringLiteral("frmExport"));
    setWindowTitle(tr("Export Animation"));

    chkGameColours_ = new QCheckBox(tr("Game &colours: each name as the game draws it"), this);
    chkGameColours_->setObjectName(QStringLiteral("chkGameColours"));
    chkGameColours_->setChecked(choices.gameColours);
    // The caption shows maxFps even while game pace starts unchecked, so the player sees which
    // rate ticking it would use.
    chkGamePace_ = new QCheckBox(tr("Game &pace: the game's frame times (com_maxfps %1)").arg(maxFps), this);
    chkGamePace_->setObjectName(QStringLiteral("chkGamePace"));
    chkGamePace_->setChecked(choices.gamePace);
    cboScale_ = new QComboBox(this);
    cboScale_->setObjectName(QStringLiteral("cboScale"));
    cboScale_->addItems({tr("1x"), tr("2x")});
    // A scale of 2 selects 2x and any other value 1x; choices() maps back, index 1 to 2 and
    // anything else to 1.
    cboScale_->setCurrentIndex(choices.scale == 2 ? 1 : 0);
    cboBackground_ = new QComboBox(this);
    cboBackground_->setObjectName(QStringLiteral("cboBackground"));
    cboBackground_->addItems({tr("Grey, as the preview"), tr("Dark, as the game")});
    cboBackground_->setCurrentIndex(choices.darkGround ? 1 : 0);
    lblGifNote_ = new QLabel(this);
    lblGifNote_->setObjectName(QStringLiteral("lblGifNote"));
    lblGifNote_->setWordWrap(true);

    auto* form = new QFormLayout;
    form->addRow(chkGameColours_);
    form->addRow(chkGamePace_);
    form->addRow(tr("&Scale:"), cboScale_);
    form->addRow(tr("&Background:"), cboBackground_);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(tr("&Export..."), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(lblGifNote_);
    layout->addWidget(buttons);

    // Only the pace changes the frames' times.
    connect(chkGamePace_, &QCheckBox::toggled, this, &frmExport::updateGifNote);
    // Run once so the note matches the starting pace before the dialog shows.
    updateGifNote();
}

ExportChoices frmExport::choices() const
{
    ExportChoices chosen;
    chosen.gameColours = chkGameColours_->isChecked();
    chosen.gamePace = chkGamePace_->isChecked();
    chosen.scale = cboScale_->currentIndex() == 1 ? 2 : 1;
    chosen.darkGround = cboBackground_->currentIndex() == 1;
    return chosen;
}

void frmExport::updateGifNote()
{
    std::vector<int> durations;
    // The timeline is built with the game's com_maxfps only while game pace is checked, and with
    // no pace otherwise, so the note follows the checkbox.
    for (const TimedFrame& step :
         AnimationTimeline(frames_, chkGamePace_->isChecked() ? std::optional(maxFps_) : std::nullopt))
        durations.push_back(step.durationMs);
    // GifTimes reports how many durations it folded into the following frame; only that count is
    // used here.
    const int merged = GifTimes(durations).merged;
    // GIF counts hundredths of a second, and viewers stretch shorter frames.
    if (merged == 0)
        lblGifNote_->setText(tr("As a GIF, every frame keeps its time."));
    else if (merged == 1)
        lblGifNote_->setText(tr("As a GIF, 1 frame shorter than 20 ms goes into the next frame's time."));
    else
        lblGifNote_->setText(tr("As a GIF, %1 frames shorter than 20 ms go into the next frame's time.").arg(merged));
}

QString AskPictureFile(QWidget* owner, const QString& suggested)
{
    QFileDialog dialog(owner, QObject::tr("Export Animation"));
    dialog.setObjectName(QStringLiteral("dlgExportPicture"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt's own dialog rather than the platform's, whose filter choice the connection below
    // follows.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const QString webp = QObject::tr("WebP pictures (*.webp)"), gif = QObject::tr("GIF pictures (*.gif)");
    dialog.setNameFilters({webp, gif});
    dialog.setDefaultSuffix(QStringLiteral("webp"));
    // Choosing a filter swaps the suffix added to a name typed bare: with the GIF filter "wave"
    // becomes wave.gif, with any other filter wave.webp.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, gif](const QString& filter) {
        dialog.setDefaultSuffix(filter == gif ? QStringLiteral("gif") : QStringLiteral("webp"));
    });
    // An empty suggestion leaves the dialog's own starting folder; otherwise it opens in the
    // suggestion's folder with its file name filled in.
    if (!suggested.isEmpty()) {
        dialog.setDirectory(QFileInfo(suggested).absolutePath());
        dialog.selectFile(QFileInfo(suggested).fileName());
    }
    // Cancel, or an accept with no file, returns an empty string, which the caller takes as giving
    // up.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // The path comes back with the platform's separators, such as backslashes on Windows.
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

}  // namespace tavrimo
