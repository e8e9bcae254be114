// The maps' own texts, as the player reads them.
#pragma once

#include <string_view>

namespace marevold::map_texts {

// Shown by MapPlacementCommandAllowed when a command is used outside placement.
inline constexpr std::string_view kOnlyInPlacement =
    "Данная команда (функция) может быть доступна только на этапе расстановки судов и объектов.";
// Shown by MapBattleCommandAllowed while the phase is still before PlayerShot.
inline constexpr std::string_view kOnlyAfterPlacement =
    "Данная команда (функция) может быть доступна только после расстановки всех судов и объектов.";

inline constexpr std::string_view kStoppedByGeneration =
    "Процесс расстановки судов и объектов прекращен в связи с генерацией карты.";
inline constexpr std::string_view kStoppedByLoading =
    "Процесс расстановки судов и объектов прекращен в связи с загрузкой карты.";
inline constexpr std::string_view kDefaultMapLoaded = "Загружена карта, используемая по умолчанию.";
inline constexpr std::string_view kMapLoaded = "Загружена карта";
inline constexpr std::string_view kPlayerFieldTitle = "П О Л Е   Б И Т В Ы   И Г Р О К А.";
inline constexpr std::string_view kFleetFirst = "Расположение судов и объектов: ";
inline constexpr std::string_view kFleetNext = "  >> ";
inline constexpr std::string_view kComputerPlaced = "Компьютер установил свои суда и объекты.";

// FileMessage completes each of these three with a space, the path in quotes and a final period,
// so they carry no period of their own.
inline constexpr std::string_view kCannotRead = "Не удалось прочитать файл";
inline constexpr std::string_view kCannotWrite = "Не удалось записать файл";
inline constexpr std::string_view kCannotDelete = "Не удалось удалить файл";

}  // namespace marevold::map_texts
