#pragma once

#include "core/BlockGrid.h"
#include "core/QuestionList.h"
#include "core/Random.h"
#include "core/Settings.h"

#include <QString>

#include <array>
#include <cstdint>

namespace hakoron {

// The bounds of a level's heaps and the right answers that pass it.
struct LevelParameters {
    std::int16_t Columns = 0;
    std::int16_t Tiers = 0;
    std::int16_t Rows = 0;
    std::int16_t PassCount = 0;
    bool operator==(const LevelParameters&) const = default;
};

// Levels 1..20; level 21 plays with the row of level 20.
extern const std::array<LevelParameters, 20> LevelTable;
inline constexpr int LastLevelWithQuestions = 21;

// Copies the table row of a level 1..21; any other level leaves the parameters as they were.
void setLevelParameters(int level, LevelParameters& parameters);

// Empties the grid (cubes and colours), starts the turn count again at 1 and
// fills it at random within the level's bounds, every cube standing on the one below.
void buildRandomHeap(QuizGrid& grid, std::int16_t& rotationQuarter, const LevelParameters& parameters,
                     RandomSource& random);

// Empties the grid the same way and copies the cubes of a listed question.
void copyListedHeap(QuizGrid& grid, std::int16_t& rotationQuarter, const QuestionRecord& question);

// The test of one filled cube at column x, tier y, row z against the neighbours
// that can hide it. With AskedWithTurnPrompt it reports a hidden cube (true)
// and changes nothing; with ThinnedAway it thins the covering columns away.
bool checkHiddenCube(QuizGrid& grid, int x, int y, int z, HiddenCubes rule, RandomSource& random);

// The hidden-cube rule of the settings; returns HiddenFound.
bool applyHiddenRule(QuizGrid& grid, HiddenCubes rule, RandomSource& random);

int countCubes(const QuizGrid& grid);

QString promptText(HiddenCubes rule, bool hiddenFound);

// The quarter turn of the quiz heap; RotationQuarter runs 1 -> 2 -> 3 -> 4 -> 1.
void turnQuarter(QuizGrid& grid, std::int16_t& rotationQuarter);

} // namespace hakoron
