/*
 * Keeps the market folder, the scan parameters and one scan dialog, made on first show. Until the
 * dialog exists, parameters live in parameters_. Afterwards they are read from the dialog, and
 * setScanParameters writes to both.
 */
#include "app/market_desk.h"

#include "app/scan_dialog.h"

namespace tarnvik {

MarketDesk::MarketDesk(UiEffects& effects, QWidget* window)
    : QObject(window), effects_(effects), window_(window) {}

ScanDialog* MarketDesk::scanDialog() const {
    return dialog_;
}

ScanParameters MarketDesk::scanParameters() const {
    return dialog_ ? dialog_->parameters() : parameters_;
}

void MarketDesk::setScanParameters(const ScanParameters& parameters) {
    parameters_ = parameters;
    if (dialog_) dialog_->setParameters(parameters);
}

ScanDialog* MarketDesk::showScanDialog(const QString& folder) {
    if (!dialog_) {
        dialog_ = new ScanDialog(effects_, window_);
        dialog_->setParameters(parameters_);
        connect(dialog_, &ScanDialog::stockChosen, this, &MarketDesk::stockChosen);
    }
    // A given folder always wins. Otherwise the market folder fills in only when the dialog's
    // parameters have no folder, so a folder set earlier stays.
    if (!folder.isEmpty())
        dialog_->setFolder(folder);
    else if (dialog_->parameters().folder.isEmpty())
        dialog_->setFolder(folder_);
    dialog_->show();
    dialog_->raise();
    dialog_->activateWindow();
    return dialog_;
}

}  // namespace tarnvik
