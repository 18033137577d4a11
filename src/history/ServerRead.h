#pragma once

#include "history/ClassServerSetting.h"
#include "history/ServerDeadline.h"

#include <QThread>

#include <chrono>
#include <functional>

namespace hakoron {

class ClassServerConnection;

// One read of the class's server for the teacher's view, on a thread of its
// own with a connection made there (a Qt SQL connection belongs to the
// thread that opened it), held to a deadline. So a server that does not
// answer never holds up a window: the window waits for QThread::finished,
// which arrives queued on its own thread, and may be closed or stop waiting
// at any time. The read owns everything it touches; the window hands it only
// copies, and shares the result through a shared pointer. A read deletes
// itself once it has ended, also when nobody waits for it any more.
//
// Nothing ever waits for a read, not even the program's end: a read still
// hanging then is blocked in libpq, touches nothing of the program's, and
// ends with the process. While the program runs, the deadline cuts its
// socket, so it ends soon after the window gave up on it.
class ServerRead final : public QThread {
    Q_OBJECT
public:
    using Work = std::function<void(ClassServerConnection&)>;

    // Start it with start(), after connecting to finished.
    ServerRead(ClassServer server, Work work, std::chrono::milliseconds deadline = ServerAnswerDeadline);
    ~ServerRead() override;

    // The reads made and not yet deleted, those given up on included.
    static int running();

protected:
    void run() override;

private:
    ClassServer server_;
    Work work_;
    std::chrono::milliseconds deadline_;
};

} // namespace hakoron
