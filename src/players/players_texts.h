// The players' own texts: refusals and notices of the users windows and of the statistics.
#pragma once

#include <string_view>

namespace marevold::players_texts {

inline constexpr std::string_view kUnknownUser = "Неизвестный";
// The prefix ends in two spaces, a dash and two spaces, so whatever follows it stands apart from
// the label.
inline constexpr std::string_view kCurrentUserPrefix = "Текущий пользователь  -  ";
inline constexpr std::string_view kMainCaption = "Marevold PRO 2.0 for Windows";
inline constexpr std::string_view kCaptionSeparator = " - ";
// Six Cyrillic letters, well within the 40 characters of kRankWidth.
inline constexpr std::string_view kNewUserRank = "Матрос";

inline constexpr std::string_view kSelectCaption = "Подтверждение выбора пользователя";
inline constexpr std::string_view kDisconnectCaption = "Подтверждение отключения пользователя";
inline constexpr std::string_view kAddCaption = "Добавление пользователя";
inline constexpr std::string_view kDeleteCaption = "Удаление пользователя";

// The selection refusals all open with the same words and differ only in the reason, one text per
// refused case.
inline constexpr std::string_view kSelectNoUsers =
    "Выбор не возможен по причине отсутствия зарегистрированных пользователей.";
inline constexpr std::string_view kSelectNoRow =
    "Выбор не возможен по причине отсутствия выбора зарегистрированного пользователя.";
inline constexpr std::string_view kSelectPhase =
    "Выбор не возможен по причине завершения этапа расстановки судов и объектов.";
inline constexpr std::string_view kSelectConnected =
    "Выбор не возможен. Необходимо сначала отключить активного пользователя.";
// The disconnection refusals follow the same pattern: one for nobody connected, one for the
// finished placement phase.
inline constexpr std::string_view kDisconnectNobody =
    "Отключение не возможно по причине отсутствия подключения пользователя.";
inline constexpr std::string_view kDisconnectPhase =
    "Отключение не возможно по причине завершения этапа расстановки судов и объектов.";
inline constexpr std::string_view kAddNoRoom =
    "Добавление не возможно по причине отсутствия места для пользователя.";
inline constexpr std::string_view kDeleteNoUsers =
    "Удаление не возможно по причине отсутствия зарегистрированных пользователей.";
inline constexpr std::string_view kDeleteNoRow =
    "Удаление не возможно по причине отсутствия выбора зарегистрированного пользователя.";
inline constexpr std::string_view kDeleteConnected =
    "Удаление не возможно. Необходимо сначала отключить удаляемого пользователя.";

// ReadStoredText keeps only space, hyphen, digits, Latin and Cyrillic letters and stops at the
// first other character, so a stored name holding anything else would come back cut short.
inline constexpr std::string_view kBadNameChars =
    "Действие отменено по причине наличия в имени пользователя недопустимых символов.";
inline constexpr std::string_view kBadPasswordChars =
    "Действие отменено по причине наличия в пароле недопустимых символов.";
inline constexpr std::string_view kNoName =
    "Действие отменено по причине отсутствия ввода имени пользователя.";
// The text names a four-character minimum. StoreText cuts a password to kPasswordWidth, ten
// characters, so a longer one loses its tail.
inline constexpr std::string_view kShortPassword =
    "Действие отменено. Пароль должен состоять минимум из четырех символов.";
inline constexpr std::string_view kReservedName =
    "Действие отменено. Данное имя (ник, логин) зарезервировано программой.";
inline constexpr std::string_view kWrongPassword =
    "Действие отменено по причине отсутствия корректного ввода пароля.";
inline constexpr std::string_view kNameTaken =
    "Действие отменено по причине существования пользователя с указанным именем (ником, логином).";
inline constexpr std::string_view kWrongAuthorPassword =
    "Действие отменено по причине отсутствия корректного ввода пароля автора сохраненной игры.";

// The two statistics notices share their opening and differ in the reason given.
inline constexpr std::string_view kUnfairGame =
    "Результаты игры не могут быть использованы для статистики по причине нечестной игры.";
// This is split over two literals that the compiler joins; the space before the break belongs to
// the first piece.
inline constexpr std::string_view kAlreadyPlayed =
    "Результаты игры не могут быть использованы для статистики, так как эта игра уже была "
    "сыграна текущим игроком.";

}  // namespace marevold::players_texts
