// `map ...`: the map dialog "Генерация карты ..." and the "К&арта" menu in the text front-end.
// While the dialog is open, `new`, `apply`, `cancel`, `save` and `load` are its buttons;
// otherwise `save`, `load` and `default` are the menu's items.
#pragma once

#include <functional>
#include <ostream>
#include <string_view>
#include <vector>

#include "core/game.h"

namespace marevold {

inline constexpr std::string_view kMapUsage =
    "map generate|new|apply|cancel|save [ФАЙЛ]|load [ФАЙЛ]|default|mark|show";

class MapCommands {
  public:
    using ErrorSink = std::function<void(std::string_view)>;

    bool DialogOpen() const { return dialogOpen_; }
    // Anything else the player does first closes the dialog with "&Отменить".
    void CloseDialog() { dialogOpen_ = false; }

    // One `map` command with its words after "map".
    void Run(Game& game, std::ostream& out, const std::vector<std::string_view>& args,
             const ErrorSink& error);

  private:
    bool dialogOpen_ = false;
};

}  // namespace marevold
