/*
 * Sets up the surroundings of a screen and the gestures that drive it. The harness wires its fakes
 * into services and points both the state and the process's current folder at its scratch folder;
 * the free functions then find controls by name, send events straight to widgets and check form
 * pixels. The current folder is shared by the whole process, so it is put back at the end.
 */
#include "support/ScreenHarness.h"

#include "core/SettingsStore.h"
#include "core/SpriteSheet.h"
#include "core/UserRecordFile.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMouseEvent>

namespace hakoron::testing {

// Members are built in the header's order, not this list's: folder comes before the store that
// needs its path, and services after the objects it is given.
ScreenHarness::ScreenHarness()
    : store(std::make_unique<QSettings>(folder.path(QStringLiteral("Hakoron.ini")), QSettings::IniFormat))
    , spriteSheet(makeSpriteSheet())
    , services { prompter, random, help, music, voice, *store, spriteSheet, history, 0 }
    , previousFolder_(QDir::currentPath())
{
    QDir::setCurrent(folder.path(QString()));
    state.ProgramFolder = folder.folder();
    state.Child.Settings = Settings::defaults();
}

ScreenHarness::~ScreenHarness()
{
    // Restored here because the scratch folder is deleted only after this body, when the members
    // are destroyed.
    QDir::setCurrent(previousFolder_);
    EXPECT_EQ(prompter.unusedAnswers(), 0u) << "some scripted answers were never asked for";
}

// The last child added is the current one; records of earlier children stay in the folder. With
// blocks = 3 the colours have reds 10, 20 and 30, so each block can be told apart.
void ScreenHarness::addChild(const QString& name, const UserRecord& record, int blocks)
{
    state.Child.Name = name;
    state.Child.RecordFile = state.ProgramFolder + name + QStringLiteral(".dat");
    state.Child.UserRecord = record;
    state.Child.MagicBlockList.clear();
    for (int number = 1; number <= blocks; ++number)
        state.Child.MagicBlockList.append(rgb(10 * number, 100, 200));
    // Set after the record is copied, so blocks overrides whatever count the caller's record held.
    state.Child.UserRecord.MyBlockN = static_cast<std::int16_t>(blocks);
    ASSERT_TRUE(writeUserRecord(state).ok());
}

void clickButton(const QWidget& window, const QString& buttonName)
{
    if (auto* button = findControl<QAbstractButton>(window, buttonName)) {
        // click() does nothing on a disabled button, so this names the cause before later checks
        // fail.
        EXPECT_TRUE(button->isEnabled()) << buttonName.toStdString() << " is disabled";
        button->click();
    }
}

void triggerMenu(const QWidget& window, const QString& actionName)
{
    if (auto* action = findControl<QAction>(window, actionName))
        action->trigger();
}

void pressKey(QWidget* widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Return ? QStringLiteral("\r") : QString());
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

void releaseMouse(QWidget* widget, QPointF place, Qt::MouseButton button)
{
    const QPointF inWindow = widget->mapTo(widget->window(), place);
    // A place of (10.5, 3.2) gives the local position (11, 3), while the window position keeps its
    // fraction.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(place.toPoint()), inWindow, widget->mapToGlobal(place),
                        button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

void expectUncoveredFormColours(const QMainWindow& window, const Surface& form, const std::vector<QRect>& pictures,
                                std::initializer_list<FormSample> samples)
{
    // Only direct children are taken, as their geometry is in the central widget's own
    // coordinates. Hidden ones count as covering too.
    std::vector<QRect> covered = pictures;
    for (const QWidget* child : window.centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        covered.push_back(child->geometry());
    for (const FormSample& sample : samples) {
        const QPoint point = sample.point;
        for (const QRect& area : covered)
            EXPECT_FALSE(area.contains(point)) << point.x() << "," << point.y() << " is covered";
        const Rgb pixel = form.pixel(point.x(), point.y());
        EXPECT_EQ((std::array { redOf(pixel), greenOf(pixel), blueOf(pixel) }), sample.colour)
            << "at " << point.x() << "," << point.y();
    }
}

} // namespace hakoron::testing
