/*
 * Lists the day files of a folder for picking a stock, filters them by typed code prefix and keeps
 * the open stock selected. setFolder starts a background thread that reads the folder; its result
 * is posted back to the panel's thread as takeListing, which drops any result older than the
 * latest request. Entries then go to MarketListModel, where shown_ holds, in rising order, the
 * indices of entries the filter lets through. The current file is kept as a path, not a row, so
 * markCurrent and step can find it again after each refilter or relisting.
 */
#include "app/market_list_panel.h"

#include <QAbstractListModel>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "quotes/quotes_reader.h"
#include "scan/day_file_listing.h"
#include "scan/security_code.h"
#include "widgets/qt_text.h"

namespace tarnvik {

namespace {

// One day file of the folder.
struct MarketEntry {
    std::string code;  // UTF-8, for the filter
    QString text;      // "sh600000 上海"
    QString file;      // as the folder was given, then the relative path: to open
    QString key;       // the absolute, clean path: to find the chart's file
    QString relative;  // shown as the tooltip
};

// Absolute, then cleaned, so different spellings match: with the working directory /w,
// "data/../data/sh600000.day" and "/w/data/sh600000.day" both give "/w/data/sh600000.day".
QString KeyOf(const QString& file) {
    return QDir::cleanPath(QFileInfo(file).absoluteFilePath());
}

}  // namespace

// Shared by the lister thread and the queued call that delivers it; holds either entries or an
// error message.
struct MarketListPanel::Listing {
    std::vector<MarketEntry> entries;
    QString error;
};

// The folder's entries, and the ones the filter lets through.
class MarketListModel : public QAbstractListModel {
  public:
    using QAbstractListModel::QAbstractListModel;

    // Refilters with the text already typed, so a new folder keeps the filter.
    void setEntries(std::vector<MarketEntry> entries) {
        entries_ = std::move(entries);
        refilter();
    }
    void setFilter(const std::string& typed) {
        typed_ = typed;
        refilter();
    }
    // A flat list: no index has children.
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(shown_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount()) return {};
        const MarketEntry& entry = shownEntry(index.row());
        if (role == Qt::DisplayRole) return entry.text;
        if (role == Qt::ToolTipRole) return entry.relative;
        return {};
    }
    // Maps a shown row to its entry through shown_; the row must be below rowCount(), because
    // nothing here checks it.
    const MarketEntry& shownEntry(int row) const {
        return entries_[shown_[static_cast<std::size_t>(row)]];
    }
    int total() const { return static_cast<int>(entries_.size()); }
    // The entry of a file, shown or not.
    std::optional<std::size_t> entryOf(const QString& key) const {
        // A linear search by key; the first match wins.
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].key == key) return i;
        return std::nullopt;
    }
    // The shown row of an entry, or where it would be: the first shown row after it.
    int shownRowAtOrAfter(std::size_t entry) const {
        // Works because shown_ is rising: with shown_ {1, 4, 7}, entry 4 gives row 1 and entry 5
        // gives row 2, the row of entry 7.
        return static_cast<int>(std::lower_bound(shown_.begin(), shown_.end(), entry) -
                                shown_.begin());
    }
    bool isShown(std::size_t entry) const {
        return std::binary_search(shown_.begin(), shown_.end(), entry);
    }

  private:
    // Rebuilds shown_ in entry order, keeping it rising for lower_bound and binary_search. The
    // model reset drops the view's current index and selection, so callers run markCurrent
    // afterwards.
    void refilter() {
        beginResetModel();
        shown_.clear();
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (CodeStartsWith(entries_[i].code, typed_)) shown_.push_back(i);
        endResetModel();
    }

    std::vector<MarketEntry> entries_;
    std::vector<std::size_t> shown_;  // rising
    std::string typed_;
};

namespace {

// Reads the folder and makes the list's texts, off the interface thread.
std::vector<MarketEntry> EntriesOf(const std::string& folder, const DayFileListing& listing) {
    std::vector<MarketEntry> entries;
    entries.reserve(listing.entries.size());
    for (const DayFileEntry& entry : listing.entries) {
        // Listing entries that carry a problem are skipped, so the count covers openable files
        // only.
        if (!entry.problem.empty()) continue;  // an unreadable subfolder: no file to open
        MarketEntry e;
        e.code = DayFileCode(entry.path);
        const std::string_view market = MarketNameOf(e.code);
        // The market name is appended only when one is known for the code.
        e.text = FromUtf8(market.empty() ? e.code : e.code + " " + std::string(market));
        e.file = FromUtf8(PathInFolder(folder, entry.path));
        e.key = KeyOf(e.file);
        e.relative = FromUtf8(entry.path);
        entries.push_back(std::move(e));
    }
    return entries;
}

}  // namespace

MarketListPanel::MarketListPanel(QWidget* parent) : QWidget(parent) {
    model_ = new MarketListModel(this);
    filterEdit = new QLineEdit(this);
    filterEdit->setPlaceholderText(FromUtf8("输入代码筛选，如 600 或 sz"));
    filterEdit->setClearButtonEnabled(true);
    list = new QListView(this);
    list->setModel(model_);
    list->setUniformItemSizes(true);  // thousands of rows lay out at once
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    countLabel = new QLabel(this);
    countLabel->setWordWrap(true);
    scanButton = new QPushButton(FromUtf8("选股扫描…"), this);
    scanButton->setToolTip(FromUtf8("扫描这个目录下的全部股票"));

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(countLabel, 1);
    bottom->addWidget(scanButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(filterEdit);
    layout->addWidget(list, 1);
    layout->addLayout(bottom);

    connect(filterEdit, &QLineEdit::textChanged, this, &MarketListPanel::applyFilter);
    // Enter in the filter box opens the first code it shows.
    connect(filterEdit, &QLineEdit::returnPressed, this, [this] {
        // Opens the list's current row if it has one, else the first shown row.
        if (shownCount() > 0)
            openShownRow(list->currentIndex().isValid() ? list->currentIndex().row() : 0);
    });
    connect(list, &QListView::clicked, this,
            [this](const QModelIndex& index) { openShownRow(index.row()); });
    // Enter, or the second click of a double-click: the code open already is not read again.
    connect(list, &QListView::activated, this, [this](const QModelIndex& index) {
        if (fileAt(index.row()) != currentFile_) openShownRow(index.row());
    });
    connect(scanButton, &QPushButton::clicked, this, [this] { emit scanRequested(folder_); });
    showCount();
}

MarketListPanel::~MarketListPanel() {
    // The lister posts to this object: it ends before the object does.
    if (lister_.joinable()) lister_.join();
}

void MarketListPanel::setFolder(const QString& folder) {
    folder_ = folder;
    error_.clear();
    // Bumping the generation first makes the previous listing's queued result stale. Joining waits
    // for that thread, which blocks this thread until the old folder's read ends.
    const int generation = ++generation_;
    if (lister_.joinable()) lister_.join();
    // Empties the list so the old folder's rows do not stay in view while the new one is read.
    model_->setEntries({});
    // The path is copied into the thread as a std::string, and nothing here touches the model from
    // that thread.
    lister_ = std::jthread([this, generation, path = folder.toStdString()] {
        auto listing = std::make_shared<Listing>();
        const DayFileListingResult result = ListDayFiles(path);
        if (result.ok())
            listing->entries = EntriesOf(path, result.listing);
        else
            listing->error = FromUtf8(QuotesFileMessage(path, result.error));
        // Queued, so takeListing runs on the panel's thread; the shared_ptr keeps the listing
        // alive until then.
        QMetaObject::invokeMethod(
            this, [this, generation, listing] { takeListing(generation, listing); },
            Qt::QueuedConnection);
    });
    // lister_ is joinable now, so this shows the reading text.
    showCount();
}

// True from setFolder until takeListing joins, even when the thread has already finished but its
// result has not yet been taken.
bool MarketListPanel::listing() const {
    return lister_.joinable();
}

void MarketListPanel::takeListing(int generation, const std::shared_ptr<Listing>& listing) {
    if (generation != generation_) return;  // a later folder was asked for meanwhile
    // Joined before showCount, so listing() is false and the counts or the error are shown.
    lister_.join();
    error_ = listing->error;
    model_->setEntries(std::move(listing->entries));
    markCurrent();
    showCount();
    emit listed(error_);
}

void MarketListPanel::setFilter(const QString& typed) {
    filterEdit->setText(typed);  // applied as the box changes
}

void MarketListPanel::applyFilter(const QString& typed) {
    // Leading and trailing spaces are ignored, and the text goes to the model as UTF-8.
    model_->setFilter(typed.trimmed().toStdString());
    markCurrent();
    showCount();
}

int MarketListPanel::shownCount() const {
    return model_->rowCount();
}

int MarketListPanel::totalCount() const {
    return model_->total();
}

QString MarketListPanel::fileAt(int shownRow) const {
    return model_->shownEntry(shownRow).file;
}

QString MarketListPanel::textAt(int shownRow) const {
    return model_->shownEntry(shownRow).text;
}

void MarketListPanel::setCurrentFile(const QString& file) {
    currentFile_ = file;
    markCurrent();
}

// An empty, unlisted or filtered-out current file only clears the selection; currentFile_ itself
// is kept for later refilters.
void MarketListPanel::markCurrent() {
    const std::optional<std::size_t> entry =
        currentFile_.isEmpty() ? std::nullopt : model_->entryOf(KeyOf(currentFile_));
    if (!entry || !model_->isShown(*entry)) {
        list->clearSelection();
        return;
    }
    // The entry is shown here, so this is its exact row.
    const QModelIndex index = model_->index(model_->shownRowAtOrAfter(*entry));
    list->setCurrentIndex(index);
    list->scrollTo(index);
}

// Moves through shown rows only and never wraps; false when the target falls outside them. Without
// a current file, +1 opens the first row and -1 the last.
bool MarketListPanel::step(int steps) {
    const int shown = shownCount();
    if (shown == 0 || steps == 0) return false;
    const std::optional<std::size_t> entry =
        currentFile_.isEmpty() ? std::nullopt : model_->entryOf(KeyOf(currentFile_));
    int row = 0;
    if (!entry) {
        row = steps > 0 ? steps - 1 : shown + steps;
    } else {
        // From the current code's place, shown or not: the next shown one after it is one step.
        const int at = model_->shownRowAtOrAfter(*entry);
        const bool shownHere = model_->isShown(*entry);
        // If the current entry is shown at row 3, +1 gives 4 and -1 gives 2. If it is hidden and
        // the first shown row after it is 3, +1 gives 3 and -1 gives 2.
        row = steps > 0 ? at + steps - (shownHere ? 0 : 1) : at + steps;
    }
    if (row < 0 || row >= shown) return false;
    openShownRow(row);
    return true;
}

// The current file is set before the signal, so the selection already matches when receivers run.
void MarketListPanel::openShownRow(int shownRow) {
    if (shownRow < 0 || shownRow >= shownCount()) return;
    const QString file = fileAt(shownRow);
    setCurrentFile(file);
    emit openRequested(file);
}

// The first case that applies wins: reading, then an error, then no folder, then the counts. For
// example, 12 of 3400 shown reads "显示 12 / 3400 个".
void MarketListPanel::showCount() {
    if (listing()) {
        countLabel->setText(FromUtf8("正在读取目录…"));
    } else if (!error_.isEmpty()) {
        countLabel->setText(error_);
    } else if (folder_.isEmpty()) {
        countLabel->clear();
    } else if (shownCount() == totalCount()) {
        countLabel->setText(FromUtf8("共 ") + QString::number(totalCount()) + FromUtf8(" 个"));
    } else {
        countLabel->setText(FromUtf8("显示 ") + QString::number(shownCount()) + " / " +
                            QString::number(totalCount()) + FromUtf8(" 个"));
    }
}

}  // namespace tarnvik
