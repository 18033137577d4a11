// The entry of the parent's view module, the one symbol the program looks
// up in it (see ParentViewLoader).

#include "history/HistoryStore.h"
#include "parent/ParentViewEntry.h"
#include "parent/ParentViewWindow.h"
#include "ui/Services.h"

#include <QDate>

using namespace hakoron;

extern "C" QWidget* hakoronOpenParentView(const ParentViewRequest* request)
{
    if (request == nullptr || request->version != ParentViewInterfaceVersion || request->services == nullptr
        || request->child == nullptr)
        return nullptr;
    Services& services = *request->services;
    auto* window
        = new ParentViewWindow(ParentReport(services.history, *request->child, QDate::currentDate(), request->level),
                               services.prompter, services.history, services.spriteSheet, request->owner);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->open();
    return window;
}
