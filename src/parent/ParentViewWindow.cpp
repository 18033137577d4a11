/*
 * Builds the window that shows one child's report and carries out its buttons for practice,
 * printing and export. The constructor stacks the heading, the tab pages or a note in their place,
 * and the export row in one vertical layout. The pages are filled from the report's stored values,
 * except the diagnosis, which waits until its tab is opened. What depends on the caller comes
 * after construction, through showClassNote, offerVoiceRecorder and the startPractice and random
 * members. Exports read the store again at the click, because the report keeps just a part of the
 * answers.
 */
#include "parent/ParentViewWindow.h"

#include "core/IsoGeometry.h"
#include "core/QuestionFile.h"
#include "core/Surface.h"
#include "history/AnswerQueries.h"
#include "history/HistoryConnection.h"
#include "history/HistoryCsv.h"
#include "parent/CsvExport.h"
#include "parent/ParentCharts.h"
#include "parent/PracticeWorksheet.h"
#include "platform/Prompter.h"
#include "ui/HelpButton.h"
#include "ui/ScreenFont.h"
#include "worksheet/PrintPreview.h"
#include "worksheet/Worksheet.h"

#include <QChartView>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace hakoron {

namespace {

// Fits a 1024 x 768 screen whole, the wrong-answer list beside its picture.
constexpr int WindowWidth = 1000;
constexpr int WindowHeight = 680;

// A figure with its caption above it.
QWidget* totalBox(const QString& caption, const QString& value, const char* name, QWidget* parent)
{
    auto* box = new QFrame(parent);
    box->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(box);
    auto* heading = wrappedLabel(caption, "", box);
    heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading);
    auto* figure = new QLabel(value, box);
    // The name goes on the figure and not on the box, so looking it up gives the label that holds
    // the value.
    figure->setObjectName(QLatin1String(name));
    figure->setFont(screenFont(22, QFont::Bold));
    figure->setAlignment(Qt::AlignCenter);
    layout->addWidget(figure);
    return box;
}

QTableWidgetItem* tableItem(const QString& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment);
    // Enabled alone leaves out selecting and editing: the cells are there to be read, and nothing
    // would take up a change.
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

QString turnText(int turn)
{
    // Full rounds do not show in the picture: 4 turns read as the posed direction, and 6 turns
    // read as 2, matching how drawAnsweredHeap turns the heap.
    if (turn % 4 == 0)
        return ParentViewWindow::tr("出題されたときの向きで答えました。");
    return ParentViewWindow::tr("出題されたときから%1回まわした向きで答えました。").arg(turn % 4);
}

} // namespace

ParentViewWindow::ParentViewWindow(ParentReport report, Prompter& prompter, HelpService& help,
                                   const AnswerQueries& store, const Surface& spriteSheet, QWidget* parent)
    : QDialog(parent)
    , report_(std::move(report))
    , prompter_(prompter)
    , help_(help)
    , store_(store)
    , spriteSheet_(spriteSheet)
{
    setObjectName(QStringLiteral("ParentViewWindow"));
    setWindowTitle(tr("ハコロン？--【おうちのかたへ】 %1さんの学習記録").arg(report_.child()));
    // Printing goes through this member, so both print buttons open the same preview and another
    // function can be put in its place.
    openPrintPreview = [this](const Worksheet& worksheet) { showPrintPreview(this, prompter_, help_, worksheet); };
    // Asks the store when called and not now. The report could not serve here, as it keeps a
    // limited list of wrong answers and the recent weeks.
    childAnswers = [this] { return store_.answersOf(report_.child()); };
    resize(WindowWidth, WindowHeight);
    // Must come before addHeading and the notes, which add themselves through layout().
    auto* layout = new QVBoxLayout(this);
    addHeading();
    if (report_.hasHistory())
        layout->addWidget(createPages(), 1);
    else
        addNoHistoryNote();
    // Added with or without history: a child who has not answered yet still leaves the export of
    // everyone's answers and the close button in reach.
    layout->addWidget(createExportRow());
}

// The child's name, and a line in red when the figures may be short.
void ParentViewWindow::addHeading()
{
    auto* heading = new QLabel(tr("%1さんの学習記録").arg(report_.child()), this);
    heading->setObjectName(QStringLiteral("heading"));
    heading->setFont(screenFont(20, QFont::Bold));
    layout()->addWidget(heading);
    // The object name given here is also how showClassNote finds out whether this line exists.
    if (const std::optional<QString> note = report_.conditionNote()) {
        QLabel* condition = addNote("conditionNote", *note);
        condition->setStyleSheet(QStringLiteral("color: #b00020;"));
    }
}

void ParentViewWindow::showClassNote(const QString& text)
{
    // An empty text adds no label, so callers can pass on what they have without testing it.
    if (text.isEmpty())
        return;
    QLabel* note = wrappedLabel(text, "classNote", this);
    note->setFont(screenFont(15));
    // Under the heading and its condition line, above the pages.
    const int place = findChild<QLabel*>(QStringLiteral("conditionNote")) != nullptr ? 2 : 1;
    // The heading has index 0 and the condition line, when present, index 1, so the note goes to 1
    // or 2. The cast holds because the constructor installs a QVBoxLayout; a plain QLayout has no
    // insertWidget.
    static_cast<QVBoxLayout*>(layout())->insertWidget(place, note);
}

void ParentViewWindow::offerVoiceRecorder(std::function<void()> openRecorder)
{
    // Stored before the button appears, since the click calls it without a test. Passing an empty
    // function hides the button again.
    openVoiceRecorder_ = std::move(openRecorder);
    recordVoiceButton_->setVisible(static_cast<bool>(openVoiceRecorder_));
}

QWidget* ParentViewWindow::createPages()
{
    auto* pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("pages"));
    pages->addTab(createSummaryPage(), tr("まとめ"));
    pages->addTab(createWrongAnswersPage(), tr("間違えた問題"));
    pages->addTab(createLevelPage(), tr("レベルの変化"));
    // Counting the heaps of the diagnosis takes a while: done when a parent
    // first opens the page, not every time the view opens.
    diagnosisPage_ = new QWidget;
    diagnosisPage_->setObjectName(QStringLiteral("diagnosisPage"));
    pages->addTab(diagnosisPage_, tr("間違いの診断と練習"));
    // Compares the page itself and not its index, so the tabs can change places. It fires on each
    // visit to the page, and fillDiagnosisPage returns at once after the first.
    connect(pages, &QTabWidget::currentChanged, this, [this, pages](int index) {
        if (pages->widget(index) == diagnosisPage_)
            fillDiagnosisPage();
    });
    return pages;
}

// In place of charts with nothing in them, in the middle of the window.
void ParentViewWindow::addNoHistoryNote()
{
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    // One stretch above the note and one below share the spare height, which keeps the note in the
    // middle and the export row at the bottom.
    layout->addStretch(1);
    QLabel* empty = addNote("noHistoryNote",
                            tr("まだ記録がありません。%1さんがテストで答えると、"
                               "ここに答えた数や間違いの種類が表示されます。")
                                .arg(report_.child()));
    empty->setAlignment(Qt::AlignCenter);
    layout->addStretch(1);
}

QLabel* ParentViewWindow::addNote(const char* name, const QString& text)
{
    // Appends at the end of the window's layout, so where a note appears depends on when this is
    // called. A note that comes after construction has to be inserted, as showClassNote does.
    QLabel* note = wrappedLabel(text, name, this);
    note->setFont(screenFont(15));
    layout()->addWidget(note);
    return note;
}

QWidget* ParentViewWindow::createSummaryPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(createTotalsPanel());
    // Only the chart has a stretch factor, so it takes the height the totals and the table leave
    // over.
    layout->addWidget(makeDailyChart(report_, page), 1);
    layout->addWidget(createKindTable());
    return page;
}

QWidget* ParentViewWindow::createTotalsPanel()
{
    // Taken once, so the five boxes are filled from a single set of texts.
    const TotalsText totals = report_.totals();
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("totalsPanel"));
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(totalBox(tr("答えた数"), totals.answers, "totalAnswers", panel));
    layout->addWidget(totalBox(tr("正答率"), totals.rightShare, "rightShare", panel));
    layout->addWidget(totalBox(tr("今のレベル"), totals.level, "currentLevel", panel));
    // The long captions are broken where they read well, not where the box ends.
    layout->addWidget(totalBox(tr("1問にかかった時間\n（中央値）"), totals.medianSeconds, "medianSeconds", panel));
    layout->addWidget(
        totalBox(tr("回すかヒントを見てから\n答えた割合"), totals.turnedOrHintShare, "turnedOrHintShare", panel));
    return panel;
}

QWidget* ParentViewWindow::createKindTable()
{
    const std::vector<KindRow>& kinds = report_.kinds();
    // The label has no parent yet, like the table below. The summary page's layout takes ownership
    // of whichever is returned.
    if (kinds.empty())
        return wrappedLabel(tr("間違えた答えはまだありません。"), "noMistakesNote", nullptr);
    auto* table = new QTableWidget(static_cast<int>(kinds.size()), 4);
    table->setObjectName(QStringLiteral("kindTable"));
    table->setHorizontalHeaderLabels({ tr("間違いの種類"), tr("これまで"), tr("最近%1日").arg(ParentReport::RecentDays),
                                       tr("一緒にためしてみること") });
    table->verticalHeader()->hide();
    // Sets the height of every row, and the table's fixed height further down is reckoned from it:
    // with a font 17 pixels high a row is 25, and 7 rows take 175 besides header and frame.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    // A wrapped suggestion would need more than the one line of height a row has.
    table->setWordWrap(false);
    for (int row = 0; row < table->rowCount(); ++row) {
        const KindRow& kind = kinds[static_cast<std::size_t>(row)];
        table->setItem(row, 0, tableItem(kind.name));
        table->setItem(row, 1, tableItem(tr("%1回").arg(kind.allTime), Qt::AlignCenter));
        table->setItem(row, 2, tableItem(tr("%1回").arg(kind.lastWeek), Qt::AlignCenter));
        table->setItem(row, 3, tableItem(kind.suggestion));
        // A narrow window cuts the suggestion; the whole line shows on pointing at it.
        table->item(row, 3)->setToolTip(kind.suggestion);
    }
    QHeaderView* header = table->horizontalHeader();
    // The name and the two counts take the width of their text, and the suggestion gets the rest.
    for (int column = 0; column < 3; ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(3, QHeaderView::Stretch);
    // Every kind in sight without scrolling: there are seven at most.
    table->setFixedHeight(header->sizeHint().height()
                          + table->rowCount() * table->verticalHeader()->defaultSectionSize()
                          + 2 * table->frameWidth());
    return table;
}

QWidget* ParentViewWindow::createLevelPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    // The chart is null when there are no level points to draw, and a sentence stands in for it.
    if (QChartView* chart = makeLevelChart(report_, page))
        layout->addWidget(chart);
    else
        layout->addWidget(wrappedLabel(tr("マジックブロック獲得テストの記録はまだありません。"), "noLevelNote", page));
    return page;
}

QWidget* ParentViewWindow::createWrongAnswersPage()
{
    auto* page = new QWidget;
    auto* layout = new QHBoxLayout(page);
    wrongAnswerList_ = new QTreeWidget(page);
    wrongAnswerList_->setObjectName(QStringLiteral("wrongAnswerList"));
    wrongAnswerList_->setRootIsDecorated(false);
    wrongAnswerList_->setHeaderLabels(
        { tr("日時"), tr("テスト"), tr("レベル・問題"), tr("答え"), tr("正しい数"), tr("間違いの種類") });
    // The items go in by the report's order and the list is not sorted, so an item's index is also
    // its index in wrongAnswers(). Turning on sorting would show the wrong heap for a row.
    for (const WrongAnswerRow& row : report_.wrongAnswers())
        new QTreeWidgetItem(wrongAnswerList_,
                            { row.answeredAt, row.mode, row.levelOrSet, row.typedAnswer, row.rightCount, row.kind });
    for (int column = 0; column < wrongAnswerList_->columnCount(); ++column)
        wrongAnswerList_->resizeColumnToContents(column);
    // Follows the current item, so the arrow keys change the picture as a click does. Without a
    // current item the index is -1, which showWrongAnswer ignores.
    connect(wrongAnswerList_, &QTreeWidget::currentItemChanged, this,
            [this] { showWrongAnswer(wrongAnswerList_->indexOfTopLevelItem(wrongAnswerList_->currentItem())); });
    layout->addWidget(wrongAnswerList_, 1);

    auto* side = new QVBoxLayout;
    heapPicture_ = new QLabel(page);
    heapPicture_->setObjectName(QStringLiteral("answeredHeapPicture"));
    // The same geometry gives drawAnsweredHeap its picture size, so the picture fills the label
    // exactly and nothing moves when the first one replaces the hint.
    heapPicture_->setFixedSize(quizPictureWidth(QuizGeometryConstants), quizPictureHeight(QuizGeometryConstants));
    heapPicture_->setAlignment(Qt::AlignCenter);
    heapPicture_->setWordWrap(true);
    // The picture draws its own black frame, at the edge of the label.
    heapPicture_->setStyleSheet(QStringLiteral("background: white;"));
    heapPicture_->setText(
        tr("左の一覧から選ぶと、そのとき%1さんが見たブロックの山が表示されます。").arg(report_.child()));
    side->addWidget(heapPicture_);
    heapCaption_ = wrappedLabel(QString(), "answeredHeapCaption", page);
    // Holds the caption to the picture's width, so that a long suggestion wraps instead of taking
    // width from the list.
    heapCaption_->setFixedWidth(heapPicture_->width());
    side->addWidget(heapCaption_);
    side->addStretch(1);
    layout->addLayout(side);
    return page;
}

// The main counting mistake with its evidence, a practice for each kind,
// and the followed kind's weeks.
void ParentViewWindow::fillDiagnosisPage()
{
    // The layout doubles as the mark that the page is filled. Filling it again would repeat the
    // counting and try to give the page a second layout.
    if (diagnosisPage_->layout() != nullptr)
        return;
    // A long record takes up to a fifth of a second to count.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Kept in a variable because each call of diagnosis() counts anew; the summary, the rows and
    // the chart all read this one result.
    const DiagnosisReport diagnosis = report_.diagnosis();
    QGuiApplication::restoreOverrideCursor();
    auto* layout = new QVBoxLayout(diagnosisPage_);
    QLabel* summary = wrappedLabel(diagnosis.summary(report_.child()), "diagnosisSummary", diagnosisPage_);
    summary->setFont(screenFont(16, QFont::Bold));
    layout->addWidget(summary);
    layout->addWidget(
        wrappedLabel(tr("練習で答えた問題は、この診断には数えていません。"), "diagnosisNote", diagnosisPage_));
    layout->addLayout(createDiagnosisRows(diagnosis));
    // Without weeks to follow there is no chart. The sentence then comes with a stretch, so the
    // rows stay at the top as they do above a chart.
    if (QChartView* chart = makeWeeklyChart(diagnosis, diagnosisPage_)) {
        layout->addWidget(chart, 1);
    } else {
        layout->addWidget(wrappedLabel(tr("主な間違いがわかるか練習をすると、その間違いが週ごとに"
                                          "どう変わったかをここに表示します。"),
                                       "noWeeklyChartNote", diagnosisPage_));
        layout->addStretch(1);
    }
}

// One row per kind: its name, the finding over its evidence, and its
// practice, the two buttons one over the other so the sentences keep the width.
QGridLayout* ParentViewWindow::createDiagnosisRows(const DiagnosisReport& diagnosis)
{
    auto* rows = new QGridLayout;
    // The middle column with the sentences takes the spare width; names and buttons keep to what
    // they need.
    rows->setColumnStretch(1, 1);
    rows->setVerticalSpacing(10);
    int line = 0;
    for (const DiagnosisRow& row : diagnosis.rows()) {
        // Ends the object names below, so the same widget of different rows can be told apart by
        // its kind.
        const QString key = mistakeKindKey(row.kind);
        // The labels and buttons are made without a parent. They become children of the diagnosis
        // page when fillDiagnosisPage adds this grid to the page's layout.
        auto* name = new QLabel(tr("「%1」").arg(row.name));
        name->setFont(screenFont(15, QFont::Bold));
        rows->addWidget(name, line, 0, Qt::AlignTop);
        QLabel* finding = wrappedLabel(row.finding, "", nullptr);
        finding->setObjectName(QStringLiteral("finding_") + key);
        finding->setFont(screenFont(15, QFont::Bold));
        QLabel* evidence = wrappedLabel(row.evidence, "", nullptr);
        evidence->setObjectName(QStringLiteral("evidence_") + key);
        auto* said = new QVBoxLayout;
        said->setSpacing(2);
        said->addWidget(finding);
        said->addWidget(evidence);
        said->addStretch(1);
        rows->addLayout(said, line, 1);
        auto* buttons = new QVBoxLayout;
        buttons->setSpacing(2);
        auto* practiceButton = new QPushButton(tr("このまちがいの れんしゅう"));
        practiceButton->setObjectName(QStringLiteral("practiceButton_") + key);
        // The kind is copied into the handler. The row belongs to the diagnosis in
        // fillDiagnosisPage, which is gone by the time anyone clicks.
        connect(practiceButton, &QPushButton::clicked, this, [this, kind = row.kind] { practise(kind); });
        // The teacher's view of a child has no quiz screen to start it on.
        practiceButton->setVisible(static_cast<bool>(startPractice));
        buttons->addWidget(practiceButton);
        auto* printButton = new QPushButton(tr("れんしゅうを プリントする…"));
        printButton->setObjectName(QStringLiteral("printPracticeButton_") + key);
        connect(printButton, &QPushButton::clicked, this, [this, kind = row.kind] { printPractice(kind); });
        buttons->addWidget(printButton);
        rows->addLayout(buttons, line, 2, Qt::AlignTop);
        ++line;
    }
    return rows;
}

QWidget* ParentViewWindow::createExportRow()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* child = new QPushButton(tr("%1さんの記録をCSVで書き出す…").arg(report_.child()), row);
    child->setObjectName(QStringLiteral("exportChildCsvButton"));
    // Without history the child's file would have no answers in it.
    child->setEnabled(report_.hasHistory());
    connect(child, &QPushButton::clicked, this, &ParentViewWindow::exportChildCsv);
    layout->addWidget(child);
    // What the review still asks: the magic-block quiz's wrong questions
    // not yet answered right in the review, fewer than the list shows.
    auto* print = new QPushButton(tr("復習する問題をプリントする…"), row);
    print->setObjectName(QStringLiteral("printWrongQuestionsButton"));
    connect(print, &QPushButton::clicked, this, &ParentViewWindow::printWrongQuestions);
    layout->addWidget(print);
    // On the class's server: the wrong-question file is on the child's own
    // computer, and the class view exports the whole class.
    const bool onThisComputer = !store_.connection().filePath().isEmpty();
    // Hidden and not just disabled, as there is no local folder in which to look for the file.
    // printWrongQuestions tests the path again itself.
    print->setVisible(onThisComputer);
    auto* everyone = new QPushButton(tr("全員の記録をCSVで書き出す…"), row);
    everyone->setObjectName(QStringLiteral("exportEveryoneCsvButton"));
    // A file the store refuses to read would give a file of column names only.
    everyone->setEnabled(report_.condition() != HistoryCondition::NotADatabase
                         && report_.condition() != HistoryCondition::Damaged);
    connect(everyone, &QPushButton::clicked, this, &ParentViewWindow::exportEveryoneCsv);
    layout->addWidget(everyone);
    everyone->setVisible(onThisComputer);
    // Stays empty until an export, which hands this label to exportCsv. Its stretch keeps the
    // export buttons to the left and the others to the right.
    exportStatus_ = wrappedLabel(QString(), "exportStatus", row);
    layout->addWidget(exportStatus_, 1);
    recordVoiceButton_ = new QPushButton(tr("こえを ろくおんする"), row);
    recordVoiceButton_->setObjectName(QStringLiteral("recordVoiceButton"));
    // Hidden until offerVoiceRecorder supplies a function, which is what lets the handler below
    // call it untested.
    recordVoiceButton_->setVisible(false);
    // The lambda looks the function up at the click. Connecting the member itself now would bind
    // the empty one, since it is assigned after construction.
    connect(recordVoiceButton_, &QPushButton::clicked, this, [this] { openVoiceRecorder_(); });
    layout->addWidget(recordVoiceButton_);
    layout->addWidget(addHelpButton(*this, row, help_, HelpPage::ParentView));
    auto* close = new QPushButton(tr("閉じる"), row);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close);
    return row;
}

void ParentViewWindow::showWrongAnswer(int row)
{
    const std::vector<WrongAnswerRow>& rows = report_.wrongAnswers();
    // Covers the -1 that comes when the list has no current item.
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return;
    const WrongAnswerRow& chosen = rows[static_cast<std::size_t>(row)];
    // The heap is redrawn from the answer's text for each selection; no pictures are stored.
    // Setting the pixmap also removes the hint the label showed at first.
    heapPicture_->setPixmap(QPixmap::fromImage(drawAnsweredHeap(chosen.answer, spriteSheet_).image()));
    // All five values go into one arg call, which replaces the markers in a single pass. With
    // chained calls, a typed answer such as "%3" would itself be filled in.
    heapCaption_->setText(tr("%1\n答え %2、正しい数 %3（%4）\n%5")
                              .arg(turnText(chosen.answer.turn), chosen.typedAnswer, chosen.rightCount, chosen.kind,
                                   mistakeKindSuggestion(chosen.answer.kind)));
}

void ParentViewWindow::exportChildCsv() { exportAnswers(childCsvFileName(report_.child()), childAnswers()); }

// The heaps of the child's wrong-question file, the one the review asks from,
// as a worksheet for the kitchen table.
void ParentViewWindow::printWrongQuestions()
{
    const QString filePath = store_.connection().filePath();
    if (filePath.isEmpty())
        return;
    const QString child = report_.child();
    // The child's file is looked for beside the learning record: a record at /data/x.sqlite gives
    // the folder "/data/". absolutePath ends without a slash, so one is added.
    const QString folder = QFileInfo(filePath).absolutePath() + QLatin1Char('/');
    QuestionList wrong;
    const FileStatus read = readQuestionFile(wrongQuestionFilePath(folder, child), wrong);
    // A missing file is no error here. The list stays empty and the message below says there is
    // nothing to review, while any other problem is reported as unreadable.
    if (!read.ok() && read.error().problem != FileProblem::Missing) {
        prompter_.showMessage(this, tr("%1さんの復習する問題のファイルを読み込めませんでした。").arg(child),
                              tr("読み込めません"));
        return;
    }
    // Stops before the preview, which would otherwise open on a worksheet without questions.
    if (wrong.count() == 0) {
        prompter_.showMessage(this,
                              tr("%1さんが復習する問題はありません。復習する問題は、マジックブロック獲得テストで"
                                 "間違えて、まだ復習で正解していない問題です。")
                                  .arg(child),
                              tr("プリントする問題なし"));
        return;
    }
    openPrintPreview(Worksheet { wrongQuestionsTitle(child), wrong.records, WorksheetOptions {} });
}

void ParentViewWindow::practise(MistakeKind kind)
{
    if (!startPractice)
        return;
    // The practice is started before the window closes, because accept() ends the view and may
    // lead to its deletion. Nothing may touch members after that.
    startPractice(kind);
    accept();
}

void ParentViewWindow::printPractice(MistakeKind kind)
{
    // random has to be set before the button can be used; the module does so right after building
    // the window.
    openPrintPreview(practiceWorksheet(report_.child(), kind, *random));
}

void ParentViewWindow::exportEveryoneCsv() { exportAnswers(everyoneCsvFileName(), store_.allAnswers()); }

void ParentViewWindow::exportAnswers(const QString& fileName, const std::vector<AnswerRecord>& answers)
{
    // The writer borrows the answers, which for both exports are a temporary that lasts until this
    // function returns. It must therefore not be kept for a later call.
    exportCsv(prompter_, this, *exportStatus_, fileName,
              [&answers](const QString& path) { return writeHistoryCsv(path, answers); });
}

} // namespace hakoron
