#include "history/ClassSync.h"

#include <QFileInfo>
#include <QTimer>

namespace hakoron {

const QString NoDriverText = QStringLiteral(
    "PostgreSQL につなぐ部品（Debian のパッケージ libqt6sql6-psql）がインストールされていません。");

SendOutcome sendWaitingAnswers(HistoryStore& local, HistoryStore& server, int batchSize)
{
    SendOutcome outcome;
    for (;;) {
        const std::vector<TransferRow> rows = local.waitingAnswers(batchSize);
        if (rows.empty())
            return outcome;
        if (!server.receive(rows)) {
            outcome.problem = server.serverProblem() == ServerProblem::None ? ServerProblem::Other
                                                                             : server.serverProblem();
            return outcome;
        }
        outcome.sent += static_cast<int>(rows.size());
        // Should this note fail, the rows are sent again next time and the
        // server keeps its one copy of each.
        if (!local.markSent(rows))
            return outcome;
    }
}

QString classModeNote(const ClassServerSetting& setting, ServerProblem problem, int waiting)
{
    if (!setting.given)
        return {};
    const QString waitingText
        = waiting > 0 ? QStringLiteral("クラスのサーバーへまだ送っていない答えが %1 件あります。").arg(waiting)
                      : QStringLiteral("答えはすべてクラスのサーバーへ送りました。");
    if (!setting.server)
        return waitingText + setting.problem;
    switch (problem) {
    case ServerProblem::None:
        return waitingText;
    case ServerProblem::Unreachable:
        return waitingText
            + QStringLiteral("サーバーにつながりません。つながると自動で送ります（答えはこのコンピューターに残っています）。");
    case ServerProblem::LoginRefused:
        return waitingText
            + QStringLiteral("サーバーにログインできません。ユーザー名と ~/.pgpass のパスワードを確かめてください。");
    case ServerProblem::NoRights:
        return waitingText
            + QStringLiteral("サーバーに書きこむ権限がありません。学校の管理者に、このユーザーの権限を確かめてもらってください。");
    case ServerProblem::NotOurs:
        return waitingText
            + QStringLiteral("サーバーのデータベースは、このプログラムの新しい版か別のプログラムのものです。");
    case ServerProblem::NoDriver:
        return waitingText + NoDriverText;
    case ServerProblem::Other:
        break;
    }
    return waitingText + QStringLiteral("サーバーへ送れませんでした。");
}

ClassSync::ClassSync(ClassServerSetting setting, QString localFilePath)
    : setting_(std::move(setting))
    , localFilePath_(std::move(localFilePath))
{
    thread_.setObjectName(QStringLiteral("class-sync"));
}

ClassSync::~ClassSync()
{
    if (!thread_.isRunning())
        return;
    // The stores' connections and the timer belong to the thread: they end
    // there. The worker itself goes once its thread has.
    QMetaObject::invokeMethod(
        worker_,
        [this] {
            server_.reset();
            local_.reset();
            qDeleteAll(worker_->children());
        },
        Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
    delete worker_;
}

void ClassSync::start()
{
    if (!setting_.server || thread_.isRunning())
        return;
    worker_ = new QObject;
    worker_->moveToThread(&thread_);
    thread_.start();
    QMetaObject::invokeMethod(worker_, [this] {
        local_ = std::make_unique<HistoryStore>(localFilePath_);
        server_ = std::make_unique<HistoryStore>(*setting_.server, std::nullopt);
        auto* retry = new QTimer(worker_);
        connect(retry, &QTimer::timeout, worker_, [this] { sendNow(); });
        retry->start(RetryMilliseconds);
    });
    sendSoon();
}

void ClassSync::sendSoon()
{
    if (worker_ == nullptr || sendAsked_.exchange(true))
        return;
    QMetaObject::invokeMethod(worker_, [this] { sendNow(); });
}

void ClassSync::sendNow()
{
    sendAsked_ = false;
    // The screen's store makes the file with the first answer; until then
    // nothing waits, and this thread leaves the making to it.
    if (!QFileInfo::exists(localFilePath_))
        return;
    const SendOutcome outcome = sendWaitingAnswers(*local_, *server_);
    {
        const std::lock_guard lock(mutex_);
        lastProblem_ = outcome.problem;
    }
    emit sent(outcome);
}

ServerProblem ClassSync::lastProblem() const
{
    const std::lock_guard lock(mutex_);
    return lastProblem_;
}

} // namespace hakoron
