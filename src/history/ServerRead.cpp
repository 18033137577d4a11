#include "history/ServerRead.h"

#include "history/ClassServerConnection.h"

#include <QCoreApplication>

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

namespace hakoron {

namespace {

// Every read not yet deleted. Kept where the process can find them, so a
// read that outlives the program's end is left running, not lost.
std::mutex& readsLock()
{
    static std::mutex lock;
    return lock;
}

std::vector<ServerRead*>& reads()
{
    static auto* const all = new std::vector<ServerRead*>;
    return *all;
}

} // namespace

ServerRead::ServerRead(ClassServer server, Work work, std::chrono::milliseconds deadline)
    : server_(std::move(server))
    , work_(std::move(work))
    , deadline_(deadline)
{
    setObjectName(QStringLiteral("class-server-read"));
    connect(this, &QThread::finished, this, &QObject::deleteLater);
    const std::lock_guard lock(readsLock());
    reads().push_back(this);
}

ServerRead::~ServerRead()
{
    const std::lock_guard lock(readsLock());
    std::erase(reads(), this);
}

int ServerRead::running()
{
    const std::lock_guard lock(readsLock());
    return static_cast<int>(reads().size());
}

void ServerRead::run()
{
    auto connection = std::make_unique<ClassServerConnection>(server_);
    connection->startWork(deadline_);
    work_(*connection);
    connection->finishWork();
    // Woken while the program ends, the read leaves Qt's connections alone:
    // they may be gone already.
    if (QCoreApplication::closingDown())
        (void)connection.release();
}

} // namespace hakoron
