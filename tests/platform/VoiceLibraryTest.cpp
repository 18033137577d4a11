/*
 * Checks which path VoiceLibrary gives for a voice file and which files a spoken number is made
 * of. The lookup tests place Wav7.wav in two scratch folders and compare the path found: the
 * folder passed first wins, the second is the fallback, and an empty string means neither has it.
 * The number tests compare the list kept by RecordingVoicePlayer, so they need no sound files.
 */
#include "platform/VoicePlayer.h"

#include "support/RecordingVoicePlayer.h"
#include "support/ScratchFolder.h"

#include <QDir>

#include <gtest/gtest.h>

namespace hakoron {
namespace {

using testing::ScratchFolder;

// The folder the returned path must lie in; None stands for an empty result.
enum class Holder { None, DataFolder, BundledFolder };

struct LookupCase {
    const char* name;
    bool inDataFolder;
    bool inBundledFolder;
    Holder expected;
};

class VoiceLookup : public ::testing::TestWithParam<LookupCase> {
protected:
    ScratchFolder data;
    ScratchFolder bundled;
};

TEST_P(VoiceLookup, findsTheFileWhereTheRuleSays)
{
    if (GetParam().inDataFolder)
        data.write(QStringLiteral("Wav7.wav"), "data");
    if (GetParam().inBundledFolder)
        bundled.write(QStringLiteral("Wav7.wav"), "bundled");
    const VoiceLibrary library(data.folder(), bundled.folder());

    const QString found = library.find(QStringLiteral("Wav7.wav"));
    switch (GetParam().expected) {
    case Holder::None:
        EXPECT_TRUE(found.isEmpty()) << found.toStdString();
        break;
    case Holder::DataFolder:
        EXPECT_EQ(found, data.path(QStringLiteral("Wav7.wav")));
        break;
    case Holder::BundledFolder:
        EXPECT_EQ(found, bundled.path(QStringLiteral("Wav7.wav")));
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Folders, VoiceLookup,
                         ::testing::Values(LookupCase { "both", true, true, Holder::DataFolder },
                                           LookupCase { "dataOnly", true, false, Holder::DataFolder },
                                           LookupCase { "bundledOnly", false, true, Holder::BundledFolder },
                                           LookupCase { "neither", false, false, Holder::None }),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VoiceLookupTest, aFolderWithTheFileNameIsNotAVoiceFile)
{
    ScratchFolder data;
    ScratchFolder bundled;
    // A check that the name merely exists would accept this directory. The lookup must pass over
    // it and go on to the second folder.
    ASSERT_TRUE(QDir(data.folder()).mkdir(QStringLiteral("Wav7.wav")));
    bundled.write(QStringLiteral("Wav7.wav"), "bundled");
    const VoiceLibrary library(data.folder(), bundled.folder());
    EXPECT_EQ(library.find(QStringLiteral("Wav7.wav")), bundled.path(QStringLiteral("Wav7.wav")));
}

struct NumberCase {
    int n;
    // In speaking order; the list comparison also fails on a missing or extra file.
    QStringList files;
    VoiceLanguage language = VoiceLanguage::Japanese;
};

class SayNumber : public ::testing::TestWithParam<NumberCase> { };

TEST_P(SayNumber, playsEachGroupInTurn)
{
    testing::RecordingVoicePlayer voice(GetParam().language);
    voice.sayNumber(GetParam().n);
    EXPECT_EQ(voice.played, GetParam().files);
}

// Every group but the last takes the "a" form. Japanese splits 512 into 500, 10 and 2, while
// English has one file for 12 and so needs two groups; likewise 23 is two files in Japanese and
// one in English.
INSTANTIATE_TEST_SUITE_P(
    Numbers, SayNumber,
    ::testing::Values(
        NumberCase { 7, { QStringLiteral("Wav7.wav") } },
        NumberCase { 23, { QStringLiteral("Wav20a.wav"), QStringLiteral("Wav3.wav") } },
        NumberCase { 512, { QStringLiteral("Wav500a.wav"), QStringLiteral("Wav10a.wav"), QStringLiteral("Wav2.wav") } },
        NumberCase { 23, { QStringLiteral("Wav23.wav") }, VoiceLanguage::English },
        NumberCase { 512, { QStringLiteral("Wav500a.wav"), QStringLiteral("Wav12.wav") }, VoiceLanguage::English }));

} // namespace
} // namespace hakoron
