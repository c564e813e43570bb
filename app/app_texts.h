#pragma once

// Texts of the window that more than one place uses, and this product's own contact texts.
namespace tarnvik::texts {

inline constexpr const char* kApplicationTitle = "Tarnvik股票预测6.0";
inline constexpr const char* kCaption = "Tarnvik股票预测 V 6.0";
inline constexpr const char* kVersion = "6.0";

inline constexpr const char* kAlreadyRunningCaption = "运行";
inline constexpr const char* kAlreadyRunning = "该程序已经有一个在运行中！";
inline constexpr const char* kSaveCancelled = "保存文件名为空！";

// 工具 → 记事本 and 计算器 when no such desktop program is installed.
inline constexpr const char* kNoTextEditor =
    "没有找到可用的记事本程序（文本编辑器），请先安装一个，例如 gedit 或 mousepad。";
inline constexpr const char* kNoCalculator =
    "没有找到可用的计算器程序，请先安装一个，例如 gnome-calculator 或 galculator。";

// Exporting the time windows of a projection page.
inline constexpr const char* kExportWhichPage =
    "请在“大盘波浪”或“螺旋历法”页导出：导出的是当前页推演出的时间窗口。";
inline constexpr const char* kExportNothing = "本页还没有推演出时间窗口，请先推演再导出。";
inline constexpr const char* kExportFileName = "时间窗口.ics";
inline constexpr const char* kExportFailed = "无法写入文件“%1”：%2";

// This product's own contact texts; the addresses are under a reserved example domain.
inline constexpr const char* kSite = "https://tarnvik.example.com/";
inline constexpr const char* kHelpPage = "https://tarnvik.example.com/help/";
inline constexpr const char* kWindowHint =
    "Tarnvik 股票预测 · 意见与建议：support@tarnvik.example.com";
inline constexpr const char* kStatusLeft = "Tarnvik 股票预测 · 技术支持";
inline constexpr const char* kStatusRight = "邮箱：support@tarnvik.example.com";
inline constexpr const char* kAboutLabel = "Tarnvik 工作室";

}  // namespace tarnvik::texts
