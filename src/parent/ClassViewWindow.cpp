/*
 * Shows a class as a list, opens one child's record from it and exports the list as CSV, without
 * holding up the screen while the server is read. Both kinds of read go through startRead: the
 * work runs on a ServerRead thread and fills a shared result, and a handler on the window's thread
 * shows it once the thread has finished. readNumber_ marks the read the window is waiting for, so
 * one that was given up or overtaken is ignored. The timer gives up on a read that takes too long,
 * and lastRead_ remembers what to repeat.
 */
#include "parent/ClassViewWindow.h"

#include "history/AnswerQueries.h"
#include "history/ClassServerConnection.h"
#include "history/ClassSync.h"
#include "history/HistoryCsv.h"
#include "parent/CsvExport.h"
#include "parent/ParentViewWindow.h"
#include "ui/HelpButton.h"
#include "ui/ScreenFont.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace hakoron {

namespace {

constexpr int WindowWidth = 900;
constexpr int WindowHeight = 600;
const QString ProblemColour = QStringLiteral("color: #b00020;");

QLabel* noteLabel(const QString& text, const char* name, QWidget* parent)
{
    QLabel* label = wrappedLabel(text, name, parent);
    label->setFont(screenFont(15));
    return label;
}

// The cast drops part seconds, so 2500 ms reads as 2; a deadline under a second would read as 0
// and is shown as 1.
QString gaveUpText(std::chrono::milliseconds deadline)
{
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(deadline).count();
    return ClassViewWindow::tr("サーバーが%1秒たっても答えないので、読み込みをやめました。"
                               "ネットワークとサーバーを確かめて、もう一度読み込んでください。")
        .arg(std::max<qint64>(seconds, 1));
}

} // namespace

// One child's answers on the server, read off the screen's thread.
struct ClassViewWindow::ChildRead {
    // Empty until the work builds the report in place on the read's thread.
    std::optional<ParentReport> report;
    // Every answer of the child, for the CSV export.
    std::vector<AnswerRecord> answers;
    // Checked by showChild before it touches the report.
    ServerProblem problem = ServerProblem::None;
};

// The store a child's window is given: it asks it only where the answers
// are kept (on no file of this computer). Everything it shows and writes
// was read beforehand, on the read's thread, so nothing is read through
// this connection, which is never opened.
struct ClassViewWindow::ServerStandIn {
    explicit ServerStandIn(const ClassServer& server)
        : connection(server)
        , answers(connection)
    {
    }
    // Declared before answers, which is built from it and must be destroyed first.
    ClassServerConnection connection;
    AnswerQueries answers;
};

// standIn_ is built from the member server_, because the parameter has been moved from by then.
ClassViewWindow::ClassViewWindow(ClassServer server, Prompter& prompter, HelpService& help, const Surface& spriteSheet,
                                 QWidget* parent)
    : QDialog(parent)
    , server_(std::move(server))
    , prompter_(prompter)
    , help_(help)
    , spriteSheet_(spriteSheet)
    , standIn_(std::make_unique<ServerStandIn>(server_))
{
    setObjectName(QStringLiteral("ClassViewWindow"));
    setWindowTitle(tr("ハコロン？--【クラスのようす】 %1").arg(server_.className));
    // showChild keeps the view on its stack, so whatever replaces this must be done with the view
    // when it returns; exec is, since it blocks until the dialog closes.
    runChildView = [](QDialog& view) { view.exec(); };
    resize(WindowWidth, WindowHeight);
    deadline_ = new QTimer(this);
    deadline_->setSingleShot(true);
    connect(deadline_, &QTimer::timeout, this, &ClassViewWindow::giveUp);
    // Installed before addHeading, which adds its widgets through layout().
    auto* layout = new QVBoxLayout(this);
    addHeading();
    layout->addWidget(createList(), 1);
    layout->addWidget(createButtonRow());
}

// Defined here, where ServerStandIn is complete, as the unique_ptr needs to delete it.
ClassViewWindow::~ClassViewWindow() = default;

void ClassViewWindow::addHeading()
{
    heading_ = new QLabel(tr("%1のようす").arg(server_.className), this);
    heading_->setObjectName(QStringLiteral("heading"));
    heading_->setFont(screenFont(20, QFont::Bold));
    layout()->addWidget(heading_);
    reportNote_ = noteLabel(QString(), "emptyNote", this);
    reportNote_->hide();
    layout()->addWidget(reportNote_);
    auto* readRow = new QWidget(this);
    auto* rowLayout = new QHBoxLayout(readRow);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    readNote_ = noteLabel(QString(), "readingNote", readRow);
    rowLayout->addWidget(readNote_, 1);
    readAgain_ = new QPushButton(tr("もう一度読み込む(&R)"), readRow);
    readAgain_->setObjectName(QStringLiteral("readAgainButton"));
    connect(readAgain_, &QPushButton::clicked, this, &ClassViewWindow::readAgain);
    rowLayout->addWidget(readAgain_);
    layout()->addWidget(readRow);
    // Needs both readNote_ and readAgain_, so it comes after they are made; it hides the two until
    // a read starts.
    showReadState(ReadState::Idle, {});
}

// Index 1 is the place right under the heading. A second note would land above the first.
void ClassViewWindow::showClassNote(const QString& text)
{
    if (!text.isEmpty())
        static_cast<QVBoxLayout*>(layout())->insertWidget(1, noteLabel(text, "classNote", this));
}

QTreeWidget* ClassViewWindow::createList()
{
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("classList"));
    list_->setRootIsDecorated(false);
    list_->setFont(screenFont(15));
    list_->setHeaderLabels(
        { tr("名前"), tr("コンピューター"), tr("今週の答え"), tr("正答率"), tr("レベル"), tr("多い間違い") });
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(list_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { openChild(list_->indexOfTopLevelItem(item)); });
    return list_;
}

QWidget* ClassViewWindow::createButtonRow()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    openChild_ = new QPushButton(tr("この子の記録を見る(&O)"), row);
    openChild_->setObjectName(QStringLiteral("openChildButton"));
    // Both this button and the export wait for fillList to find rows.
    openChild_->setEnabled(false);
    connect(openChild_, &QPushButton::clicked, this,
            [this] { openChild(list_->indexOfTopLevelItem(list_->currentItem())); });
    layout->addWidget(openChild_);
    exportClass_ = new QPushButton(tr("クラスの一覧をCSVで書き出す…"), row);
    exportClass_->setObjectName(QStringLiteral("exportClassCsvButton"));
    exportClass_->setEnabled(false);
    connect(exportClass_, &QPushButton::clicked, this, &ClassViewWindow::exportClassCsv);
    layout->addWidget(exportClass_);
    exportStatus_ = noteLabel(QString(), "exportStatus", row);
    layout->addWidget(exportStatus_, 1);
    layout->addWidget(addHelpButton(*this, row, help_, HelpPage::ClassView));
    auto* close = new QPushButton(tr("閉じる"), row);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close);
    return row;
}

void ClassViewWindow::readClass()
{
    // Owned by the work and the handler together, so the thread still has somewhere to write if
    // the window closes first. The work captures no pointer to the window for the same reason.
    auto read = std::make_shared<std::optional<ClassReport>>();
    const QString className = server_.className;
    const QDate today = QDate::currentDate();
    startRead(
        tr("サーバーから読み込んでいます…"),
        [read, className, today](ClassServerConnection& connection) {
            // The temporary history lives until the report is built, which is long enough: the
            // report keeps only values.
            read->emplace(ClassServerHistory(connection), className, today);
        },
        [this, read] { showReport(std::move(**read)); });
    lastRead_ = [this] { readClass(); };
}

// Chooses between three notes: the server failed, the role is not listed for the class, or no
// answers have come. The last text is also set when there are rows, but then the note stays
// hidden.
void ClassViewWindow::showReport(ClassReport report)
{
    report_ = std::move(report);
    heading_->setText(tr("%1のようす（%2からの1週間）")
                          .arg(report_->className(), report_->weekStart().toString(QStringLiteral("M/d"))));
    const bool failed = report_->problem() != ServerProblem::None;
    const bool unlisted = !failed && !report_->roleMayRead();
    reportNote_->setObjectName(failed || unlisted ? QStringLiteral("serverProblem") : QStringLiteral("emptyNote"));
    reportNote_->setText(failed ? serverProblemText(report_->problem())
                             : unlisted
                             ? tr("このコンピューターのユーザー（サーバーのロール）は、サーバーの class_roles で"
                                  "「%1」を見ることになっていません。学校の管理者に、class_roles への"
                                  "行の追加を頼んでください。")
                                   .arg(report_->className())
                             : tr("このクラスの答えは、まだサーバーに届いていません。"));
    reportNote_->setStyleSheet(failed || unlisted ? ProblemColour : QString());
    reportNote_->setVisible(failed || report_->rows().empty());
    // A server that could not be used may be back soon.
    readAgain_->setVisible(failed);
    lastRead_ = [this] { readClass(); };
    fillList();
}

void ClassViewWindow::fillList()
{
    list_->clear();
    for (const ClassRow& row : report_->rows()) {
        auto* item = new QTreeWidgetItem(
            list_, { row.child, row.computer, row.answers, row.rightShare, row.level, row.commonMistake });
        // Answers, share right and level are figures, so they line up on the right.
        for (int column = 2; column <= 4; ++column)
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
    // Gives the open button a row to act on before the teacher has clicked one.
    if (list_->topLevelItemCount() > 0)
        list_->setCurrentItem(list_->topLevelItem(0));
    openChild_->setEnabled(!report_->rows().empty());
    exportClass_->setEnabled(!report_->rows().empty());
}

// The index fits both the list and rows(), because fillList adds the items in that order and
// nothing sorts them. With no current item the index is -1, which the range check turns away.
void ClassViewWindow::openChild(int row)
{
    if (!report_)
        return;
    const std::vector<ClassRow>& rows = report_->rows();
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return;
    // A copy, because the work uses it on another thread, where report_ must not be touched.
    const ClassRow chosen = rows[static_cast<std::size_t>(row)];
    auto read = std::make_shared<ChildRead>();
    const ClassScope scope { report_->className(), chosen.computer };
    const QDate today = QDate::currentDate();
    startRead(
        tr("%1さん（%2）の記録をサーバーから読み込んでいます…").arg(chosen.child, chosen.computer),
        [read, scope, chosen, today](ClassServerConnection& connection) {
            AnswerQueries answers(connection, scope);
            read->report.emplace(answers, chosen.child, today, chosen.levelNumber);
            read->answers = answers.answersOf(chosen.child);
            // Taken after both reads; asked any earlier, it could not tell of a failure in the
            // last one.
            read->problem = connection.serverProblem();
        },
        [this, chosen, read] { showChild(chosen, *read); });
    lastRead_ = [this, row] { openChild(row); };
}

// A failed read leaves the class list as it was and offers the read again; only a good one opens a
// window.
void ClassViewWindow::showChild(const ClassRow& chosen, ChildRead& read)
{
    if (read.problem != ServerProblem::None) {
        showReadState(ReadState::Failed,
                      tr("%1さん（%2）の記録を読めませんでした。%3")
                          .arg(chosen.child, chosen.computer, serverProblemText(read.problem)));
        return;
    }
    ParentViewWindow view(std::move(*read.report), prompter_, help_, standIn_->answers, spriteSheet_, this);
    // The answers move into the function, which hands out a copy on each call, so the child's
    // window may ask more than once.
    view.childAnswers = [answers = std::move(read.answers)] { return answers; };
    view.setWindowTitle(
        tr("ハコロン？--【クラスのようす】 %1 %2さん（%3）").arg(report_->className(), chosen.child, chosen.computer));
    runChildView(view);
}

void ClassViewWindow::exportClassCsv()
{
    if (!report_)
        return;
    // Writes the rows already held in report_, so exporting reads nothing from the server.
    exportCsv(prompter_, this, *exportStatus_, classCsvFileName(report_->className()), [this](const QString& path) {
        return writeCsvTable(path, ClassReport::csvHeader(), report_->csvRows());
    });
}

void ClassViewWindow::readAgain()
{
    if (lastRead_)
        lastRead_();
}

// If read 1 passes its deadline, giveUp raises readNumber_ to 2; when that thread does finish, 1
// no longer matches and its handler returns. It returns before stopping the timer, which may by
// then be timing a newer read.
void ClassViewWindow::startRead(const QString& readingText, ServerRead::Work work, std::function<void()> arrived)
{
    const int number = ++readNumber_;
    showReadState(ReadState::Reading, readingText);
    auto* read = new ServerRead(server_, std::move(work), readDeadline);
    // Queued: finished comes from the read's thread. Gone with the window.
    connect(read, &QThread::finished, this, [this, number, arrived = std::move(arrived)] {
        if (number != readNumber_)
            return;
        deadline_->stop();
        // Must come before arrived(), which may show a failure or the read-again button; clearing
        // the state afterwards would hide them.
        showReadState(ReadState::Idle, {});
        arrived();
    });
    // Starting the shared timer again gives a newer read its full time. The thread starts last,
    // when finished is already connected, so even a very quick read is noticed.
    deadline_->start(readDeadline);
    read->start();
}

// Only the waiting ends here; the thread is not stopped.
void ClassViewWindow::giveUp()
{
    // Whatever the read brings later is left unseen.
    ++readNumber_;
    showReadState(ReadState::Failed, gaveUpText(readDeadline));
}

// The button shows only after a failure, never during a read, so a click cannot start a second
// read over a running one.
void ClassViewWindow::showReadState(ReadState state, const QString& text)
{
    readNote_->setText(text);
    readNote_->setStyleSheet(state == ReadState::Failed ? ProblemColour : QString());
    readNote_->setVisible(state != ReadState::Idle);
    readAgain_->setVisible(state == ReadState::Failed);
}

} // namespace hakoron
