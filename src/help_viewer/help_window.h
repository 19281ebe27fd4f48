#pragma once
// The help viewer's window: the topics on a Contents tab, the keyword index
// on an Index tab, and the page being read beside them.

#include <QWidget>
#include <memory>

#include "help_viewer/help_pages.h"

class QLineEdit;
class QListView;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSortFilterProxyModel;
class QStringListModel;
class QTabWidget;

namespace tavrimo {

class HelpBrowser;
class HelpTextSearch;

// Where a window of the size of `wanted` goes on a screen whose free area is
// `available`: no larger than it, leaving room for a window manager's frame
// (`frame`), and moved wholly onto it, centred where it was not placed.
QRect PlaceWithin(const QRect& wanted, const QRect& available, const QMargins& frame);

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(HelpFile file, QWidget* parent = nullptr);
    ~HelpWindow() override;

    // What a help command asks for: the contents page, or the index with
    // `keyword` in its field. Other commands open at the contents page.
    void Open(unsigned command, const QString& keyword);

    void ShowContents();
    void ShowIndex(const QString& keyword);
    void ShowTopic(const QString& id);
    // A keyword with one topic shows that topic; one with several lists them.
    void DisplayKeyword(const QString& keyword);

private:
    void BuildControls();
    void DescribeControls();
    void FilterKeywords(const QString& typed);
    void DisplayCurrentKeyword();
    void Navigate(const QUrl& url);

    std::unique_ptr<HelpPages> pages_;
    QTabWidget* tabNavigation_ = nullptr;
    QListWidget* lstContents_ = nullptr;
    QLineEdit* txtKeyword_ = nullptr;
    QListView* lstKeywords_ = nullptr;
    QStringListModel* keywordModel_ = nullptr;
    QSortFilterProxyModel* keywordFilter_ = nullptr;
    QPushButton* cmdDisplay_ = nullptr;
    QPushButton* cmdBack_ = nullptr;
    QPushButton* cmdForward_ = nullptr;
    HelpBrowser* txtTopic_ = nullptr;
    HelpTextSearch* textSearch_ = nullptr;
};

}  // namespace tavrimo
