// The help and the rules: HTML files shipped beside the program, each with one anchor per
// topic ("p1", "p17", "p24" ... "p32"), shown in the program's own viewer.
#pragma once

#include <QString>
#include <filesystem>

#include "core/game_state.h"

namespace marevold::ui {

inline constexpr const char* kHelpFileName = "mrvd_help.html";
inline constexpr const char* kRulesFileName = "mrvd_rules.html";

// The topic of the help for each phase of the game: placement, shot, giving up a ship, the
// anti-radar and base choices, the end of the game. Empty for a phase without a topic.
QString HelpTopicOfPhase(Phase phase);

// The one place where the program looks for a shipped file (help, rules, sounds, melody): the
// data folder first (a player's own copy wins), then the program's folder (a portable copy or
// the build tree), then the installation's share/marevold beside the program's bin folder.
// Empty when it is nowhere.
QString FindHelpFile(const QString& name, const std::filesystem::path& dataDir);

// The same search with the program's folder given, for a program other than this one.
QString FindShippedFile(const QString& name, const std::filesystem::path& dataDir,
                        const QString& programDir);

// "Помощь." for the help, "Правила игры." for the rules, by the file's name.
QString HelpCaption(const QString& path);

}  // namespace marevold::ui
