// A text session in a fresh data folder, driven one command at a time.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/command_session.h"

namespace marevold::testing {

class TempFolder {
  public:
    TempFolder() {
        // mkdtemp replaces the XXXXXX in the buffer in place and creates the folder, so afterwards
        // pattern holds the real path.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "marevold-cli-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempFolder() {
        // The error_code overload keeps remove_all from throwing inside a destructor. A folder
        // that cannot be removed is simply left behind.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // Copying is deleted so that exactly one object removes the folder.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

inline std::vector<std::string> SplitLines(const std::string& text) {
    // getline drops each newline. A last line without a newline still counts, and empty text gives
    // no lines.
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

inline bool StartsWith(const std::string& text, const std::string& prefix) {
    // compare clamps the length to the text, so a text shorter than the prefix never matches.
    return text.compare(0, prefix.size(), prefix) == 0;
}

class SessionDriver {
  public:
    explicit SessionDriver(std::uint32_t seed = 1)
        : session_(out_, SessionOptions{folder_.Path(), seed, false}) {
        // Output written while the session starts is kept apart, so the first Run returns only its
        // own lines.
        startup_ = Take();
    }

    // Runs one command and returns the lines it wrote.
    std::vector<std::string> Run(const std::string& command) {
        session_.Execute(command);
        return Take();
    }
    // The value of one line of `state`.
    std::string StateValue(const std::string& name) {
        for (const std::string& line : Run("state"))
            if (StartsWith(line, name + "=")) return line.substr(name.size() + 1);
        return "<none>";
    }
    const Game& CurrentGame() const { return session_.CurrentGame(); }
    const std::vector<std::string>& Startup() const { return startup_; }
    const std::filesystem::path& Folder() const { return folder_.Path(); }

  private:
    // Empties the stream after reading it, so each call returns only the lines written since the
    // previous call.
    std::vector<std::string> Take() {
        std::vector<std::string> lines = SplitLines(out_.str());
        out_.str("");
        return lines;
    }

    TempFolder folder_;
    std::ostringstream out_;
    CommandSession session_;
    std::vector<std::string> startup_;
};

}  // namespace marevold::testing
