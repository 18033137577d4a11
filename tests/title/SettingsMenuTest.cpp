/*
 * Triggers the language, settings, music, help and about items and checks what they leave behind:
 * ticks, stored settings, prompts and the music that is loaded. A test first writes children and
 * stored values, then loads the title, queues the prompter's answers and triggers an item. Answers
 * have to be queued before the trigger, because a chooser or confirmation that finds none fails
 * the test. Prompts pile up during a test, so the checks address them by position or count from a
 * remembered size.
 */
#include "core/SettingsStore.h"
#include "title/TitleFixture.h"
#include "ui/AboutDialog.h"
#include "ui/ScreenMenus.h"

#include "core/QuestionFile.h"

#include <QAction>
#include <QApplication>

#include <gtest/gtest.h>

namespace hakoron {
namespace {

using testing::clickButton;
using testing::findControl;
using testing::TitleScreen;
using testing::triggerMenu;

// The names of the checked items of each settings submenu of a window.
QStringList checkedItems(const QWidget& window)
{
    // Tries the names hiddenCubes_0 to music_2 and passes over those that do not exist, so
    // submenus may differ in length. The result is ordered by submenu and number, which the list
    // comparisons rely on. An item numbered 3 or more would go unseen unless the bound is raised.
    QStringList checked;
    for (const char* submenu : { "hiddenCubes", "hint", "countVoice", "keypad", "music" })
        for (int index = 0; index <= 2; ++index)
            if (auto* item = window.findChild<QAction*>(QStringLiteral("%1_%2").arg(QLatin1String(submenu)).arg(index)))
                if (item->isChecked())
                    checked << item->objectName();
    return checked;
}

// A language chosen on the title is kept and, if the family agrees, holds at
// once: the title closes as at the end and asks the program to start again.
// Declined, or chosen on another screen, it waits for the next start.
TEST_F(TitleScreen, aLanguageChosenOnTheTitleIsKeptAndOffersToStartAgainInIt)
{
    h.addChild(QStringLiteral("Taro"), UserRecord { 1, 0, 0, 0 });
    const struct {
        bool agree;
        bool startsAgain;
    } cases[] = { { true, true }, { false, false } };
    for (const auto& c : cases) {
        // The first pass leaves English in the store, so it is removed to give the second pass the
        // same start.
        h.store->remove(QStringLiteral("Setting/Language"));
        // Prompts from both passes stay in the prompter; those from this position on belong to the
        // current pass. Agreeing adds one, declining adds two.
        const std::size_t before = h.prompter.prompts().size();
        load();
        c.agree ? h.prompter.answerYes() : h.prompter.answerNo();
        triggerMenu(*title, QStringLiteral("language_en"));
        // The choice is stored in both cases; the answer decides only whether the title closes
        // now.
        EXPECT_EQ(loadLanguage(*h.store), ProgramLanguage::English);
        EXPECT_EQ(title->startAgainAsked(), c.startsAgain);
        EXPECT_EQ(title->isVisible(), !c.startsAgain);
        const std::vector<testing::RecordedPrompt> asked(h.prompter.prompts().begin() + before,
                                                         h.prompter.prompts().end());
        // Declined, the family is told when it will hold.
        ASSERT_EQ(asked.size(), c.agree ? 1u : 2u);
        EXPECT_EQ(asked.front().kind, testing::PromptKind::Confirmation);
        EXPECT_EQ(asked.front().text, QStringLiteral("Start Hakoron? again now, in English?"));
        if (!c.agree) {
            EXPECT_EQ(asked.back().text, QStringLiteral("The next time Hakoron starts, it will be in English."));
        }
        // Drops this window, along with its request to start again, before the next pass loads.
        title.reset();
    }
}

TEST_F(TitleScreen, aLanguageChosenDuringAQuizWaitsForTheNextStart)
{
    h.addChild(QStringLiteral("Taro"), UserRecord { 1, 0, 0, 0 });
    load();
    clickButton(*title, QStringLiteral("magicBlockQuizButton"));
    ASSERT_NE(title->quizScreen(), nullptr);
    // No answer is queued, so a confirmation here would fail the test: during a quiz only a plain
    // message may appear.
    triggerMenu(*title->quizScreen(), QStringLiteral("language_en"));
    EXPECT_EQ(loadLanguage(*h.store), ProgramLanguage::English);
    ASSERT_EQ(h.prompter.prompts().size(), 1u);
    EXPECT_EQ(h.prompter.prompts().front().kind, testing::PromptKind::Message);
    EXPECT_TRUE(title->quizScreen()->isVisible());
    closeQuizScreen();
    EXPECT_FALSE(title->startAgainAsked());
    // The language the program speaks now is chosen again: nothing to say.
    triggerMenu(*title, QStringLiteral("language_ja"));
    // The choice still replaces English in the store, while the prompt count stays at the 1 left
    // from the quiz.
    EXPECT_EQ(loadLanguage(*h.store), ProgramLanguage::Japanese);
    EXPECT_EQ(h.prompter.prompts().size(), 1u);
}

TEST_F(TitleScreen, aFirstRunShowsTheDefaultTicks)
{
    load();
    // Comparing the full list also proves that each of the five submenus has exactly one tick.
    EXPECT_EQ(checkedItems(*title), (QStringList { "hiddenCubes_2", "hint_0", "countVoice_1", "keypad_0", "music_0" }));
    EXPECT_EQ(findControl<QAction>(*title, QStringLiteral("hiddenCubes_2"))->text(),
              QStringLiteral("回転を促すメッセージ付きで出題(&M)"));
    EXPECT_EQ(findControl<QAction>(*title, QStringLiteral("countVoice_1"))->text(), QStringLiteral("出力する(&O)"));
}

TEST_F(TitleScreen, aSettingChosenOnTheTitleOutlastsATestAndTheProgram)
{
    h.addChild(QStringLiteral("Taro"), UserRecord { 1, 0, 0, 0 });
    load();
    triggerMenu(*title, QStringLiteral("hiddenCubes_1"));
    clickButton(*title, QStringLiteral("magicBlockQuizButton"));
    closeQuizScreen();
    EXPECT_TRUE(checkedItems(*title).contains(QStringLiteral("hiddenCubes_1")));
    title->close();
    // Reading the store after the title has closed takes the place of a second program run. Item 1
    // of the submenu must come back as Asked.
    EXPECT_EQ(loadSettings(*h.store).hiddenCubes, HiddenCubes::Asked);
}

TEST_F(TitleScreen, switchingTheMusicLeavesExactlyOneTickOnTitleAndQuizScreen)
{
    h.addChild(QStringLiteral("Taro"), UserRecord { 1, 0, 0, 0 });
    load();
    // The choosers take these in order, so music_2 receives the WAV file and music_1 the MIDI
    // file.
    h.prompter.chooseFile(QStringLiteral("/music/a.wav")).chooseFile(QStringLiteral("/music/b.mid"));
    triggerMenu(*title, QStringLiteral("music_2"));
    triggerMenu(*title, QStringLiteral("music_1"));
    const QStringList titleTicks = checkedItems(*title).filter(QStringLiteral("music"));
    EXPECT_EQ(titleTicks, QStringList { QStringLiteral("music_1") });
    EXPECT_EQ(h.musicDevice.loaded, QStringLiteral("/music/b.mid"));
    EXPECT_EQ(h.prompter.prompts()[0].title, QStringLiteral("ＢＧＭ ＷＡＶファイル名設定"));
    EXPECT_EQ(h.prompter.prompts()[0].filter, QStringLiteral("WAVﾌｧｲﾙ(*.wav)|*.wav|全てのﾌｧｲﾙ(*.*)|*.*"));
    // The second chooser must start from the file picked in the first, although that one was of
    // the other kind.
    EXPECT_EQ(h.prompter.prompts()[1].initialName, QStringLiteral("/music/a.wav"));

    clickButton(*title, QStringLiteral("magicBlockQuizButton"));
    h.prompter.chooseFile(QStringLiteral("/music/c.wav")).chooseFile(QStringLiteral("/music/d.mid"));
    triggerMenu(*title->quizScreen(), QStringLiteral("music_2"));
    triggerMenu(*title->quizScreen(), QStringLiteral("music_1"));
    EXPECT_EQ(checkedItems(*title->quizScreen()).filter(QStringLiteral("music")),
              QStringList { QStringLiteral("music_1") });
    // The quiz ends with d.mid chosen, so the check after this shows that its music does not carry
    // over to the title.
    closeQuizScreen();
    EXPECT_EQ(h.musicDevice.loaded, QStringLiteral("/music/b.mid")) << "the title's music comes back";
}

TEST_F(TitleScreen, aMusicFileThatCannotBeOpenedKeepsTheOldMusicAndTick)
{
    // Written before load() so that the title starts with music already chosen; the stored 1 is
    // expected to read back as MIDI.
    h.store->setValue(QStringLiteral("Setting/BGM"), QStringLiteral("1"));
    h.store->setValue(QStringLiteral("Setting/BGM_FN"), QStringLiteral("/music/old.mid"));
    // The fake device opens whatever is not listed here, so the file has to be named for its load
    // to fail.
    h.musicDevice.unreadable << QStringLiteral("/music/broken.wav");
    load();
    h.prompter.chooseFile(QStringLiteral("/music/broken.wav"));
    triggerMenu(*title, QStringLiteral("music_2"));
    EXPECT_EQ(h.state.Child.Settings.music, MusicKind::Midi);
    EXPECT_EQ(h.state.Child.Settings.musicFile, QStringLiteral("/music/old.mid"));
    // Keeping the old name in the settings is not enough: the device must also hold the old file
    // and be playing it.
    EXPECT_EQ(h.musicDevice.loaded, QStringLiteral("/music/old.mid"));
    EXPECT_TRUE(h.musicDevice.playing);
    EXPECT_EQ(checkedItems(*title).filter(QStringLiteral("music")), QStringList { QStringLiteral("music_1") });
    EXPECT_EQ(h.prompter.prompts().size(), 1u) << "no technical message";
}

TEST_F(TitleScreen, aMusicPathTheRecordCannotHoldIsRefusedWithAMessageAndTheOldMusicStays)
{
    h.store->setValue(QStringLiteral("Setting/BGM"), QStringLiteral("1"));
    h.store->setValue(QStringLiteral("Setting/BGM_FN"), QStringLiteral("/music/old.mid"));
    load();
    // The cases share one window, and an accepted path becomes the old music for the next case.
    // The two refused ones therefore leave old.mid in place. The question mark in the last path is
    // a real character and must not be taken for the substitute that a text conversion puts in
    // place of a character it cannot express.
    const struct {
        const char* path;
        bool refused;
    } cases[] = {
        { "/music/🎵おと/曲🐱.wav", true }, // not in code page 932 at all
        { "/music/うた〜1.wav", true }, // the wave dash comes back as a full-width tilde
        { "/music/おと/うた①.wav", false },
        { "/music/a?.wav", false },
    };
    for (const auto& c : cases) {
        const QString path = QString::fromUtf8(c.path);
        // Copied anew in each pass, since a refusal must leave every setting as it was just before
        // it, not as at the start of the test.
        const Settings before = h.state.Child.Settings;
        const std::size_t promptsBefore = h.prompter.prompts().size();
        h.prompter.chooseFile(path);
        triggerMenu(*title, QStringLiteral("music_2"));
        SCOPED_TRACE(c.path);
        if (c.refused) {
            EXPECT_EQ(h.state.Child.Settings, before);
            EXPECT_EQ(h.musicDevice.loaded, before.musicFile);
            EXPECT_TRUE(h.musicDevice.playing);
            // The chooser is itself recorded as a prompt, so a refusal adds two and its message is
            // the last.
            ASSERT_EQ(h.prompter.prompts().size(), promptsBefore + 2);
            const auto& message = h.prompter.prompts().back();
            EXPECT_EQ(message.kind, testing::PromptKind::Message);
            EXPECT_EQ(message.text, MusicPathUnstorableText);
            EXPECT_EQ(message.title, MusicPathUnstorableTitle);
            EXPECT_EQ(message.owner, title.get());
        } else {
            EXPECT_EQ(h.state.Child.Settings.music, MusicKind::Wave);
            EXPECT_EQ(h.state.Child.Settings.musicFile, path);
            EXPECT_EQ(h.musicDevice.loaded, path);
            EXPECT_EQ(h.prompter.prompts().size(), promptsBefore + 1) << "no message";
        }
        // The expected tick is derived from the current settings, so one check serves both
        // outcomes: music_1 after the refused paths and music_2 after the accepted ones.
        EXPECT_EQ(checkedItems(*title).filter(QStringLiteral("music")),
                  QStringList { QStringLiteral("music_%1").arg(switchCode(h.state.Child.Settings, Switch::BGM)) });
    }
}

TEST_F(TitleScreen, cancellingTheMusicChooserChangesNothing)
{
    load();
    h.prompter.cancelFile();
    triggerMenu(*title, QStringLiteral("music_1"));
    EXPECT_EQ(h.state.Child.Settings.music, MusicKind::None);
    EXPECT_EQ(checkedItems(*title).filter(QStringLiteral("music")), QStringList { QStringLiteral("music_0") });
    // Allows one load, so loading done as the title starts would not fail the test.
    EXPECT_TRUE(h.musicDevice.calls.filter(QStringLiteral("load")).size() <= 1);
}

TEST_F(TitleScreen, helpOpensTheContentsOrThePageOfTheScreenAndTheTestsMode)
{
    QuestionRecord one;
    one.filled(1, 1, 1) = 1;
    h.addChild(QStringLiteral("Taro"), UserRecord { 1, 0, 0, 0 });
    // Written before the title loads, so that the review has a question to show: a single cube.
    h.folder.write(QStringLiteral("Taro.wrg"), encodeQuestionRecords({ one }));
    load();
    triggerMenu(*title, QStringLiteral("helpContents"));
    triggerMenu(*title, QStringLiteral("screenHelp"));
    clickButton(*title, QStringLiteral("reviewButton"));
    // The item has the same name in both windows, but here it must give the page for the quiz's
    // mode and name the quiz window as owner.
    triggerMenu(*title->quizScreen(), QStringLiteral("screenHelp"));
    ASSERT_EQ(h.help.requests.size(), 3u);
    EXPECT_EQ(h.help.requests[0].page, HelpPage::Contents);
    EXPECT_EQ(h.help.requests[1].page, HelpPage::Title);
    EXPECT_EQ(h.help.requests[2].page, HelpPage::Review);
    EXPECT_EQ(h.help.requests[2].owner, title->quizScreen());
    closeQuizScreen();
}

TEST_F(TitleScreen, theAboutBoxNamesTheProgramOverAFreshBackdropEachTime)
{
    load();
    triggerMenu(*title, QStringLiteral("about"));
    auto* first = title->findChild<AboutDialog*>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->windowTitle(), QStringLiteral("バージョン情報"));
    EXPECT_TRUE(first->isModal() || first->windowModality() != Qt::NonModal);
    // Held as a copy, because the dialog may be gone by the time the images are compared.
    const QImage firstBackdrop = first->backdrop().image();
    first->accept();
    QApplication::processEvents();
    bool differed = false;
    // Two backdrops may happen to come out alike, so up to five more are drawn and a single
    // different one is enough. The test fails only if all six match.
    for (int attempt = 0; attempt < 5 && !differed; ++attempt) {
        triggerMenu(*title, QStringLiteral("about"));
        auto abouts = title->findChildren<AboutDialog*>();
        ASSERT_FALSE(abouts.isEmpty());
        // Dialogs closed earlier may still be children of the title, so the last one found is
        // taken as the newest.
        differed = abouts.last()->backdrop().image() != firstBackdrop;
        abouts.last()->accept();
        QApplication::processEvents();
    }
    EXPECT_TRUE(differed);
}

} // namespace
} // namespace hakoron
