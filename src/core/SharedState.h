#pragma once

#include "core/BlockGrid.h"
#include "core/IsoGeometry.h"
#include "core/MagicBlockList.h"
#include "core/MistakeKind.h"
#include "core/QuestionGenerator.h"
#include "core/QuestionList.h"
#include "core/Settings.h"
#include "core/UserRecord.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace hakoron {

// the quizzes the counting screen runs: random heaps that earn magic
// blocks, the questions of a set made in the editor, a review of the
// questions once answered wrongly, and practice aimed at one counting
// mistake, which a parent starts from the parent's view.
enum class QuizMode { MagicBlocks, QuestionSet, Review, Practice };

// The counting quiz's working values for the question on screen.
struct QuizProgress {
    LevelParameters Parameters;
    bool HiddenFound = false;
    std::int16_t AnswerCount = 0;
    QString Prompt;
    // One entry per question of a review, numbered 1..count; 9 = answered right this time.
    std::vector<std::int16_t> ClearedMarks;
    QString WrongQuestionFilePath;
};

// The block pattern last kept or read, offered again the next time a pattern
// is kept, also on a later visit to block play.
struct LastPattern {
    QString Name;
    bool WithBlocks = false;
};

// The child who plays: who it is, where its record is kept, and what the
// record holds (the same three parts as ChildRecord, the .dat file's content).
struct ChildState {
    QString Name;
    QString RecordFile; // the child's .dat file, in the data folder
    hakoron::UserRecord UserRecord;
    hakoron::MagicBlockList MagicBlockList;
    hakoron::Settings Settings;
};

// The quiz on the counting screen: its heap and how far it is turned, the
// mode, the listed questions of a set or review, and the question on screen.
struct QuizState {
    QuizGrid Grid;
    std::int16_t RotationQuarter = 1;
    QuizMode Mode = QuizMode::MagicBlocks;
    QuestionList Questions;
    QuizProgress Progress;
    // The practice mode's mistake and its number of heaps.
    MistakeKind PracticeKind = MistakeKind::OnlyCubesThatShow;
    int PracticeQuestions = 10;
};

// Block play's board and the pattern last kept or read.
struct BlockPlayState {
    PlayGrid Grid;
    hakoron::LastPattern LastPattern;
};

// Where the cubes of each grid are drawn, and the colours of a plain cube's
// faces before any turn.
struct DrawingStyle {
    IsoGeometry QuizGeometry = QuizGeometryConstants;
    IsoGeometry PlayGeometry = PlayGeometryConstants;
    Rgb FrontColour = StandardFrontColour;
    Rgb TopColour = StandardTopColour;
    Rgb SideColour = StandardSideColour;
};

// What the screens share, in four parts, each read and written by the
// screens that need it. The application owns it and hands it to each
// screen; tests build their own.
struct SharedState {
    QString ProgramFolder;
    ChildState Child;
    QuizState Quiz;
    BlockPlayState Play;
    DrawingStyle Drawing;
};

// The colours a heap is drawn with: the drawing style's, turned as the quiz's
// heap stands (block play draws with the same turn).
HeapColours heapColoursOf(const SharedState& state);

// The data folder with exactly one "/" at its end, also for the root "/".
QString programFolderFrom(const QString& currentDirectory);

// Sets the colour of every quiz cell back to 0 (standard faces); cubes stay.
void clearQuizColours(QuizGrid& grid);

} // namespace hakoron
