/*
 * Builds the help window and wires up its navigation. On the left are a Contents list and an Index
 * tab; on the right a HelpBrowser shows pages from a HelpPages object, and Back and Forward
 * buttons follow the browser's history. Every page change passes through Navigate with a URL from
 * help_pages. Contents items and text-search results lead to topic URLs, while the Index list is a
 * filtered view of the keyword index whose current row is what Display opens. Open is the entry
 * for an outside help command and chooses between the contents and the index.
 */
#include "help_viewer/help_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStringListModel>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "base/box_font.h"
#include "help_protocol/help_commands.h"
#include "help_viewer/help_browser.h"
#include "help_viewer/help_text_search.h"

namespace tavrimo {
namespace {

// Holds each contents item's topic id, while the item's display text is the title.
constexpr int kTopicIdRole = Qt::UserRole;

// The frame is unknown until the window is shown: room for a title bar.
constexpr QMargins kFrameAllowance(8, 32, 8, 8);

}  // namespace

QRect PlaceWithin(const QRect& wanted, const QRect& available, const QMargins& frame)
{
    // Example: a wanted 760x540 at (0,0) on a 1920x1040 area at (0,0) leaves a 1904x1000 room at
    // (8,32); the size fits, but (0,0) lies outside, so the window is centred in the room.
    const QRect room = available.marginsRemoved(frame);
    // The size is capped to the room first, so the result never exceeds it; a window that already
    // fits inside keeps its position.
    QRect placed(wanted.topLeft(), wanted.size().boundedTo(room.size()));
    if (!room.contains(placed))
        placed.moveCenter(room.center());
    return placed;
}

HelpWindow::HelpWindow(HelpFile file, QWidget* parent)
    : QWidget(parent), pages_(std::make_unique<HelpPages>(std::move(file)))
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(pages_->file().title);
    setFont(BoxFont());
    // The browser is constructed from *pages_ in BuildControls, so pages_ must be set before this
    // call.
    BuildControls();
}

HelpWindow::~HelpWindow() = default;

void HelpWindow::BuildControls()
{
    cmdBack_ = new QPushButton(QStringLiteral("&Back"), this);
    cmdBack_->setObjectName(QStringLiteral("cmdBack"));
    cmdForward_ = new QPushButton(QStringLiteral("&Forward"), this);
    cmdForward_->setObjectName(QStringLiteral("cmdForward"));
    // Both start disabled; the browser's backwardAvailable and forwardAvailable signals enable
    // them later.
    cmdBack_->setEnabled(false);
    cmdForward_->setEnabled(false);

    // Created without a parent; addTab gives it the tab widget as parent.
    lstContents_ = new QListWidget;
    lstContents_->setObjectName(QStringLiteral("lstContents"));
    for (const HelpTopic& topic : pages_->file().topics) {
        auto* item = new QListWidgetItem(topic.title, lstContents_);
        item->setData(kTopicIdRole, topic.id);
    }

    auto* indexPage = new QWidget;
    auto* lblKeyword = new QLabel(QStringLiteral("&Type a word to look for:"), indexPage);
    txtKeyword_ = new QLineEdit(indexPage);
    txtKeyword_->setObjectName(QStringLiteral("txtKeyword"));
    lblKeyword->setBuddy(txtKeyword_);
    QStringList keywordTexts;
    for (const HelpKeyword& keyword : pages_->keywords())
        keywordTexts << keyword.text;
    // The model holds only texts, already sorted by BuildKeywordIndex; the proxy is never told to
    // sort, so it keeps that order and only filters.
    keywordModel_ = new QStringListModel(keywordTexts, this);
    keywordFilter_ = new QSortFilterProxyModel(this);
    keywordFilter_->setSourceModel(keywordModel_);
    keywordFilter_->setFilterCaseSensitivity(Qt::CaseInsensitive);
    lstKeywords_ = new QListView(indexPage);
    lstKeywords_->setObjectName(QStringLiteral("lstKeywords"));
    lstKeywords_->setModel(keywordFilter_);
    lstKeywords_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cmdDisplay_ = new QPushButton(QStringLiteral("&Display"), indexPage);
    cmdDisplay_->setObjectName(QStringLiteral("cmdDisplay"));
    auto* indexLayout = new QVBoxLayout(indexPage);
    indexLayout->addWidget(lblKeyword);
    indexLayout->addWidget(txtKeyword_);
    indexLayout->addWidget(lstKeywords_);
    textSearch_ = new HelpTextSearch(pages_->file(), indexPage);
    indexLayout->addWidget(textSearch_);
    indexLayout->addWidget(cmdDisplay_, 0, Qt::AlignRight);

    tabNavigation_ = new QTabWidget;
    tabNavigation_->setObjectName(QStringLiteral("tabNavigation"));
    tabNavigation_->addTab(lstContents_, QStringLiteral("&Contents"));
    tabNavigation_->addTab(indexPage, QStringLiteral("&Index"));

    txtTopic_ = new HelpBrowser(*pages_);
    txtTopic_->setObjectName(QStringLiteral("txtTopic"));

    auto* splitter = new QSplitter(this);
    splitter->addWidget(tabNavigation_);
    splitter->addWidget(txtTopic_);
    splitter->setStretchFactor(1, 1);
    // The contents as wide as their longest title, with room for a scroll bar.
    lstContents_->setMinimumWidth(lstContents_->sizeHintForColumn(0) + 2 * lstContents_->frameWidth()
                                  + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, lstContents_) + 4);
    // At least 270 pixels, wider if the tabs need it; 490 is the page's starting width, and the
    // window width below is their sum plus the handle and margins, never under 760.
    const int navigationWidth = std::max(270, tabNavigation_->minimumSizeHint().width());
    splitter->setSizes({navigationWidth, 490});

    DescribeControls();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdBack_);
    buttons->addWidget(cmdForward_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(splitter, 1);
    resize(std::max(760,
                    navigationWidth + 490 + splitter->handleWidth() + layout->contentsMargins().left()
                        + layout->contentsMargins().right()),
           540);
    // The window is fitted into the screen's available area only when a screen is known, with
    // kFrameAllowance left for the frame.
    if (const QScreen* screen = this->screen())
        setGeometry(PlaceWithin(QRect(QPoint(), size()), screen->availableGeometry(), kFrameAllowance));

    connect(cmdBack_, &QPushButton::clicked, txtTopic_, &QTextBrowser::backward);
    connect(cmdForward_, &QPushButton::clicked, txtTopic_, &QTextBrowser::forward);
    connect(txtTopic_, &QTextBrowser::backwardAvailable, cmdBack_, &QWidget::setEnabled);
    connect(txtTopic_, &QTextBrowser::forwardAvailable, cmdForward_, &QWidget::setEnabled);
    // Clicks and activations both open the topic, so a mouse click and Enter each work.
    connect(lstContents_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ShowTopic(item->data(kTopicIdRole).toString()); });
    connect(lstContents_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { ShowTopic(item->data(kTopicIdRole).toString()); });
    // Every edit refilters the keywords and reruns the text search through FilterKeywords.
    connect(txtKeyword_, &QLineEdit::textChanged, this, &HelpWindow::FilterKeywords);
    connect(txtKeyword_, &QLineEdit::returnPressed, this, &HelpWindow::DisplayCurrentKeyword);
    connect(lstKeywords_, &QListView::activated, this, &HelpWindow::DisplayCurrentKeyword);
    connect(cmdDisplay_, &QPushButton::clicked, this, &HelpWindow::DisplayCurrentKeyword);
    connect(textSearch_, &HelpTextSearch::topicChosen, this, &HelpWindow::ShowTopic);
}

// What a screen reader says of each control: the lists and the page have no
// caption of their own; the buttons and the field take theirs (the field its
// label's).
void HelpWindow::DescribeControls()
{
    setAccessibleDescription(QStringLiteral("The player's guide"));
    tabNavigation_->setAccessibleName(QStringLiteral("Contents and index"));
    lstContents_->setAccessibleName(QStringLiteral("Topics"));
    lstContents_->setAccessibleDescription(QStringLiteral("Enter opens the topic"));
    txtKeyword_->setAccessibleDescription(QStringLiteral("Narrows the keywords below to those that hold it"));
    lstKeywords_->setAccessibleName(QStringLiteral("Keywords"));
    lstKeywords_->setAccessibleDescription(QStringLiteral("Enter shows the keyword's topic"));
    cmdDisplay_->setAccessibleDescription(QStringLiteral("Shows the chosen keyword's topic"));
    cmdBack_->setAccessibleDescription(QStringLiteral("The page read before"));
    cmdForward_->setAccessibleDescription(QStringLiteral("The page read after this one"));
    txtTopic_->setAccessibleName(QStringLiteral("Page"));
}

void HelpWindow::Open(unsigned command, const QString& keyword)
{
    // kHelpPartialKey opens the index with the keyword typed in; any other command shows the
    // contents.
    if (command == kHelpPartialKey)
        ShowIndex(keyword);
    else
        ShowContents();
}

void HelpWindow::ShowContents()
{
    tabNavigation_->setCurrentWidget(lstContents_);
    Navigate(ContentsUrl());
    lstContents_->setFocus();
}

void HelpWindow::ShowIndex(const QString& keyword)
{
    // The index tab is found through the field's parent page, since no member holds that page.
    tabNavigation_->setCurrentIndex(tabNavigation_->indexOf(txtKeyword_->parentWidget()));
    // The contents are shown only when nothing is displayed yet, so a topic already open stays.
    if (txtTopic_->source().isEmpty())
        Navigate(ContentsUrl());
    txtKeyword_->setText(keyword);
    FilterKeywords(keyword);  // also when the text did not change
    txtKeyword_->setFocus();
}

void HelpWindow::ShowTopic(const QString& id) { Navigate(TopicUrl(id)); }

void HelpWindow::DisplayKeyword(const QString& keyword)
{
    const HelpKeyword* found = pages_->keyword(keyword);
    // A keyword with exactly one topic opens it directly; otherwise the keyword page lists its
    // topics or says none lists it.
    if (found && found->topicIds.size() == 1)
        ShowTopic(found->topicIds.first());
    else
        Navigate(KeywordUrl(keyword));
}

void HelpWindow::FilterKeywords(const QString& typed)
{
    // A fixed string, so characters such as '*' or '.' are matched literally.
    keywordFilter_->setFilterFixedString(typed);
    // Prefer a keyword that begins with what was typed over one that only contains it.
    int best = 0;
    // Example: typing "map" with "bitmap" listed before "maps" selects "maps"; when no row begins
    // with the text, row 0 is chosen.
    for (int row = 0; row < keywordFilter_->rowCount(); ++row) {
        if (keywordFilter_->index(row, 0).data().toString().startsWith(typed, Qt::CaseInsensitive)) {
            best = row;
            break;
        }
    }
    if (keywordFilter_->rowCount() > 0)
        lstKeywords_->setCurrentIndex(keywordFilter_->index(best, 0));
    // The filtered count lets the text search say that nothing matched only when no keyword
    // matched either.
    textSearch_->Search(typed, keywordFilter_->rowCount());
}

void HelpWindow::DisplayCurrentKeyword()
{
    const QModelIndex current = lstKeywords_->currentIndex();
    if (current.isValid())
        DisplayKeyword(current.data().toString());
}

void HelpWindow::Navigate(const QUrl& url)
{
    // A URL that is already shown is not set again, so the page is not reloaded; HtmlResource
    // makes the browser treat every page as HTML.
    if (txtTopic_->source() != url)
        txtTopic_->setSource(url, QTextDocument::HtmlResource);
}

}  // namespace tavrimo
