// The chart window's market folder with 5,000 day files (2,500 in each of a terminal's two
// markets), generated once into the build tree: the listing alone (the scan's, on the lister's
// thread), the whole way from asking for the folder to the list shown (the interface thread is
// busy only while the entries are put into the list), and one keystroke in the filter box.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSignalSpy>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/market_list_panel.h"
#include "scan/day_file_listing.h"

namespace {

namespace fs = std::filesystem;
using namespace tarnvik;

constexpr int kFilesPerMarket = 2500;
const fs::path kMarket = TARNVIK_MARKET_LIST_BENCH_DIR;

// One record each: the listing never reads the files.
void EnsureMarket() {
    if (fs::exists(kMarket / "complete")) return;
    fs::remove_all(kMarket);
    for (const char* market : {"sh", "sz"}) {
        const fs::path folder = kMarket / market / "lday";
        fs::create_directories(folder);
        for (int i = 0; i < kFilesPerMarket; ++i)
            std::ofstream(folder / (std::string(market) + std::to_string(600000 + i) + ".day"))
                << std::string(32, '\0');
    }
    std::ofstream(kMarket / "complete") << "5000 files\n";
}

void BM_ListFolder(benchmark::State& state) {
    EnsureMarket();
    for (auto _ : state) {
        const DayFileListingResult listed = ListDayFiles(kMarket.string());
        benchmark::DoNotOptimize(listed.listing.entries.data());
    }
}
BENCHMARK(BM_ListFolder)->Unit(benchmark::kMillisecond);

// From setFolder to the `listed` signal, the list filled; the counter is the longest the event
// loop was kept from other work.
void BM_ListAndShow(benchmark::State& state) {
    EnsureMarket();
    MarketListPanel panel;
    panel.resize(240, 600);
    panel.show();
    const QString folder = QString::fromStdString(kMarket.string());
    qint64 longestBusyNs = 0;
    for (auto _ : state) {
        QSignalSpy listed(&panel, &MarketListPanel::listed);
        panel.setFolder(folder);
        QElapsedTimer gap;
        gap.start();
        while (listed.isEmpty()) {
            QApplication::processEvents(QEventLoop::AllEvents, 5);
            longestBusyNs = std::max(longestBusyNs, gap.nsecsElapsed());
            gap.restart();
        }
        if (panel.totalCount() != 2 * kFilesPerMarket) state.SkipWithError("wrong count");
    }
    state.counters["longest_event_loop_gap_ms"] = static_cast<double>(longestBusyNs) / 1e6;
}
BENCHMARK(BM_ListAndShow)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FilterKeystroke(benchmark::State& state) {
    EnsureMarket();
    MarketListPanel panel;
    panel.resize(240, 600);
    panel.show();
    QSignalSpy listed(&panel, &MarketListPanel::listed);
    panel.setFolder(QString::fromStdString(kMarket.string()));
    listed.wait(60000);
    bool narrow = false;
    for (auto _ : state) {
        panel.setFilter(narrow ? QStringLiteral("sz6000") : QStringLiteral("s"));
        QApplication::processEvents();
        narrow = !narrow;
    }
}
BENCHMARK(BM_FilterKeystroke)->Unit(benchmark::kMicrosecond);

}  // namespace
