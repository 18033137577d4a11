#pragma once

#include "platform/Prompter.h"

class QCoreApplication;
class QTranslator;

namespace hakoron {

// The program's prompts: QMessageBox with the warning icon for the old
// exclamation, and Qt's own colour and file choosers (not the desktop's), so
// their buttons speak the same Japanese as the message boxes.
class QtPrompter final : public Prompter {
public:
    void showMessage(QWidget* owner, const QString& text, const QString& title) override;
    Answer confirm(QWidget* owner, const QString& text, const QString& title) override;
    std::optional<Rgb> chooseColour(QWidget* owner, Rgb start) override;
    std::optional<QString> chooseFileToOpen(QWidget* owner, const OpenFileRequest& request) override;
    std::optional<QString> chooseFileToSave(QWidget* owner, const SaveFileRequest& request) override;
};

// Loads Qt's Japanese translation ("はい", "いいえ", "キャンセル" on Qt's own
// buttons) into the application, which owns it. Null when it is not installed;
// the buttons then stay in English.
QTranslator* installJapaneseQtTranslation(QCoreApplication& application);

} // namespace hakoron
