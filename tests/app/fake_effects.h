#pragma once

#include <QFileInfo>
#include <QStringList>
#include <deque>

#include "app/ui_effects.h"

namespace tarnvik {

// Records what the window asks of the desktop and answers dialogs from queued replies, so the
// window's commands run headless and never wait for a person.
class FakeEffects : public UiEffects {
  public:
    struct Box {
        bool error;
        QString caption;
        QString text;
    };
    std::vector<Box> boxes;
    std::vector<QString> proposedNames;
    std::vector<QFont> initialFonts;
    std::vector<QColor> initialColors;
    std::vector<Program> programs;
    std::vector<QUrl> urls;

    std::deque<QString> saveNames;  // a null string cancels the dialog
    std::deque<QString> openNames;  // a null string (or none) cancels the dialog
    std::vector<QString> openFilters;
    std::deque<std::optional<QFont>> fonts;
    std::deque<std::optional<QColor>> colors;  // an invalid colour: OK pressed at once

    void showMessage(QWidget*, const QString& caption, const QString& text) override {
        boxes.push_back({false, caption, text});
    }
    void showError(QWidget*, const QString& caption, const QString& text) override {
        boxes.push_back({true, caption, text});
    }
    std::optional<QString> askSaveFileName(QWidget*, const QString& proposed) override {
        proposedNames.push_back(proposed);
        if (saveNames.empty() || saveNames.front().isNull()) {
            if (!saveNames.empty()) saveNames.pop_front();
            return std::nullopt;
        }
        const QString name = saveNames.front();
        saveNames.pop_front();
        return name;
    }
    // Answers the typed save dialog from saveNames; the type is the filter that names the
    // answer's suffix, the first one otherwise.
    std::vector<QString> saveFilters;
    std::optional<TypedFileName> askSaveFileNameOfType(QWidget* parent, const QString& proposed,
                                                       const QString& filters) override {
        saveFilters.push_back(filters);
        const std::optional<QString> name = askSaveFileName(parent, proposed);
        if (!name) return std::nullopt;
        const QStringList types = filters.split(QStringLiteral(";;"));
        for (const QString& type : types)
            if (type.contains(QStringLiteral("*.") + QFileInfo(*name).suffix()))
                return TypedFileName{*name, type};
        return TypedFileName{*name, types.front()};
    }
    std::optional<QString> askOpenFileName(QWidget*, const QString& filter) override {
        openFilters.push_back(filter);
        if (openNames.empty()) return std::nullopt;
        const QString name = openNames.front();
        openNames.pop_front();
        if (name.isNull()) return std::nullopt;
        return name;
    }
    std::deque<QString> folders;  // a null string (or none) cancels the dialog
    std::vector<QString> folderStarts;
    std::optional<QString> askFolder(QWidget*, const QString& start) override {
        folderStarts.push_back(start);
        if (folders.empty()) return std::nullopt;
        const QString folder = folders.front();
        folders.pop_front();
        if (folder.isNull()) return std::nullopt;
        return folder;
    }
    std::optional<QFont> askFont(QWidget*, const QFont& initial) override {
        initialFonts.push_back(initial);
        return Next(fonts);
    }
    std::optional<QColor> askColor(QWidget*, const QColor& initial) override {
        initialColors.push_back(initial);
        const std::optional<QColor> color = Next(colors);
        if (color && !color->isValid()) return initial;
        return color;
    }
    struct TextQuestion {
        QString title, label, initial;
    };
    std::vector<TextQuestion> textQuestions;
    std::deque<QString> texts;  // a null string (or none) cancels the dialog
    std::optional<QString> askText(QWidget*, const QString& title, const QString& label,
                                   const QString& initial) override {
        textQuestions.push_back({title, label, initial});
        if (texts.empty()) return std::nullopt;
        const QString text = texts.front();
        texts.pop_front();
        if (text.isNull()) return std::nullopt;
        return text;
    }
    bool programsInstalled = true;
    bool startProgram(Program program) override {
        programs.push_back(program);
        return programsInstalled;
    }
    void openUrl(const QUrl& url) override { urls.push_back(url); }

  private:
    template <typename T>
    static std::optional<T> Next(std::deque<std::optional<T>>& queue) {
        if (queue.empty()) return std::nullopt;
        std::optional<T> value = queue.front();
        queue.pop_front();
        return value;
    }
};

}  // namespace tarnvik
