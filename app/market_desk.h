#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "app/scan_parameters.h"

class QWidget;

namespace tarnvik {

class ScanDialog;
class UiEffects;

// What the chart window's market folder and the scan dialog share, one for the program: the
// data folder the trader works in, the scan's parameters, and the one scan dialog, opened from
// the main window's 工具 menu, the chart window's and the folder list alike.
class MarketDesk : public QObject {
    Q_OBJECT
  public:
    // The scan dialog belongs to `window`.
    MarketDesk(UiEffects& effects, QWidget* window);

    const QString& folder() const { return folder_; }
    void setFolder(const QString& folder) { folder_ = folder; }

    // The dialog's parameters as they stand, or the remembered ones before it is first opened.
    ScanParameters scanParameters() const;
    void setScanParameters(const ScanParameters& parameters);

    // Shows the scan dialog (made on first use). With a folder (the folder list's button) it
    // scans that folder; a dialog without one starts at the market folder.
    ScanDialog* showScanDialog(const QString& folder = {});
    ScanDialog* scanDialog() const;

  signals:
    // A stock chosen in the scan's table: its file to open, and the signal whose swing (levels
    // of start and end, windows from the end) belongs on the chart.
    void stockChosen(const QString& file, const tarnvik::StockSignal& signal);

  private:
    UiEffects& effects_;
    QWidget* window_;
    QString folder_;
    ScanParameters parameters_;
    QPointer<ScanDialog> dialog_;
};

}  // namespace tarnvik
