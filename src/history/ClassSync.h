#pragma once

#include "history/ClassServerSetting.h"
#include "history/HistoryTypes.h"

#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

class QTimer;

namespace hakoron {

class ClassServerConnection;
class ClassServerHistory;
class HistoryFile;
class SendQueue;

struct SendOutcome {
    int sent = 0;
    ServerProblem problem = ServerProblem::None;
};

// Sends the answers waiting in this computer's store to the class's server,
// oldest first, in batches, each batch in one transaction on the server.
// An answer leaves the queue only after the server has it; one the server
// already holds (its note of having been sent was lost) is not stored twice.
// Each batch must reach the server within ServerAnswerDeadline. A send that
// fails on a connection left open by an earlier one is tried once more at
// once, on a fresh connection.
SendOutcome sendWaitingAnswers(SendQueue& local, ClassServerHistory& server, int batchSize = 200);

// Why the class's server could not be used, for the adults; empty for None.
QString serverProblemText(ServerProblem problem);

// What the adults are told about class mode: how many answers wait to be
// sent and why, if the server could not be reached. Empty when class mode
// is off.
QString classModeNote(const ClassServerSetting& setting, ServerProblem problem, int waiting);

// Lives on the sending thread, and everything the thread touches is its own:
// should the program end in the middle of a send to a server that stopped
// answering, the thread may outlive the ClassSync that started it.
class ClassSyncWorker : public QObject {
    Q_OBJECT
public:
    ClassSyncWorker(ClassServer server, QString localFilePath);
    ~ClassSyncWorker() override;

    // These run on the thread.
    void begin();
    void sendNow();
    // Closes the connections and stops the thread.
    void finish();

    ServerProblem lastProblem() const;
    // Set by an ask for a send, cleared when the send begins.
    std::atomic<bool> sendAsked = false;

signals:
    void sent(hakoron::SendOutcome outcome);

private:
    ClassServer classServer_;
    QString localFilePath_;
    // Made on the thread, and used there only.
    std::unique_ptr<HistoryFile> localFile_;
    std::unique_ptr<SendQueue> queue_;
    std::unique_ptr<ClassServerConnection> serverConnection_;
    std::unique_ptr<ClassServerHistory> server_;
    QTimer* retry_ = nullptr;
    mutable std::mutex mutex_;
    ServerProblem lastProblem_ = ServerProblem::None;
};

// Class mode at run time: the answers of this computer go to the class's
// server on a thread of their own, so that a server that is slow, away or
// refuses the login never holds up a child's test. Sending is tried at
// start, after each answer and every few minutes.
class ClassSync : public QObject {
    Q_OBJECT
public:
    static constexpr int RetryMilliseconds = 3 * 60 * 1000;
    // How long the program's end waits for a send in progress.
    static constexpr int EndWaitMilliseconds = 2000;

    ClassSync(ClassServerSetting setting, QString localFilePath);
    ~ClassSync() override;
    ClassSync(const ClassSync&) = delete;
    ClassSync& operator=(const ClassSync&) = delete;

    const ClassServerSetting& setting() const { return setting_; }
    // What this computer's answers carry; none without a class name, as an
    // answer of no class would wait for ever for a server no class of
    // which may take it.
    std::optional<ClassScope> identity() const;

    // Starts the thread and the first send. Nothing happens when the
    // setting cannot be used.
    void start();
    // Asks for a send as soon as the thread is free; asks made while one
    // waits count once. Any thread may ask.
    void sendSoon();
    // Why the last send failed; None after one that reached the server.
    ServerProblem lastProblem() const;

signals:
    // After every send.
    void sent(hakoron::SendOutcome outcome);

private:
    ClassServerSetting setting_;
    QString localFilePath_;
    QThread* thread_ = nullptr;
    ClassSyncWorker* worker_ = nullptr; // lives on thread_
};

} // namespace hakoron
