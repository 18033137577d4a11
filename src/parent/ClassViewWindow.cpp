#include "parent/ClassViewWindow.h"

#include "history/AnswerQueries.h"
#include "history/ClassServerConnection.h"
#include "history/ClassSync.h"
#include "history/HistoryCsv.h"
#include "parent/CsvExport.h"
#include "parent/ParentViewWindow.h"
#include "ui/ScreenFont.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace hakoron {

namespace {

constexpr int WindowWidth = 900;
constexpr int WindowHeight = 600;

QLabel* noteLabel(const QString& text, const char* name, QWidget* parent)
{
    QLabel* label = wrappedLabel(text, name, parent);
    label->setFont(screenFont(15));
    return label;
}

} // namespace

// A child's answers on the server, read through a connection of their own.
struct ClassViewWindow::ChildOnServer {
    ChildOnServer(const ClassServer& server, ClassScope scope)
        : connection(server)
        , answers(connection, std::move(scope))
    {
    }
    ClassServerConnection connection;
    AnswerQueries answers;
};

ClassViewWindow::ClassViewWindow(ClassReport report, ClassServer server, Prompter& prompter, const Surface& spriteSheet,
                                 QWidget* parent)
    : QDialog(parent)
    , report_(std::move(report))
    , server_(std::move(server))
    , prompter_(prompter)
    , spriteSheet_(spriteSheet)
{
    setObjectName(QStringLiteral("ClassViewWindow"));
    setWindowTitle(QStringLiteral("ハコロン？--【クラスのようす】 %1").arg(report_.className()));
    runChildView = [](QDialog& view) { view.exec(); };
    resize(WindowWidth, WindowHeight);
    auto* layout = new QVBoxLayout(this);
    addHeading();
    layout->addWidget(createList(), 1);
    layout->addWidget(createButtonRow());
}

ClassViewWindow::~ClassViewWindow() = default;

void ClassViewWindow::addHeading()
{
    auto* heading = new QLabel(QStringLiteral("%1のようす（%2からの1週間）")
                                   .arg(report_.className(), report_.weekStart().toString(QStringLiteral("M/d"))),
                               this);
    heading->setObjectName(QStringLiteral("heading"));
    heading->setFont(screenFont(20, QFont::Bold));
    layout()->addWidget(heading);
    if (report_.problem() != ServerProblem::None) {
        QLabel* problem = noteLabel(serverProblemText(report_.problem()), "serverProblem", this);
        problem->setStyleSheet(QStringLiteral("color: #b00020;"));
        layout()->addWidget(problem);
    } else if (report_.rows().empty()) {
        layout()->addWidget(
            noteLabel(QStringLiteral("このクラスの答えは、まだサーバーに届いていません。"), "emptyNote", this));
    }
}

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
    list_->setHeaderLabels({ QStringLiteral("名前"), QStringLiteral("コンピューター"), QStringLiteral("今週の答え"),
                             QStringLiteral("正答率"), QStringLiteral("レベル"), QStringLiteral("多い間違い") });
    for (const ClassRow& row : report_.rows()) {
        auto* item = new QTreeWidgetItem(
            list_, { row.child, row.computer, row.answers, row.rightShare, row.level, row.commonMistake });
        for (int column = 2; column <= 4; ++column)
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    if (list_->topLevelItemCount() > 0)
        list_->setCurrentItem(list_->topLevelItem(0));
    connect(list_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { openChild(list_->indexOfTopLevelItem(item)); });
    return list_;
}

QWidget* ClassViewWindow::createButtonRow()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* open = new QPushButton(QStringLiteral("この子の記録を見る(&O)"), row);
    open->setObjectName(QStringLiteral("openChildButton"));
    open->setEnabled(!report_.rows().empty());
    connect(open, &QPushButton::clicked, this, [this] { openChild(list_->indexOfTopLevelItem(list_->currentItem())); });
    layout->addWidget(open);
    auto* exportClass = new QPushButton(QStringLiteral("クラスの一覧をCSVで書き出す…"), row);
    exportClass->setObjectName(QStringLiteral("exportClassCsvButton"));
    exportClass->setEnabled(!report_.rows().empty());
    connect(exportClass, &QPushButton::clicked, this, &ClassViewWindow::exportClassCsv);
    layout->addWidget(exportClass);
    exportStatus_ = noteLabel(QString(), "exportStatus", row);
    layout->addWidget(exportStatus_, 1);
    auto* close = new QPushButton(QStringLiteral("閉じる"), row);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close);
    return row;
}

void ClassViewWindow::openChild(int row)
{
    const std::vector<ClassRow>& rows = report_.rows();
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return;
    const ClassRow& chosen = rows[static_cast<std::size_t>(row)];
    std::unique_ptr<ChildOnServer>& store = childStores_[{ chosen.child, chosen.computer }];
    if (!store)
        store = std::make_unique<ChildOnServer>(server_, ClassScope { report_.className(), chosen.computer });
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ParentReport childReport(store->answers, chosen.child, QDate::currentDate(), chosen.levelNumber);
    QApplication::restoreOverrideCursor();
    ParentViewWindow view(std::move(childReport), prompter_, store->answers, spriteSheet_, this);
    view.setWindowTitle(QStringLiteral("ハコロン？--【クラスのようす】 %1 %2さん（%3）")
                            .arg(report_.className(), chosen.child, chosen.computer));
    view.showClassNote(serverProblemText(store->connection.serverProblem()));
    runChildView(view);
}

void ClassViewWindow::exportClassCsv()
{
    exportCsv(prompter_, this, *exportStatus_, classCsvFileName(report_.className()),
              [this](const QString& path) { return writeCsvTable(path, ClassReport::csvHeader(), report_.csvRows()); });
}

} // namespace hakoron
