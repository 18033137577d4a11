#include "history/ClassSync.h"

#include "history/ClassServerConnection.h"
#include "history/ClassServerHistory.h"
#include "history/HistoryFile.h"
#include "history/SendQueue.h"
#include "history/ServerDeadline.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QTimer>

#include <utility>
#include <vector>

namespace hakoron {

namespace {

// One batch, held to the deadline.
bool receiveInTime(ClassServerHistory& server, const std::vector<TransferRow>& rows)
{
    server.connection().startWork(ServerAnswerDeadline);
    const bool received = server.receive(rows);
    server.connection().finishWork();
    return received;
}

} // namespace

SendOutcome sendWaitingAnswers(SendQueue& local, ClassServerHistory& server, int batchSize)
{
    SendOutcome outcome;
    bool triedAfresh = false;
    for (;;) {
        const std::vector<TransferRow> rows = local.waitingAnswers(batchSize);
        if (rows.empty())
            return outcome;
        const bool wasOpen = server.connection().isOpen();
        if (!receiveInTime(server, rows)) {
            // A connection left open from an earlier send may be one the
            // server dropped when it restarted; a fresh one gets through at
            // once, rather than at the next answer or the timer. Not after
            // the deadline: that line does not answer.
            if (wasOpen && !triedAfresh && server.problem() != ServerProblem::NoAnswer) {
                triedAfresh = true;
                continue;
            }
            outcome.problem = server.problem() == ServerProblem::None ? ServerProblem::Other : server.problem();
            return outcome;
        }
        outcome.sent += static_cast<int>(rows.size());
        // Should this note fail, the rows are sent again next time and the
        // server keeps its one copy of each.
        if (!local.markSent(rows))
            return outcome;
    }
}

QString serverProblemText(ServerProblem problem)
{
    switch (problem) {
    case ServerProblem::None:
        return {};
    case ServerProblem::Unreachable:
        return QCoreApplication::translate(
            "hakoron::ClassSync", "クラスのサーバーにつながりません。ネットワークとサーバーを確かめてください。");
    case ServerProblem::NoAnswer:
        return QCoreApplication::translate(
            "hakoron::ClassSync",
            "クラスのサーバーが時間内に答えませんでした。ネットワークとサーバーを確かめてください。");
    case ServerProblem::LoginRefused:
        return QCoreApplication::translate(
            "hakoron::ClassSync",
            "クラスのサーバーにログインできません。ユーザー名と ~/.pgpass のパスワードを確かめてください。");
    case ServerProblem::NoRights:
        return QCoreApplication::translate("hakoron::ClassSync",
                                           "クラスのサーバーで、このユーザーには必要な権限がありません。"
                                           "学校の管理者に確かめてもらってください。");
    case ServerProblem::NotOurs:
        return QCoreApplication::translate(
            "hakoron::ClassSync",
            "クラスのサーバーのデータベースは、このプログラムの新しい版か別のプログラムのものです。");
    case ServerProblem::NoDriver:
        return QCoreApplication::translate(
            "hakoron::ClassSync",
            "PostgreSQL につなぐ部品（パッケージ libqt6sql6-psql）がインストールされていません。"
            "sudo apt install libqt6sql6-psql で入れてください。");
    case ServerProblem::Certificate:
        return QCoreApplication::translate(
            "hakoron::ClassSync",
            "クラスのサーバーの証明書を確かめられませんでした。学校の認証局の証明書が"
            "このコンピューターの ~/.postgresql/root.crt にあるか、サーバーの証明書が"
            "このコンピューターの使うサーバーの名前で作られているかを確かめてください。");
    case ServerProblem::Other:
        break;
    }
    return QCoreApplication::translate("hakoron::ClassSync", "クラスのサーバーを使えませんでした。");
}

QString classModeNote(const ClassServerSetting& setting, ServerProblem problem, int waiting)
{
    if (!setting.given)
        return {};
    const QString waitingText = waiting > 0
        ? QCoreApplication::translate("hakoron::ClassSync", "クラスのサーバーへまだ送っていない答えが %n 件あります。",
                                      nullptr, waiting)
        : QCoreApplication::translate("hakoron::ClassSync", "答えはすべてクラスのサーバーへ送りました。");
    // Nothing was sent to a server the setting does not let us use, so
    // "all sent" would not be true.
    if (!setting.server)
        return (waiting > 0 ? waitingText : QString()) + setting.problem;
    if (problem == ServerProblem::None)
        return waitingText;
    const QString kept = waiting > 0
        ? QCoreApplication::translate(
            "hakoron::ClassSync", "答えはこのコンピューターに残っていて、サーバーが使えるようになると自動で送ります。")
        : QString();
    return waitingText + serverProblemText(problem) + kept;
}

ClassSyncWorker::ClassSyncWorker(ClassServer server, QString localFilePath)
    : classServer_(std::move(server))
    , localFilePath_(std::move(localFilePath))
{
}

ClassSyncWorker::~ClassSyncWorker() = default;

void ClassSyncWorker::begin()
{
    localFile_ = std::make_unique<HistoryFile>(localFilePath_);
    queue_ = std::make_unique<SendQueue>(*localFile_);
    serverConnection_ = std::make_unique<ClassServerConnection>(classServer_);
    server_ = std::make_unique<ClassServerHistory>(*serverConnection_);
    retry_ = new QTimer(this);
    connect(retry_, &QTimer::timeout, this, &ClassSyncWorker::sendNow);
    retry_->start(ClassSync::RetryMilliseconds);
}

void ClassSyncWorker::sendNow()
{
    sendAsked = false;
    // The screen's store makes the file with the first answer; until then
    // nothing waits, and this thread leaves the making to it.
    if (!queue_ || !QFileInfo::exists(localFilePath_))
        return;
    const SendOutcome outcome = sendWaitingAnswers(*queue_, *server_);
    {
        const std::lock_guard lock(mutex_);
        lastProblem_ = outcome.problem;
    }
    emit sent(outcome);
}

void ClassSyncWorker::finish()
{
    delete retry_;
    retry_ = nullptr;
    server_.reset();
    serverConnection_.reset();
    queue_.reset();
    localFile_.reset();
    thread()->quit();
}

ServerProblem ClassSyncWorker::lastProblem() const
{
    const std::lock_guard lock(mutex_);
    return lastProblem_;
}

ClassSync::ClassSync(ClassServerSetting setting, QString localFilePath)
    : setting_(std::move(setting))
    , localFilePath_(std::move(localFilePath))
{
}

ClassSync::~ClassSync()
{
    if (thread_ == nullptr)
        return;
    QMetaObject::invokeMethod(worker_, &ClassSyncWorker::finish);
    if (thread_->wait(QDeadlineTimer(EndWaitMilliseconds))) {
        delete worker_;
        delete thread_;
        return;
    }
    // A send hangs on a server that stopped answering. The program ends
    // without it; the thread and what it holds end with the process, and
    // the answer waits on this computer for the next start. They are noted
    // where the process can still find them, as they are not lost but left.
    disconnect(worker_, nullptr, this, nullptr);
    static auto* const leftRunning = new std::vector<std::pair<QThread*, ClassSyncWorker*>>;
    leftRunning->emplace_back(thread_, worker_);
}

void ClassSync::start()
{
    if (!setting_.server || thread_ != nullptr)
        return;
    thread_ = new QThread;
    thread_->setObjectName(QStringLiteral("class-sync"));
    worker_ = new ClassSyncWorker(*setting_.server, localFilePath_);
    worker_->moveToThread(thread_);
    connect(worker_, &ClassSyncWorker::sent, this, &ClassSync::sent);
    thread_->start();
    QMetaObject::invokeMethod(worker_, &ClassSyncWorker::begin);
    sendSoon();
}

void ClassSync::sendSoon()
{
    if (worker_ == nullptr || worker_->sendAsked.exchange(true))
        return;
    QMetaObject::invokeMethod(worker_, &ClassSyncWorker::sendNow);
}

std::optional<ClassScope> ClassSync::identity() const
{
    if (setting_.className.isEmpty())
        return std::nullopt;
    return ClassScope { setting_.className, computerName() };
}

ServerProblem ClassSync::lastProblem() const
{
    return worker_ != nullptr ? worker_->lastProblem() : ServerProblem::None;
}

} // namespace hakoron
