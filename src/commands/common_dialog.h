#pragma once
// dlgCommonDialog: the open and save file dialogs, set up the way the file
// commands want them (a title, a filter written as "Description|pattern",
// no overwrite prompt, no default extension). A cancelled dialog gives an
// empty file name and is no failure. The game's folders found on the machine
// (game_folders.h) stand in the dialog's sidebar.

#include <QObject>
#include <QString>

namespace tavrimo {

class CommonDialog : public QObject {
    Q_OBJECT

public:
    explicit CommonDialog(QWidget* owner);

    QString DialogTitle;
    QString Filter;    // "Config Files (*.cfg)|*.cfg"
    QString FileName;  // the chosen full path as the system spells it, empty when cancelled

    void ShowSave();
    void ShowOpen();

    // Tests answer Qt's own dialog; the platform's cannot be driven.
    void setUseNativeDialog(bool useNative) { useNative_ = useNative; }

    // "Desc|pattern|Desc|pattern" -> "Desc (pattern);;Desc (pattern)"
    static QString QtFilter(const QString& filter);

private:
    void show(bool save);
    QWidget* owner_;
    bool useNative_ = true;
    QString lastFolder_;  // where the last chosen file is, for the next dialog
};

}  // namespace tavrimo
