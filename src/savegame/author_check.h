// The saved game's author: written as the connected user (or "Неизвестный" with "####") in the
// users file's scrambled form, and checked against the registered users when the game is
// loaded, which may open the users' confirmation dialog to connect or register the author.
#pragma once

#include <string>

#include "core/game.h"
#include "savegame/saved_game_record.h"

namespace marevold {

struct SavedGameAuthor {
    std::string Name;  // plain text, UTF-8
    std::string Password;
};

// The author fields for a game saved now, in stored form with their length bytes.
void StoreAuthor(const Game& game, SavedGame& saved);

// The author's plain name and password; a length byte beyond its field's width counts as the
// width.
SavedGameAuthor ReadAuthor(const SavedGame& saved);

// The author check of a load: connects nobody, keeps the connected user, or opens the
// confirmation dialog (confirm or add-and-connect) with its notice. The dialog does not wait:
// the load goes on while it is shown.
void CheckAuthor(Game& game, const SavedGameAuthor& author);

}  // namespace marevold
