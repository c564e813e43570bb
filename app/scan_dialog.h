#pragma once

#include <QDialog>

#include "app/scan_parameters.h"
#include "app/scan_runner.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QSpinBox;
class QTableView;

namespace tarnvik {

class ScanTableModel;
class UiEffects;

// 工具 → 选股扫描…: the whole-market scan in the window. Not modal; the scan runs off the
// interface thread with its progress and a cancel button, and its listed stocks fill a sortable
// table that shows the companion's figures and exports as CSV. Closing the dialog stops a scan.
class ScanDialog : public QDialog {
    Q_OBJECT
  public:
    explicit ScanDialog(UiEffects& effects, QWidget* parent = nullptr);
    ~ScanDialog() override;

    ScanParameters parameters() const;
    void setParameters(const ScanParameters& parameters);
    void setFolder(const QString& folder);

    void start();   // 开始
    void cancel();  // 取消: stops after the files in hand and waits for the scan's threads
    bool scanning() const;
    void chooseFolder();  // 浏览…
    // Writes the table as shown (sorted as shown), whole or not at all; false (and a message)
    // on failure.
    bool exportCsv(const QString& path);
    void exportByDialog();

    // The table as shown (sorted), and its rows.
    const QSortFilterProxyModel& shownTable() const { return *shown_; }
    const ScanTableModel& rows() const { return *rows_; }
    QString summary() const;

    QLineEdit* folderEdit = nullptr;
    QDoubleSpinBox* zigzagBox = nullptr;
    QComboBox* commandBox = nullptr;
    QSpinBox* withinBox = nullptr;
    QDoubleSpinBox* nearBox = nullptr;
    QPushButton* startButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QProgressBar* progressBar = nullptr;
    QTableView* table = nullptr;
    QLabel* summaryLabel = nullptr;
    QPushButton* exportButton = nullptr;

  signals:
    // A stock chosen in the table (double-click or Enter): its file, and the signal whose swing
    // the chart can draw.
    void stockChosen(const QString& file, const tarnvik::StockSignal& signal);

  public:
    void done(int result) override;

  private:
    void buildLayout();
    void showScanning(bool scanning);
    void onListed(int total);
    void onFinished(const ScanOutcome& outcome);
    void chooseRow(const QModelIndex& shownIndex);

    UiEffects& effects_;
    ScanRunner* runner_ = nullptr;
    ScanTableModel* rows_ = nullptr;
    QSortFilterProxyModel* shown_ = nullptr;
};

}  // namespace tarnvik
