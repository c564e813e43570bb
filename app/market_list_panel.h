#pragma once

#include <QString>
#include <QWidget>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class QLabel;
class QLineEdit;
class QListView;
class QModelIndex;
class QPushButton;

namespace tarnvik {

class MarketListModel;

// The codes of a market folder beside the chart: every day file under the folder in the order
// the scan takes them ("sh600000 上海"), a filter box for code prefixes, and a button for the
// scan of the folder. A click or Enter asks to open a code; the chart walks the list with
// PageUp and PageDown. A folder is listed on a thread of its own, so a large one never holds up
// the window.
class MarketListPanel : public QWidget {
    Q_OBJECT
  public:
    explicit MarketListPanel(QWidget* parent = nullptr);
    // Waits for a listing in progress.
    ~MarketListPanel() override;

    // Lists a folder (UTF-8 path as the user gave it); `listed` tells when it is done.
    void setFolder(const QString& folder);
    const QString& folder() const { return folder_; }
    bool listing() const;

    // Shows only the codes that begin with `typed` (case ignored; a market's six digits match
    // on their own).
    void setFilter(const QString& typed);
    int shownCount() const;
    int totalCount() const;
    // The file of a shown row, and its text ("sh600000 上海").
    QString fileAt(int shownRow) const;
    QString textAt(int shownRow) const;

    // The file the chart shows, marked in the list when it is one of the folder's.
    void setCurrentFile(const QString& file);
    QString currentFile() const { return currentFile_; }
    // Asks to open the shown code `steps` after (or before, when negative) the current one: the
    // chart's PageDown and PageUp. Without a current one, PageDown takes the first code and
    // PageUp the last. False at either end, or when nothing is shown.
    bool step(int steps);
    // Asks to open a shown row: a click or Enter.
    void openShownRow(int shownRow);

    QLineEdit* filterEdit = nullptr;
    QListView* list = nullptr;
    QLabel* countLabel = nullptr;
    QPushButton* scanButton = nullptr;

  signals:
    void openRequested(const QString& file);
    // The folder is listed; `error` says why it could not be (empty when it was).
    void listed(const QString& error);
    void scanRequested(const QString& folder);

  private:
    struct Listing;
    void takeListing(int generation, const std::shared_ptr<Listing>& listing);
    void applyFilter(const QString& typed);
    void showCount();
    void markCurrent();

    MarketListModel* model_ = nullptr;
    QString folder_;
    QString currentFile_;
    QString error_;
    int generation_ = 0;
    std::jthread lister_;
};

}  // namespace tarnvik
