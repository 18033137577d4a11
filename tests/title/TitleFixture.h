/*
 * Builds a title window over the harness's state and services and replaces its two dialog hooks
 * with one that shows the dialog and hands it to the test's callback. A test prepares the folder
 * and the store first, then calls load(). The callback may be set or swapped after that, because
 * the hook looks it up anew for each dialog.
 */
#pragma once

#include "counting/CountingQuizWindow.h"
#include "dialogs/NameAndFileDialog.h"
#include "parent/ParentGateDialog.h"
#include "support/ScreenHarness.h"
#include "title/TitleWindow.h"

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <functional>
#include <memory>

namespace hakoron::testing {

// The title loaded in a scratch data folder; dialogs, the parent's gate
// among them, are answered by the test through `answerDialog` instead of
// waiting for a person.
class TitleScreen : public ::testing::Test {
protected:
    void load()
    {
        title = std::make_unique<TitleWindow>(h.state, h.services);
        const auto answer = [this](QDialog& dialog) {
            dialog.show();
            // Without a callback the dialog is only shown, and the hook returns at once.
            if (answerDialog)
                answerDialog(dialog);
        };
        title->runDialog = answer;
        title->runGate = answer;
        title->load();
        title->show();
    }

    template <typename Widget = QWidget>
    Widget* control(const char* name) const
    {
        return findControl<Widget>(*title, QLatin1String(name));
    }

    static void typeAndConfirm(QDialog& dialog, const QString& name)
    {
        dialog.findChild<QLineEdit*>(QStringLiteral("nameBox"))->setText(name);
        dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    }

    static void cancel(QDialog& dialog) { dialog.findChild<QPushButton*>(QStringLiteral("cancelButton"))->click(); }

    void closeQuizScreen() const
    {
        ASSERT_NE(title->quizScreen(), nullptr);
        title->quizScreen()->close();
    }

    ScreenHarness h;
    // Declared after the harness, so it is destroyed first, while the state and services it was
    // given still exist.
    std::unique_ptr<TitleWindow> title;
    std::function<void(QDialog&)> answerDialog;
};

} // namespace hakoron::testing
