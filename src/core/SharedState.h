#pragma once

#include "core/BlockGrid.h"
#include "core/IsoGeometry.h"
#include "core/MagicBlockList.h"
#include "core/QuestionGenerator.h"
#include "core/QuestionList.h"
#include "core/Settings.h"
#include "core/UserRecord.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace hakoron {

// the three quizzes the counting screen runs: random heaps that earn magic
// blocks, the questions of a set made in the editor, and a review of the
// questions once answered wrongly.
enum class QuizMode { MagicBlocks, QuestionSet, Review };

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

// The one record every screen reads and writes. The application owns it and
// hands it to each screen; tests build their own.
struct SharedState {
    QString ProgramFolder;
    QString CurrentChild;
    QString ChildFile;
    hakoron::UserRecord UserRecord;
    hakoron::MagicBlockList MagicBlockList;
    hakoron::Settings Settings;
    hakoron::QuizGrid QuizGrid;
    hakoron::PlayGrid PlayGrid;
    IsoGeometry QuizGeometry = QuizGeometryConstants;
    IsoGeometry PlayGeometry = PlayGeometryConstants;
    Rgb FrontColour = StandardFrontColour;
    Rgb TopColour = StandardTopColour;
    Rgb SideColour = StandardSideColour;
    std::int16_t RotationQuarter = 1;
    hakoron::QuizMode QuizMode = hakoron::QuizMode::MagicBlocks;
    hakoron::QuestionList QuestionList;
    QuizProgress Quiz;
    hakoron::LastPattern LastPattern;
};

// The data folder with exactly one "/" at its end, also for the root "/".
QString programFolderFrom(const QString& currentDirectory);

// Sets the colour of every quiz cell back to 0 (standard faces); cubes stay.
void clearQuizColours(QuizGrid& grid);

} // namespace hakoron
