#pragma once

#include "core/BlockGrid.h"
#include "core/FileResult.h"
#include "core/QuestionList.h"

#include <QPoint>
#include <QRect>

#include <cstdint>
#include <optional>
#include <vector>

namespace hakoron {

struct SharedState;

inline constexpr int PlacingBoardSize = 101;
inline constexpr int PlacingSquare = 25;

// A column of the heap as the placing board shows it: column 1..4 from the
// left, row 1..4 from the front (the board's bottom line).
struct BoardSquare {
    int column = 0;
    int row = 0;
    bool operator==(const BoardSquare&) const = default;
};

// The square under a mouse release at a point of the window, for a board at
// the given place. Points on or outside the board's edges pick nothing; the
// last pixel column and line still belong to column 4 and row 1.
std::optional<BoardSquare> boardSquareAt(QPoint release, QRect board);

enum class StackOutcome { Stacked, ColumnFull };
enum class RemoveOutcome { Removed, ColumnEmpty };
enum class AddOutcome { Added, ListFull };

// The rules of the question editor over the shared QuizGrid and QuestionList.
// The grid holds the question on screen; its record in the list is brought up
// to date only when the question is left or saved, so a cleared or turned
// heap reaches the list (and the file) only then.
class QuestionEditor {
public:
    explicit QuestionEditor(SharedState& state);

    // A fresh grid with standard colours, at least one question, question 1 on screen.
    void open();

    int count() const;
    int current() const;
    std::int16_t usedBlockCount() const { return UsedBlockCount_; }
    bool canGoNext() const { return current() != count(); }
    bool canGoPrevious() const { return current() != 1; }
    bool canDelete() const { return count() != 1; }

    // Puts a cube on top of the column.
    StackOutcome stackCube(BoardSquare square);
    // Takes the top cube of the column away.
    RemoveOutcome removeBlock(BoardSquare square);
    // Turns the heap on screen; it stays turned when the question is next stored.
    void turnQuarter();
    // Appends an empty question and shows it; refused once the count would
    // no longer fit the file's 16-bit field.
    AddOutcome addQuestion();
    void nextQuestion();
    void previousQuestion();
    // Leaves the question on screen for the question of the given number.
    void chooseQuestion(int number);
    // Empties the heap on screen; the record keeps its cubes until the next store.
    void clearQuestion();
    // Drops the question on screen without storing its edits.
    void deleteQuestion();
    // Stores the heap on screen and writes the whole set to its question file.
    // The question stays on screen either way.
    FileStatus saveQuestions();

    // Tier 1 holds each column's top cube, tiers above are empty: what the
    // placing board shows.
    QuizGrid topView() const;

    // The whole set as the adult sees it now: the heap on screen in place of
    // its stored record, which is only brought up to date when it is left.
    std::vector<QuestionRecord> questionsAsShown() const;

private:
    void storeCurrentQuestion();
    void showCurrentQuestion();

    SharedState& state_;
    std::int16_t UsedBlockCount_ = 0;
};

} // namespace hakoron
