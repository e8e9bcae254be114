// The program's version, printed by --version of both programs and written into the package.
#pragma once

namespace marevold {

inline constexpr const char* kProgramVersion = "2.0";

}  // namespace marevold
