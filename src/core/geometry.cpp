#include "core/geometry.h"

namespace marevold {

namespace {
// Fifteen letters, one per column 0..14; each is a multi-byte UTF-8 string, so it is matched by
// its byte length, not as one char.
const std::array<std::string, kFieldSize> kLetters = {"А", "Б", "В", "Г", "Д", "Е", "Ж", "З",
                                                      "И", "К", "Л", "М", "Н", "О", "П"};
// Same order as kLetters, so a lower-case name gives the same column.
const std::array<std::string, kFieldSize> kLowerLetters = {"а", "б", "в", "г", "д", "е", "ж", "з",
                                                           "и", "к", "л", "м", "н", "о", "п"};
}  // namespace

const std::string& ColumnLetter(int column) {
    // A static string, so the reference returned for an out-of-range column stays valid after the
    // call.
    static const std::string kNone = "?";
    return column >= 0 && column < kFieldSize ? kLetters[static_cast<size_t>(column)] : kNone;
}

std::string SquareName(int column, int row) {
    return ColumnLetter(column) + std::to_string(row + 1);
}

std::string BlockText(int column, int row) {
    if (!InField(column, row)) return "??";
    const int number = BlockNumber(column, row);  // 1..25: always two digits with a leading 0
    // Square (7, 4): (4 / 3) * 5 + 7 / 3 + 1 = 5 + 2 + 1 = 8, giving "08".
    return std::string{static_cast<char>('0' + number / 10), static_cast<char>('0' + number % 10)};
}

bool ParseSquare(const std::string& text, Square& out) {
    for (int c = 0; c < kFieldSize; ++c) {
        for (const auto* letters : {&kLetters, &kLowerLetters}) {
            const std::string& l = (*letters)[static_cast<size_t>(c)];
            // The text must be longer than the letter, so a letter on its own fails here and
            // parsing goes on to the next letter.
            if (text.size() <= l.size() || text.compare(0, l.size(), l) != 0) continue;
            std::string digits = text.substr(l.size());
            // Once the letter matches, a bad row ends the search with false; out is left untouched
            // on every false return.
            if (digits.empty() || digits.size() > 2) return false;
            int row = 0;
            for (char ch : digits) {
                if (ch < '0' || ch > '9') return false;
                row = row * 10 + (ch - '0');
            }
            // "Б7" gives column 1, row 6; "Б07", "Б0" and "Б16" are all rejected, so each square
            // has only one accepted spelling per case.
            if (row < 1 || row > kFieldSize || digits[0] == '0') return false;
            out = Square{c, row - 1};
            return true;
        }
    }
    return false;
}

}  // namespace marevold
