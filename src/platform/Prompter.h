#pragma once

#include "core/Colour.h"

#include <QString>

#include <optional>

class QWidget;

namespace hakoron {

enum class Answer { Yes, No };

// What a file-open chooser is asked to show. The filter keeps the old pipe
// form, "description|pattern|description|pattern", as the screens write it.
struct OpenFileRequest {
    QString title;
    QString filter;
    QString initialName;
};

// What a save chooser is asked to show. The chosen name gets the default
// suffix when it has none, so a parent who types "kiroku" gets "kiroku.csv".
struct SaveFileRequest {
    QString title;
    QString filter; // the pipe form, as in OpenFileRequest
    QString initialName; // a path, or a name in the chooser's current folder
    QString defaultSuffix; // without the dot
};

// Every modal question of the program goes through here, so screen tests can
// answer it without a real modal window. Each prompt is a child of the owner
// screen and modal to it.
class Prompter {
public:
    virtual ~Prompter() = default;
    // Exclamation icon and an OK button.
    virtual void showMessage(QWidget* owner, const QString& text, const QString& title) = 0;
    // Exclamation icon, Yes and No buttons, No the default.
    virtual Answer confirm(QWidget* owner, const QString& text, const QString& title) = 0;
    // Empty when the chooser was cancelled.
    virtual std::optional<Rgb> chooseColour(QWidget* owner, Rgb start) = 0;
    // The chosen file's path; empty when the chooser was cancelled.
    virtual std::optional<QString> chooseFileToOpen(QWidget* owner, const OpenFileRequest& request) = 0;
    // The path to write to; empty when the chooser was cancelled. Choosing a
    // file that exists has already been confirmed by the user.
    virtual std::optional<QString> chooseFileToSave(QWidget* owner, const SaveFileRequest& request) = 0;
};

} // namespace hakoron
