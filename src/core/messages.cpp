/*
 * Maps each status-message code to its text and whether it is logged, through a single constant
 * table searched by value. ShowMessageCode is the usual path: it looks up the text, stores it in
 * the game's StatusText, shows the status line, and then writes a log line when logging is on and
 * the code reports an event. ShowStatusText sets and shows a text from outside the table, with no
 * logging. StatusText is the state all of this shares: the status line always shows it, and a
 * saved game keeps it.
 */
#include "core/messages.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/game_log.h"

namespace marevold {

namespace {

// One catalogue entry. The table order is only for reading, because lookups compare Code.
struct Message {
    Msg Code;
    std::string_view Text;
    bool Logged;  // reports an event (logged) rather than asking the player for something
};

// clang-format off
constexpr std::array kMessages = std::to_array<Message>({
    {Msg::PlaceCross, "Используя мышь, установите крест (левая кн. - установить; правая кн. - изменить проект судна)", false},
    {Msg::PlaceCarrier, "Используя мышь, установите авианосец (левая кн. - установить; правая кн. - изменить проект судна)", false},
    {Msg::PlaceBase, "Используя мышь, установите базу (левая кн. - установить; правая кн. - изменить проект судна)", false},
    {Msg::PlaceDestroyer, "Используя мышь, установите эсминец (левая кн. - установить; правая кн. - изменить проект судна)", false},
    {Msg::PlaceCruiser, "Используя мышь, установите крейсер (левая кн. - установить; правая кн. - изменить проект судна)", false},
    {Msg::PlaceBattleship, "Используя мышь, установите линкор (левая кн. - установить; правая кн. - изменить проект судна)", false},
    {Msg::PlaceBoat, "Используя мышь, установите катер (левая кн. - установить; правая кн. - изменить проект судна)", false},
    {Msg::PlaceMine, "Используя мышь, установите мину (левая кн. - установить; правая кн. - изменить проект судна)", false},
    {Msg::PlaceAntiRadar, "Используя мышь, установите анти-радар (левая кн. - установить; правая кн. - изменить проект судна)", false},
    {Msg::PlaceBomber, "Используя мышь, установите бомбер (левая кн. - установить; правая кн. - изменить проект судна)", false},
    {Msg::ComputerPlacing, "Подождите, компьютер устанавливает свои суда ...", false},
    {Msg::Shoot, "Укажите место и сделайте выстрел", false},
    {Msg::OceanMissByPlayer, "Промах. Ваш снаряд разорвался в океане.", true},
    {Msg::LandMissByPlayer, "Промах. Ваш снаряд разорвался на суше.", true},
    {Msg::ShipWoundedByPlayer, "Ранил. Ваш снаряд поразил судно компьютера.", true},
    {Msg::CrossWoundedByPlayer, "Ранил. Ваш снаряд поразил крест. Ход переходит к компьютеру.", true},
    {Msg::CrossDestroyedByPlayer, "Убил. Ваш снаряд уничтожил крест. Ход остается у Вас.", true},
    {Msg::BomberDestroyedByPlayerMinesGone, "Убил. Ваш снаряд уничтожил бомбер. Компьютер лишается всех мин.", true},
    {Msg::MineGiveUpShip, "Мина. Укажите Ваше судно, которое будет уничтожено.", true},
    {Msg::RadarDestroyedByPlayerChooseBlock, "Анти-радар. Укажите квадрат, информацию о котором Вы хотите получить.", true},
    {Msg::ShipDestroyedByPlayer, "Убил. Ваш снаряд уничтожил судно компьютера.", true},
    {Msg::MineFailedUnderPlayer, "Мина. Ваше судно налетело на мину, которая отказала.", true},
    {Msg::MineNoShipToGiveUp, "Мина. У Вас отсутствуют суда, которые можно уничтожить.", true},
    {Msg::BaseDestroyedByPlayerChooseBlock, "Убил. Ваш снаряд уничтожил базу. Укажите квадрат, который необходимо уничтожить.", true},
    {Msg::ComputerThinking, "Подождите, компьютер делает ход ...", false},
    {Msg::OceanMissByComputer, "Компьютер промахнулся, его снаряд разорвался в океане.", true},
    {Msg::LandMissByComputer, "Компьютер промахнулся, его снаряд разорвался на суше.", true},
    {Msg::ShipWoundedByComputer, "Компьютер поразил ваше судно.", true},
    {Msg::CrossWoundedByComputer, "Компьютер поразил Ваш крест. Ход переходит к Вам.", true},
    {Msg::CrossDestroyedByComputer, "Компьютер уничтожил Ваш крест. Ход остается у компьютера.", true},
    {Msg::BomberDestroyedByComputerMinesGone, "Компьютер уничтожил Ваш бомбер. Вы лишаетесь всех мин.", true},
    {Msg::MineHitByComputer, "Компьютер попал на Вашу мину. Подождите, компьютер указывает свое судно, которое будет уничтожено.", true},
    {Msg::RadarDestroyedByComputerChoosesBlock, "Комп-р уничтожил Ваш анти-радар. Подождите, комп-р указ-ет квадрат, инф-ю о кот. он хочет получить.", true},
    {Msg::ShipDestroyedByComputer, "Компьютер уничтожил Ваше судно.", true},
    {Msg::MineFailedUnderComputer, "Судно компьютера налетело на Вашу мину, которая отказала.", true},
    {Msg::MineHitByComputerNoShipToGiveUp, "Компьютер попал на Вашу мину. Однако, у него отсутствуют суда, которые можно уничтожить.", true},
    {Msg::BaseDestroyedByComputerChoosesBlock, "Компьютер уничтожил Вашу базу. Подождите, компьютер указывает квадрат, который будет уничтожен.", true},
    {Msg::ShipGivenUpByPlayer, "Судно, указанное Вами, уничтожено.", true},
    {Msg::ComputerChoseShip, "Компьютер выбрал судно.", false},
    {Msg::ShipGivenUpByComputer, "Судно компьютера уничтожено.", true},
    {Msg::ComputerChoseRadarBlock, "Компьютер выбрал квадрат и получает информацию о нем.", false},
    {Msg::BlockStruckByPlayer, "Квадрат, указанный Вами, уничтожен.", true},
    {Msg::ComputerChoseStrikeBlock, "Компьютер выбрал квадрат и готовит снаряды для его уничтожения.", false},
    {Msg::BlockStruckByComputer, "Квадрат, выбранный компьютером, уничтожен.", true},
    {Msg::CarrierDestroyedByPlayer, "Убил. Ваш снаряд уничтожил авианосец.", true},
    {Msg::ComputerPlaneCrashed, "Последний самолет компьютера, покинувший его авианосец, рухнул в океан.", true},
    {Msg::CarrierDestroyedByComputer, "Компьютер уничтожил Ваш авианосец.", true},
    {Msg::PlayerPlaneCrashed, "Последний самолет, покинувший Ваш авианосец, рухнул в океан.", true},
    {Msg::BomberDestroyedByPlayer, "Убил. Ваш снаряд уничтожил бомбер.", true},
    {Msg::MineDestroyedByPlayer, "Мина. Ваш снаряд уничтожил мину.", true},
    {Msg::RadarDestroyedByPlayer, "Анти-радар. Ваш снаряд уничтожил анти-радар.", true},
    {Msg::BaseDestroyedByPlayer, "Убил. Ваш снаряд уничтожил базу.", true},
    {Msg::BomberDestroyedByComputer, "Компьютер уничтожил Ваш бомбер.", true},
    {Msg::MineDestroyedByComputer, "Компьютер уничтожил Вашу мину.", true},
    {Msg::RadarDestroyedByComputer, "Компьютер уничтожил Ваш анти-радар.", true},
    {Msg::BaseDestroyedByComputer, "Компьютер уничтожил Вашу базу.", true},
    {Msg::CrossWoundedByPlayerInSalvo, "Ранил. Ваш снаряд поразил крест.", true},
    {Msg::CrossWoundedByComputerInSalvo, "Компьютер поразил Ваш крест.", true},
    {Msg::ComputerWon, "Компьютер выиграл этот бой !!!", true},
    {Msg::PlayerWon, "Вы выиграли этот бой !!!", true},
    {Msg::ComputerRadarAnswered, "Компьютер получил информацию об указаннои квадрате.", true},
    {Msg::NoRoomToPlace, "Отсутствует возможность установки судна. Необходима переустановка судов.", true},
});
// clang-format on

constexpr std::string_view kLogPrefix = "Сообщение. ";

// A linear search over the table; the first entry with the code wins. Codes with no entry, such as
// Msg::None, give nullptr.
const Message* FindMessage(Msg code) {
    const auto* found = std::find_if(kMessages.begin(), kMessages.end(),
                                     [code](const Message& m) { return m.Code == code; });
    return found == kMessages.end() ? nullptr : found;
}

}  // namespace

std::string_view MessageText(Msg code) {
    const Message* message = FindMessage(code);
    // The text views static literals, so it stays valid for the whole run. Callers take an empty
    // view to mean "keep the current status".
    return message ? message->Text : std::string_view{};
}

// Msg::Shoot is a prompt and gives false; Msg::OceanMissByPlayer gives true. Msg::None has no
// entry and gives false.
bool MessageLogged(Msg code) {
    if (const Message* message = FindMessage(code)) return message->Logged;
    // A code without a text repeats the current status, and logs it again, except Msg::None.
    return code != Msg::None;
}

// After Msg::Shoot, calling with Msg::None finds no text, so StatusText keeps "Укажите место…" and
// shows it again without a log line.
void ShowMessageCode(Game& game, Msg code) {
    const std::string_view text = MessageText(code);
    // StatusText is stored before it is shown, so the status line and a save taken now match.
    if (!text.empty()) game.State.StatusText.assign(text);
    game.Ui().ShowStatus(game.State.StatusText);
    // LogIsOn is tested first so that the prefixed string is not built when logging is off. The
    // line carries only the prefix and the text, with no time stamp, and it comes after the status
    // line is updated.
    if (LogIsOn(game) && MessageLogged(code))
        LogLine(game, std::string(kLogPrefix) + game.State.StatusText);
}

void ShowStatusText(Game& game, std::string_view text) {
    // The status text always mirrors the status line: a game saved now keeps what the player
    // sees.
    game.State.StatusText.assign(text);
    // Shown from StatusText rather than from text, so the status line matches the stored value
    // exactly.
    game.Ui().ShowStatus(game.State.StatusText);
}

}  // namespace marevold
