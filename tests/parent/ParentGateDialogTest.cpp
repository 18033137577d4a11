/*
 * Types an answer into the gate dialog, presses a button, and checks that the dialog closes each
 * time but reports success only for the right product confirmed with OK.
 */
#include "parent/ParentGateDialog.h"
#include "support/ScreenHarness.h"
#include "support/ScriptedRandom.h"

#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace hakoron {
namespace {

using testing::clickButton;
using testing::findControl;
using testing::ScriptedRandom;

// Only the right product confirmed with OK opens the way; every other ending
// closes the dialog just the same, so a child learns nothing from it.
TEST(ParentGateDialog, passesOnlyOnTheRightProductConfirmed)
{
    // Full-width digits, as a Japanese input method can produce them, have to count the same as
    // plain ones.
    const struct {
        const char* name;
        const char16_t* typed;
        const char* button;
        bool passed;
    } cases[] = {
        { "right", u"56", "okButton", true },
        { "right in full width", u"５６", "okButton", true },
        { "wrong", u"54", "okButton", false },
        { "empty", u"", "okButton", false },
        { "right but cancelled", u"56", "cancelButton", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The scripted draws fix the question, so the typed 56 is right and 54 is wrong. A new
        // source for each case starts the draws from the beginning.
        ScriptedRandom random({ 0.25, 0.5 }); // 7 × 8
        testing::RecordingHelpService help;
        ParentGateDialog dialog(random, help, QStringLiteral("おうちのかたへ"), HelpPage::ParentView);
        dialog.show();
        EXPECT_EQ(findControl<QLabel>(dialog, QStringLiteral("gateQuestion"))->text(), QStringLiteral("７ × ８ ＝ ？"));
        findControl<QLineEdit>(dialog, QStringLiteral("gateAnswer"))->setText(QString::fromUtf16(c.typed));
        clickButton(dialog, QLatin1String(c.button));
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.passed(), c.passed);
        // The caller may read either passed() or the dialog's result, so the two have to agree.
        EXPECT_EQ(dialog.result(), c.passed ? QDialog::Accepted : QDialog::Rejected);
    }
}

} // namespace
} // namespace hakoron
