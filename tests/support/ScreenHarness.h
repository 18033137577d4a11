#pragma once

#include "core/Random.h"
#include "core/SharedState.h"
#include "core/Surface.h"
#include "history/LocalHistory.h"
#include "platform/MediaControl.h"
#include "support/RecordingHelpService.h"
#include "support/RecordingMediaDevice.h"
#include "support/RecordingVoicePlayer.h"
#include "support/ScratchFolder.h"
#include "support/ScriptedPrompter.h"
#include "ui/BackgroundMusic.h"
#include "ui/Services.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSettings>

#include <array>
#include <initializer_list>
#include <memory>
#include <vector>

class QAbstractButton;
class QMainWindow;
class QWidget;

namespace hakoron::testing {

// Everything a screen needs, with fakes for the outside world: a scratch data
// folder that is also the current folder, a settings store in it, scripted
// prompts, recorded help, music and voice, and random numbers from a fixed seed.
class ScreenHarness {
public:
    ScreenHarness();
    ~ScreenHarness();

    ScratchFolder folder;
    ScriptedPrompter prompter;
    ClockSeededRandom random { 12345 };
    RecordingHelpService help;
    RecordingMediaDevice musicDevice;
    MediaControl mediaControl { musicDevice };
    BackgroundMusic music { mediaControl };
    RecordingVoicePlayer voice;
    std::unique_ptr<QSettings> store;
    Surface spriteSheet;
    LocalHistory history { historyFilePath(folder.folder()) };
    Services services;
    SharedState state;

    // A child's record in the folder, made current in the state.
    void addChild(const QString& name, const UserRecord& record, int blocks = 0);

private:
    QString previousFolder_;
};

// Looks a control up by its object name and fails the test when it is missing.
template <typename Widget>
Widget* findControl(const QWidget& window, const QString& name);

void clickButton(const QWidget& window, const QString& buttonName);
void triggerMenu(const QWidget& window, const QString& actionName);
void pressKey(QWidget* widget, int key);
// A release of the mouse at a point of a widget, as Qt delivers it on a scaled
// desktop: the widget's position rounded half up to a whole pixel, the
// window's position with its fraction.
void releaseMouse(QWidget* widget, QPointF place, Qt::MouseButton button = Qt::LeftButton);

// A point of a screen's form image and its expected red, green and blue.
struct FormSample {
    QPoint point;
    std::array<int, 3> colour;
};

// Checks the form image at each sample. A sample under one of the pictures or
// under any control of the window's client area fails as well: there the
// child sees the control, not the form.
void expectUncoveredFormColours(const QMainWindow& window, const Surface& form, const std::vector<QRect>& pictures,
                                std::initializer_list<FormSample> samples);

} // namespace hakoron::testing

#include "support/ScreenHarness.inl"
