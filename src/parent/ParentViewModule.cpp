// The entry of the parent's view module, the one symbol the program looks
// up in it (see ParentViewLoader).

#include "history/ClassSync.h"
#include "history/LocalHistory.h"
#include "parent/ClassViewWindow.h"
#include "parent/ParentViewEntry.h"
#include "parent/ParentViewWindow.h"
#include "parent/VoiceRecorderDialog.h"
#include "ui/Services.h"

#include <QDate>
#include <QDir>

using namespace hakoron;

namespace {

// What class mode has to say about this computer's answers; empty at home.
QString classNoteOf(Services& services)
{
    if (services.classSync == nullptr)
        return {};
    return classModeNote(services.classSync->setting(), services.classSync->lastProblem(),
                         services.history.queue.waitingCount());
}

QDialog* openClassView(Services& services, QWidget* owner)
{
    // The server is optional, and this test is what allows the next statement to dereference it.
    if (services.classSync == nullptr || !services.classSync->setting().server)
        return nullptr;
    auto* window = new ClassViewWindow(*services.classSync->setting().server, services.prompter, services.help,
                                       services.spriteSheet, owner);
    window->showClassNote(classNoteOf(services));
    window->readClass();
    return window;
}

QDialog* openChildView(Services& services, const ParentViewRequest& request, QWidget* owner)
{
    // The report's queries have all run before the window is built. It takes its own copy of the
    // child's name, so the request's string need not outlast this call.
    auto* window = new ParentViewWindow(
        ParentReport(services.history.answers, *request.child, QDate::currentDate(), request.level), services.prompter,
        services.help, services.history.answers, services.spriteSheet, owner);
    window->startPractice = request.startPractice;
    window->random = &services.random;
    window->showClassNote(classNoteOf(services));
    // Recording needs both devices; without either, the button stays hidden. The function holds
    // services by reference and runs on a later click, so services must outlive the window.
    if (services.microphone != nullptr && services.clipPlayer != nullptr)
        window->offerVoiceRecorder([&services, window] {
            // The data folder is the program's current folder.
            auto* recorder = new VoiceRecorderDialog(services.voiceLanguage, QDir::currentPath(), *services.microphone,
                                                     *services.clipPlayer, services.prompter, window);
            // Each click makes a new recorder. Without this, closed ones would pile up until the
            // window itself goes.
            recorder->setAttribute(Qt::WA_DeleteOnClose);
            recorder->open();
        });
    return window;
}

} // namespace

extern "C" QWidget* hakoronOpenParentView(const ParentViewRequest* request)
{
    // The version is compared before the other fields are read, since another version may lay them
    // out differently. A null child is accepted for the class view alone.
    if (request == nullptr || request->version != ParentViewInterfaceVersion || request->services == nullptr
        || (request->child == nullptr && !request->classScope))
        return nullptr;
    Services& services = *request->services;
    QDialog* window = request->classScope ? openClassView(services, request->owner)
                                          : openChildView(services, *request, request->owner);
    // Happens for the class view when there is no class sync or no server set.
    if (window == nullptr)
        return nullptr;
    // Set here for both kinds of window. A closed one would otherwise stay in memory as long as
    // its owner.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->open();
    return window;
}
