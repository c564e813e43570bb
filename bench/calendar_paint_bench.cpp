// The calendar's paint work: the background picture and the selection gradient on their own, and
// the whole control as the calendar page shows it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "widgets/blend_picture.h"
#include "widgets/chn_calendar.h"
#include "widgets/font_faces.h"
#include "widgets/gradient.h"

namespace tarnvik {
namespace {

// A picture blended into the main window's calendar (878 x 376), as on every date change.
void BM_BlendPicture(benchmark::State& state) {
    QImage picture(878, 376, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    QImage back(878, 376, QImage::Format_RGB32);
    for (auto _ : state) {
        back.fill(Qt::white);
        BlendPicture(back, picture, {0, 0}, std::nullopt, 50);
        benchmark::DoNotOptimize(back.constBits());
    }
}
BENCHMARK(BM_BlendPicture);

// The 256 bands of the selected cell, once per paint of that cell.
void BM_GradientBands(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(GradientBands(56, 256, {0, 174, 83}, {0, 213, 101}).size());
}
BENCHMARK(BM_GradientBands);

// The control as the calendar page sets it up, with a few marked days.
void SetUpAsThePage(ChineseCalendar& calendar) {
    calendar.resize(878, 376);
    CalendarLook look = calendar.look();
    look.showTitle = true;
    look.showWeekNumbers = true;
    look.dayFont = FaceFont(QStringLiteral("黑体"), 16, true);
    look.lunarFont = FaceFont(QStringLiteral("宋体"), 16);
    look.stretchPicture = true;
    calendar.setLook(look);
    DayMarks marks;
    for (int day = 1; day <= 28; day += 3)
        for (int month = 1; month <= 12; ++month)
            marks.Add({2024, month, day}, "斐波那契 F 2");
    calendar.setMarks(marks);
}

DateTime MonthOf2024(int step) {
    return {TryEncodeDate(2024, step % 12 + 1, 15).value(), 0};
}

// A step to another month and the paint that shows it: the month's texts, the background and
// every cell.
void BM_CalendarMonthStep(benchmark::State& state) {
    ChineseCalendar calendar;
    SetUpAsThePage(calendar);
    QImage image(calendar.size(), QImage::Format_RGB32);
    int step = 0;
    for (auto _ : state) {
        calendar.setDateValue(MonthOf2024(step++));
        calendar.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_CalendarMonthStep)->Unit(benchmark::kMicrosecond);

// A paint without a change, as after an expose.
void BM_CalendarRepaint(benchmark::State& state) {
    ChineseCalendar calendar;
    SetUpAsThePage(calendar);
    calendar.setDateValue(MonthOf2024(1));
    QImage image(calendar.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        calendar.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_CalendarRepaint)->Unit(benchmark::kMicrosecond);

// A colour of the weekday titles changed and shown: the cells are painted again, nothing else.
void BM_CalendarTitleColourChange(benchmark::State& state) {
    ChineseCalendar calendar;
    SetUpAsThePage(calendar);
    calendar.setDateValue(MonthOf2024(1));
    QImage image(calendar.size(), QImage::Format_RGB32);
    CalendarLook look = calendar.look();
    int step = 0;
    for (auto _ : state) {
        look.weekdayTitleColour = ++step % 2 == 0 ? 0x4F4F4F : 0x123456;
        calendar.setLook(look);
        calendar.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_CalendarTitleColourChange)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarnvik

// The control needs a QApplication, so the program brings its own main.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    tarnvik::InstallFaceSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
