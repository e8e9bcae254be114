/*
 * Tests the message catalogue. MessageText gives the status text for each Msg byte code, and
 * MessageLogged says whether that code also reaches the log. ShowMessageCode stores the text as
 * the game's status, sends it to the frontend and, for logged codes with the log on, logs it with
 * the prefix "Сообщение. ". ShowStatusText shows and keeps any text without logging it. The
 * fixture gives each test a temporary game folder and a recording frontend.
 */
#include "core/messages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/temp_dir.h"
#include "support/recording_frontend.h"

namespace marevold {
namespace {

class MessagesTest : public ::testing::Test {
  protected:
    testing::TempDir dir;
    testing::RecordingFrontend ui;
    Game game{ui, dir.Path(), 1u};
};

TEST(MessageCatalogue, TextsAsThePlayerReadsThem) {
    const std::vector<std::pair<Msg, std::string>> cases = {
        {Msg::PlaceCross,
         "Используя мышь, установите крест (левая кн. - установить; правая кн. - изменить "
         "проект судна)"},
        {Msg::Shoot, "Укажите место и сделайте выстрел"},
        {Msg::OceanMissByPlayer, "Промах. Ваш снаряд разорвался в океане."},
        {Msg::ShipWoundedByComputer, "Компьютер поразил ваше судно."},
        {Msg::RadarDestroyedByComputerChoosesBlock,
         "Комп-р уничтожил Ваш анти-радар. Подождите, комп-р указ-ет квадрат, инф-ю о кот. он "
         "хочет получить."},
        {Msg::PlayerWon, "Вы выиграли этот бой !!!"},
        {Msg::ComputerRadarAnswered, "Компьютер получил информацию об указаннои квадрате."},
        {Msg::NoRoomToPlace,
         "Отсутствует возможность установки судна. Необходима переустановка судов."},
    };
    // The code is printed as a number so a failing case can be identified.
    for (const auto& [code, text] : cases)
        EXPECT_EQ(MessageText(code), text) << "code " << static_cast<int>(code);
}

// Every byte code: the ones with a text, and the rule that only reports of events reach the log
// (the prompts 1..12, 25, 39, 41, 43 and the silent code 0 do not; a code without a text repeats
// the current status and logs it again).
TEST_F(MessagesTest, EveryCodeShowsAndLogsByTheRule) {
    const std::set<int> unlogged = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 25, 39, 41, 43};
    // The status is seeded so that a code without text can be seen to repeat it. Each iteration
    // starts from the status the previous one left: code 0 repeats the seeded text, code 62
    // repeats code 61's text, and code 101 repeats code 100's.
    game.State.StatusText = "Прежний текст";
    for (int number = 0; number <= 255; ++number) {
        SCOPED_TRACE("code " + std::to_string(number));
        const Msg code = static_cast<Msg>(number);
        // Codes 1 to 61 and 100 have texts, and every other value up to 255 has none.
        const bool hasText = (number >= 1 && number <= 61) || number == 100;
        EXPECT_EQ(!MessageText(code).empty(), hasText);
        EXPECT_EQ(MessageLogged(code), !unlogged.count(number));

        const std::string before = game.State.StatusText;
        // Events are cleared per code so each call is checked alone: exactly one status event,
        // even when the text does not change.
        ui.Clear();
        ShowMessageCode(game, code);
        const std::string expected = hasText ? std::string(MessageText(code)) : before;
        EXPECT_EQ(game.State.StatusText, expected);
        ASSERT_EQ(ui.Statuses.size(), 1u);
        EXPECT_EQ(ui.Statuses[0], expected);
        if (unlogged.count(number)) {
            EXPECT_TRUE(ui.LogLines.empty());
        } else {
            ASSERT_EQ(ui.LogLines.size(), 1u);
            // For code 62 the logged line is "Сообщение. " followed by code 61's text, because a
            // textless code logs the status it repeats.
            EXPECT_EQ(ui.LogLines[0], "Сообщение. " + expected);
        }
    }
}

TEST_F(MessagesTest, NothingIsLoggedWhileTheLogIsOff) {
    game.Settings.LogOption = 0;
    // With the log off the status is still shown, but neither the log window nor the file receives
    // the message.
    ShowMessageCode(game, Msg::OceanMissByPlayer);
    EXPECT_EQ(ui.Statuses,
              std::vector<std::string>{std::string(MessageText(Msg::OceanMissByPlayer))});
    EXPECT_TRUE(ui.LogLines.empty());
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "mrvd.log"));
}

TEST_F(MessagesTest, AStatusTextOutsideTheCatalogueIsShownAndKeptButNotLogged) {
    // The text is kept in State.StatusText and shown as one "status: " event. No log event
    // follows, even with the log on.
    ShowStatusText(game, "Информация о выбранном квадрате: кол-во целых палуб - 2");
    EXPECT_EQ(game.State.StatusText, "Информация о выбранном квадрате: кол-во целых палуб - 2");
    EXPECT_EQ(ui.Events, std::vector<std::string>{
                             "status: Информация о выбранном квадрате: кол-во целых палуб - 2"});
}

}  // namespace
}  // namespace marevold
