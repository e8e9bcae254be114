// UTF-8 inside, Windows-1251 at the file boundary.
#pragma once

#include <string>
#include <string_view>

namespace marevold {

// Characters without a Windows-1251 form become '?'.
std::string Utf8ToCp1251(std::string_view utf8);
std::string Cp1251ToUtf8(std::string_view cp1251);

}  // namespace marevold
