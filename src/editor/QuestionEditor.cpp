/*
 * Edits one question at a time in a shared grid and moves it to and from a list of records. Adding
 * or choosing a question first stores the grid into the current record, then changes the current
 * number, then loads the new record; deleting skips the store. The number of used cubes is rebuilt
 * at each load and kept in step by stacking, removing and clearing. open() has to run first, since
 * it makes sure that a record numbered 1 exists.
 */
#include "editor/QuestionEditor.h"

#include "core/QuestionFile.h"
#include "core/QuestionGenerator.h"
#include "core/SharedState.h"

#include <algorithm>

namespace hakoron {

// Works in pixels from the board's top left corner. With squares of 25 pixels, a release at 60, 30
// gives column 60 / 25 + 1 = 3 and row 4 - 30 / 25 = 3, as rows count up from the bottom.
std::optional<BoardSquare> boardSquareAt(QPoint release, QRect board)
{
    const bool inside = release.x() > board.left() && release.x() < board.left() + board.width()
        && release.y() > board.top() && release.y() < board.top() + board.height();
    if (!inside)
        return std::nullopt;
    const QPoint local = release - board.topLeft();
    // On a board 101 pixels wide the edge test leaves 1 to 100 here, and 100 / 25 would give
    // column 5 or row 0; min and max bring these back to 4 and 1.
    return BoardSquare { std::min(4, local.x() / PlacingSquare + 1), std::max(1, 4 - local.y() / PlacingSquare) };
}

QuestionEditor::QuestionEditor(SharedState& state)
    : state_(state)
{
}

int QuestionEditor::count() const { return state_.Quiz.Questions.count(); }

int QuestionEditor::current() const { return state_.Quiz.Questions.current; }

void QuestionEditor::open()
{
    state_.Quiz.Grid.clear();
    clearQuizColours(state_.Quiz.Grid);
    QuestionList& list = state_.Quiz.Questions;
    if (list.records.empty())
        list.records.resize(1);
    list.current = 1;
    showCurrentQuestion();
}

// The question of number current comes onto the grid; colours stay as they
// were, since the editor only ever has standard ones.
void QuestionEditor::showCurrentQuestion()
{
    const QuestionRecord& record = state_.Quiz.Questions.record(current());
    UsedBlockCount_ = 0;
    for (int x = 1; x <= QuizGrid::Size; ++x)
        for (int y = 1; y <= QuizGrid::Size; ++y)
            for (int z = 1; z <= QuizGrid::Size; ++z) {
                state_.Quiz.Grid.at(x, y, z).Filled = record.filled(x, y, z);
                UsedBlockCount_ = static_cast<std::int16_t>(UsedBlockCount_ + record.filled(x, y, z));
            }
    state_.Quiz.RotationQuarter = 1;
}

void QuestionEditor::storeCurrentQuestion()
{
    state_.Quiz.Questions.record(current()) = QuestionRecord::fromGrid(state_.Quiz.Grid);
}

StackOutcome QuestionEditor::stackCube(BoardSquare square)
{
    // Tiers are searched from the bottom, so the cube lands in the lowest empty cell.
    for (int tier = 1; tier <= QuizGrid::Size; ++tier) {
        QuizCell& cell = state_.Quiz.Grid.at(square.column, tier, square.row);
        if (cell.Filled == 0) {
            cell.Filled = 1;
            ++UsedBlockCount_;
            return StackOutcome::Stacked;
        }
    }
    return StackOutcome::ColumnFull;
}

RemoveOutcome QuestionEditor::removeBlock(BoardSquare square)
{
    for (int tier = QuizGrid::Size; tier >= 1; --tier) {
        QuizCell& cell = state_.Quiz.Grid.at(square.column, tier, square.row);
        if (cell.Filled == 1) {
            cell.Filled = 0;
            --UsedBlockCount_;
            return RemoveOutcome::Removed;
        }
    }
    return RemoveOutcome::ColumnEmpty;
}

// The qualifier is needed: the member of the same name hides the free function.
void QuestionEditor::turnQuarter() { hakoron::turnQuarter(state_.Quiz.Grid, state_.Quiz.RotationQuarter); }

AddOutcome QuestionEditor::addQuestion()
{
    if (count() >= MaxQuestionCount)
        return AddOutcome::ListFull;
    storeCurrentQuestion();
    QuestionList& list = state_.Quiz.Questions;
    list.records.emplace_back();
    list.current = static_cast<std::int16_t>(list.count());
    showCurrentQuestion();
    return AddOutcome::Added;
}

void QuestionEditor::nextQuestion() { chooseQuestion(current() + 1); }

void QuestionEditor::previousQuestion() { chooseQuestion(current() - 1); }

void QuestionEditor::chooseQuestion(int number)
{
    if (number < 1 || number > count())
        return;
    // Must come before the number changes, or the grid would overwrite the record of the question
    // being opened.
    storeCurrentQuestion();
    state_.Quiz.Questions.current = static_cast<std::int16_t>(number);
    showCurrentQuestion();
}

void QuestionEditor::clearQuestion()
{
    for (int x = 1; x <= QuizGrid::Size; ++x)
        for (int y = 1; y <= QuizGrid::Size; ++y)
            for (int z = 1; z <= QuizGrid::Size; ++z)
                state_.Quiz.Grid.at(x, y, z).Filled = 0;
    UsedBlockCount_ = 0;
}

void QuestionEditor::deleteQuestion()
{
    if (!canDelete())
        return;
    QuestionList& list = state_.Quiz.Questions;
    list.records.erase(list.records.begin() + (current() - 1));
    // After the erase the same number means the question that followed; only deleting the last one
    // steps back, so 3 of 3 becomes 2 of 2.
    list.current = static_cast<std::int16_t>(std::min(current(), count()));
    showCurrentQuestion();
}

FileStatus QuestionEditor::saveQuestions()
{
    storeCurrentQuestion();
    return writeQuestionFile(state_.Quiz.Questions.QuestionFilePath, state_.Quiz.Questions);
}

QuizGrid QuestionEditor::topView() const
{
    QuizGrid view;
    for (int x = 1; x <= QuizGrid::Size; ++x)
        for (int z = 1; z <= QuizGrid::Size; ++z)
            for (int tier = QuizGrid::Size; tier >= 1; --tier)
                if (state_.Quiz.Grid.filled(x, tier, z)) {
                    view.at(x, 1, z) = state_.Quiz.Grid.at(x, tier, z);
                    break;
                }
    return view;
}

std::vector<QuestionRecord> QuestionEditor::questionsAsShown() const
{
    std::vector<QuestionRecord> questions = state_.Quiz.Questions.records;
    // Only the copy takes the heap on screen; the list keeps its stored record.
    if (current() >= 1 && current() <= count())
        questions[static_cast<std::size_t>(current() - 1)] = QuestionRecord::fromGrid(state_.Quiz.Grid);
    return questions;
}

} // namespace hakoron
