#pragma once

#include "core/Random.h"
#include "parent/ParentReport.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

class QGridLayout;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace hakoron {

class AnswerQueries;
class HelpService;
class Prompter;
struct Worksheet;
class Surface;

// おうちのかたへ: one child's learning record for the adults of the family.
// The figures come from a ParentReport; this window lays them out, draws the
// heap of a wrong answer the parent chooses, and writes the record as CSV.
class ParentViewWindow : public QDialog {
    Q_OBJECT
public:
    ParentViewWindow(ParentReport report, Prompter& prompter, HelpService& help, const AnswerQueries& store,
                     const Surface& spriteSheet, QWidget* parent = nullptr);

    const ParentReport& report() const { return report_; }

    // A line about class mode under the heading: how many answers wait for
    // the class's server, and why. Nothing for an empty text.
    void showClassNote(const QString& text);
    // Shows こえを ろくおんする, which calls this to open the voice recorder.
    // Without it the button stays hidden: a pupil's record in the teacher's
    // view is no place to record a family's voice.
    void offerVoiceRecorder(std::function<void()> openRecorder);

    // One function per button.
    void showWrongAnswer(int row);
    void exportChildCsv();
    void exportEveryoneCsv();
    void printWrongQuestions();
    // The child's practice of one of DiagnosedKinds: started on the quiz
    // screen once the view has closed, or printed as a worksheet.
    void practise(MistakeKind kind);
    void printPractice(MistakeKind kind);

    // Shows the worksheet of the child's wrong questions; tests look instead.
    std::function<void(const Worksheet&)> openPrintPreview;
    // Starts practice aimed at the kind for the child; the view closes
    // first. Unset, no practice is offered (the teacher's view of a child).
    std::function<void(MistakeKind)> startPractice;
    // Every answer of the child, for the CSV export: read from the store
    // unless the view's opener read them beforehand (the teacher's view
    // reads the server off the screen's thread).
    std::function<std::vector<AnswerRecord>()> childAnswers;
    // Draws the heaps of a printed practice: the view's own unless the
    // program hands in its one source.
    RandomSource* random = &ownRandom_;

private:
    void addHeading();
    QWidget* createPages();
    void addNoHistoryNote();
    QLabel* addNote(const char* name, const QString& text);
    QWidget* createSummaryPage();
    QWidget* createTotalsPanel();
    QWidget* createKindTable();
    QWidget* createLevelPage();
    QWidget* createWrongAnswersPage();
    void fillDiagnosisPage();
    QGridLayout* createDiagnosisRows(const DiagnosisReport& diagnosis);
    QWidget* createExportRow();
    void exportAnswers(const QString& fileName, const std::vector<AnswerRecord>& answers);

    ParentReport report_;
    Prompter& prompter_;
    HelpService& help_;
    const AnswerQueries& store_;
    const Surface& spriteSheet_;
    QTreeWidget* wrongAnswerList_ = nullptr;
    QLabel* heapPicture_ = nullptr;
    QLabel* heapCaption_ = nullptr;
    QLabel* exportStatus_ = nullptr;
    QPushButton* recordVoiceButton_ = nullptr;
    std::function<void()> openVoiceRecorder_;
    QWidget* diagnosisPage_ = nullptr; // filled when first shown
    ClockSeededRandom ownRandom_;
};

} // namespace hakoron
