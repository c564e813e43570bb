#pragma once

class QCoreApplication;

namespace tarnvik {

// Makes Qt's own texts Chinese, as the program's own are, whatever the machine's locale: loads
// Qt's Simplified Chinese translations (dialog buttons, the file, font and colour dialogs) and
// makes Chinese of China the default locale of every widget created afterwards (the month and
// weekday names of the date pickers' drop-down calendar). Call it before building the window.
// Returns false when Qt's translations are not installed; the locale is set either way.
bool UseChineseForQt(QCoreApplication& application);

}  // namespace tarnvik
