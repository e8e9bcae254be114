/*
 * Converts a SavedGame to and from a fixed-size binary record and judges whether a parsed record
 * is consistent. SavedGameRecord writes every field in one fixed order and asserts the offset at
 * each checkpoint. ParseSavedGameRecord reads the same order through FieldReader and gives nullopt
 * for a wrong size, a wrong magic or a misplaced checkpoint, but it does not check any values.
 * SavedGameFault then checks phases, ranges, squares, placement and each side's objects against
 * its field, and returns the first fault's text, or an empty string when there is none.
 * LoadGameFromBytes uses a parsed record only when that text is empty.
 */
#include "savegame/saved_game_record.h"

#include <algorithm>
#include <cassert>

#include "core/binary_record.h"
#include "core/projects.h"
#include "core/text_codec.h"

namespace marevold {

namespace {

// Seven characters, so the fields start at offset 7.
constexpr std::string_view kMagic = "MRVDSAV";
constexpr std::size_t kMaxStatusLength = 255;  // what the length's low byte can tell
constexpr std::uint16_t kLargestGameId = 65530;
constexpr int kLargestLevel = 3;
// A side cannot make more moves than the field has squares.
constexpr int kMaxShots = kFieldSize * kFieldSize;
constexpr int kMaxExtraShots = 3;  // a salvo: a cross with four whole parts of five
constexpr int kLargestModification = 17;
// The last index of the 5 x 5 project grid, the upper limit for ProjectBounds.
constexpr int kGridLast = 4;

// Offsets of the format, checked while the record is built and read.
constexpr std::size_t kFieldsOffset = 7;
// Four fields fill offsets 7 to 907, so each field takes 225 bytes. Any change to a field's size
// shifts every later offset.
constexpr std::size_t kProjectGridOffset = 907;
// The three zero bytes written before this point pad the byte fields out to 944.
constexpr std::size_t kRotationOffset = 944;
constexpr std::size_t kPlayerObjectsOffset = 976;
constexpr std::size_t kCountersOffset = 1416;
constexpr std::size_t kStatusOffset = 1432;
// The status text field spans 1432 to 1688, so kStatusTextWidth must be 256.
constexpr std::size_t kStatusLengthOffset = 1688;
constexpr std::size_t kAuthorOffset = 1693;
// After the game id's two bytes the record ends at 1728, which the last ExpectOffset demands of
// kSavedGameRecordSize.
constexpr std::size_t kGameIdOffset = 1726;

// The writer's own consistency: a field that lands elsewhere is a fault of this file.
void ExpectOffset([[maybe_unused]] std::size_t actual, [[maybe_unused]] std::size_t expected) {
    // This is a plain assert, so it does nothing when NDEBUG is defined. In release builds the
    // layout rests only on the write order.
    assert(actual == expected);
}

void WriteField(BinaryWriter& out, const Field& field) {
    out.Bytes(field.Cells);
}

// A square as two 32-bit integers (last shots, last pointed square).
void WriteSquareInts(BinaryWriter& out, Square square) {
    out.I32(square.Column);
    out.I32(square.Row);
}

// A square as two bytes (object tables and areas). The game only keeps squares of the field
// or "no square" here, or the bytes it read from a record, so nothing is cut.
void WriteSquareBytes(BinaryWriter& out, Square square) {
    out.U8(static_cast<std::uint8_t>(square.Column));
    out.U8(static_cast<std::uint8_t>(square.Row));
}

void WriteObjects(BinaryWriter& out, const ObjectTable& objects) {
    for (const auto& object : objects.Parts)
        for (const Square& part : object) WriteSquareBytes(out, part);
}

// The length byte is written as held, with no clamp against the characters. The characters are cut
// to the width and zero-padded, so each short string takes exactly 1 + width bytes.
void WriteShortString(BinaryWriter& out, const StoredShortString& text, std::size_t width) {
    out.U8(text.Length);
    const std::string_view chars = std::string_view(text.Chars).substr(0, width);
    out.Chars(chars);
    out.Fill(width - chars.size(), 0);
}

// Reads field after field; the first read past the end leaves the reader failed, and the
// values read then are zeros that nobody uses.
class FieldReader {
  public:
    explicit FieldReader(BinaryReader& in) : in_(&in) {}

    // A read past the end gives 0 here. The reader stays failed, so the next checkpoint rejects
    // the record.
    std::uint8_t U8() { return in_->U8().value_or(0); }
    std::int32_t I32() { return in_->I32().value_or(0); }
    std::uint16_t U16() { return in_->U16().value_or(0); }
    std::string Chars(std::size_t count) { return in_->Chars(count).value_or(std::string()); }

    void Field(marevold::Field& field) {
        for (CellCode& cell : field.Cells) cell = U8();
    }
    void Objects(ObjectTable& objects) {
        for (auto& object : objects.Parts)
            for (marevold::Square& part : object) SquareBytes(part);
    }
    void SquareBytes(marevold::Square& square) {
        square.Column = U8();
        square.Row = U8();
    }
    void SquareInts(marevold::Square& square) {
        square.Column = I32();
        square.Row = I32();
    }
    void ShortString(StoredShortString& text, std::size_t width) {
        text.Length = U8();
        text.Chars = Chars(width);
    }
    // A failed reader fails every checkpoint, whatever offset it reports.
    bool At(std::size_t offset) const { return !in_->Failed() && in_->Offset() == offset; }

  private:
    BinaryReader* in_;
};

// --- the checks of a parsed record -------------------------------------------------------

// A byte read from a file may hold any value: only the game's phases are accepted.
bool IsPhase(Phase phase) {
    // This relies on the enum order: any value from Placement through StrikeChoice, plus Over.
    return (phase >= Phase::Placement && phase <= Phase::StrikeChoice) || phase == Phase::Over;
}

bool ZeroOrOne(std::uint8_t value) {
    return value == 0 || value == 1;
}

// A square of two coordinates: on the field, or "no square" in both.
bool SquareOrNone(Square square) {
    const bool none = square.Column == kNoCoordinate && square.Row == kNoCoordinate;
    return none || InField(square);
}

// The corner of a 3 x 3 block (0, 3, .., 12 in both), or "no square" in both.
bool BlockCornerOrNone(Square corner) {
    if (corner.Column == kNoCoordinate && corner.Row == kNoCoordinate) return true;
    // Corners must be multiples of 3 below the field size. For example, (3, 12) passes and (4, 0)
    // fails.
    return corner.Column < kFieldSize && corner.Row < kFieldSize && corner.Column % 3 == 0 &&
           corner.Row % 3 == 0;
}

bool InFamily(int objectNo, CellCode code) {
    // A part's cell may hold the kind's whole code, its wounded form, or the killed form of that
    // wounded code, and nothing else.
    const CellCode whole = KindWholeCode(ObjectKind(objectNo).Kind);
    const CellCode wounded = WoundedOf(whole);
    return code == whole || code == wounded || code == KilledOf(wounded);
}

std::string CheckPlacement(const GameState& s) {
    const int kind = s.PlaceKind;
    if (kind < 1 || kind > kPlacedAllKind) return "вид объекта установки вне 1..11";
    // The kind for a fully placed fleet has a single valid index and object number, and
    // modifications are checked against the overall limit rather than the kind's own count.
    if (kind == kPlacedAllKind) {
        if (s.PlaceKindIndex != 1 || s.PlaceObjectNo != kPlacedAllObject)
            return "номер объекта установки не совпадает с видом";
        if (s.ProjectModification < 1 || s.ProjectModification > kLargestModification)
            return "модификация проекта вне диапазона";
    } else {
        if (s.PlaceKindIndex < 1 || s.PlaceKindIndex > KindCount(kind))
            return "порядковый номер объекта в виде вне диапазона";
        // The object number must follow from kind and index. If the kind's first object is 5 and
        // the index is 2, PlaceObjectNo must be 6.
        if (s.PlaceObjectNo != FirstObjectOfKind(kind) + s.PlaceKindIndex - 1)
            return "номер объекта установки не совпадает с видом";
        if (s.ProjectModification < 1 || s.ProjectModification > ModificationCount(kind))
            return "модификация проекта вне диапазона";
    }
    if (s.ProjectRotation != 0 && s.ProjectRotation != 90 && s.ProjectRotation != 180 &&
        s.ProjectRotation != 270)
        return "поворот проекта не 0, 90, 180 или 270";
    for (const auto& column : s.ProjectGrid)
        for (CellCode code : column)
            if (!IsStoredCode(code)) return "недопустимый код в проекте";
    for (std::uint8_t bound : s.ProjectBounds)
        if (bound > kGridLast) return "границы проекта вне сетки 5 x 5";
    // kMaxParts + 1 is allowed, one step beyond the last part.
    if (s.PlacePartNo < 1 || s.PlacePartNo > kMaxParts + 1) return "номер части вне диапазона";
    return {};
}

// The placed objects of a side stand on the field with their family's codes, no two on one
// square, every part on the field belongs to one of them, and the side's remaining count is
// the number of objects not destroyed.
std::string CheckSide(const GameState& s, Side side, int placedObjects) {
    const char* const name = side == Side::Player ? " игрока" : " компьютера";
    const Field& field = s.Of(side).Field;
    const ObjectTable& objects = s.Of(side).Objects;
    // The flags are indexed by FieldIndex. They catch two objects on one square here and, in the
    // loop below, part cells that no object claims.
    std::array<bool, kFieldSize * kFieldSize> owned{};
    int destroyed = 0;
    // With placedObjects 0 no object is checked, so any part code on that field is reported by the
    // cell loop.
    for (int n = 1; n <= placedObjects; ++n) {
        int killedParts = 0;
        for (int p = 1; p <= ObjectSize(n); ++p) {
            const Square part = objects.Part(n, p);
            if (!InField(part)) return "часть объекта " + std::to_string(n) + name + " вне поля";
            const auto index = static_cast<std::size_t>(FieldIndex(part));
            if (owned[index])
                return "объекты" + std::string(name) + " на одной клетке (объект " +
                       std::to_string(n) + ")";
            owned[index] = true;
            const CellCode code = field.Cells[index];
            if (!InFamily(n, code))
                return "объект " + std::to_string(n) + name + " на клетке с чужим кодом";
            if (IsKilledCode(code)) ++killedParts;
        }
        if (killedParts == ObjectSize(n)) ++destroyed;
    }
    for (std::size_t i = 0; i < field.Cells.size(); ++i)
        if (IsPartCode(field.Cells[i]) && !owned[i])
            return std::string("часть на поле") + name + " вне объектов";
    // The remaining count is compared only once every object is placed. During placement it is
    // left to the checks in SavedGameFault.
    if (placedObjects == kObjectCount && s.Of(side).Remaining != kObjectCount - destroyed)
        return std::string("счётчик оставшихся объектов") + name + " не совпадает с полем";
    return {};
}

bool HasParts(const Field& field) {
    return std::any_of(field.Cells.begin(), field.Cells.end(), IsPartCode);
}

std::string CheckStatusBytes(std::string_view bytes) {
    for (const char ch : bytes) {
        const auto code = static_cast<unsigned char>(ch);
        // Control characters and the one code Windows-1251 leaves undefined.
        if (code < 0x20 || code == 0x7F || code == 0x98) return "нечитаемый текст состояния";
    }
    return {};
}

}  // namespace

std::vector<std::uint8_t> SavedGameRecord(const SavedGame& game) {
    const GameState& s = game.State;
    BinaryWriter out;
    out.Chars(kMagic);
    ExpectOffset(out.Offset(), kFieldsOffset);
    WriteField(out, s.Player().Field);
    WriteField(out, s.Computer().Field);
    WriteField(out, s.Player().FieldShown);
    WriteField(out, s.Computer().FieldShown);
    ExpectOffset(out.Offset(), kProjectGridOffset);
    for (const auto& column : s.ProjectGrid) out.Bytes(column);
    out.U8(s.PlaceKind);
    out.U8(s.PlaceKindIndex);
    out.U8(s.ProjectModification);
    out.Bytes(s.ProjectBounds);
    out.U8(s.PlaceObjectNo);
    out.U8(s.PlacePartNo);
    // Three zero bytes pad the single-byte placement fields up to kRotationOffset.
    out.Fill(3, 0);
    ExpectOffset(out.Offset(), kRotationOffset);
    out.I32(s.ProjectRotation);
    WriteSquareInts(out, s.LastPointedSquare);
    WriteSquareInts(out, s.Player().LastShot);
    WriteSquareInts(out, s.Computer().LastShot);
    out.U8(s.Player().CrossAlive);
    out.U8(s.Computer().CrossAlive);
    // Computer before player, the reverse of the CrossAlive pair. The reader keeps the same order.
    out.U8(s.Computer().RadarShown);
    out.U8(s.Player().RadarShown);
    ExpectOffset(out.Offset(), kPlayerObjectsOffset);
    WriteObjects(out, s.Player().Objects);
    WriteObjects(out, s.Computer().Objects);
    ExpectOffset(out.Offset(), kCountersOffset);
    out.U8(s.Player().Moves);
    out.U8(s.Computer().Moves);
    out.U8(s.Player().Remaining);
    out.U8(s.Computer().Remaining);
    out.U8(static_cast<std::uint8_t>(s.TurnSide));
    out.U8(static_cast<std::uint8_t>(s.GamePhase));
    WriteSquareBytes(out, s.PlayerPointedArea);
    WriteSquareBytes(out, s.Player().RadarArea);
    WriteSquareBytes(out, s.Computer().RadarArea);
    out.U8(s.Computer().ExtraShots);
    out.U8(s.Player().ExtraShots);
    out.U8(game.PlayerFieldAccepts);
    // In phase 2 the player shoots next: the computer's field takes his click, whatever the
    // window showed while the computer's turn was ending.
    out.U8(s.GamePhase == Phase::PlayerShot ? 1 : game.ComputerFieldAccepts);
    ExpectOffset(out.Offset(), kStatusOffset);
    // The text is converted to Windows-1251 first and then cut to 255 bytes, so the stored length
    // always fits the low byte that the reader keeps.
    std::string status = Utf8ToCp1251(s.StatusText);
    if (status.size() > kMaxStatusLength) status.resize(kMaxStatusLength);
    out.Chars(status);
    out.Fill(kStatusTextWidth - status.size(), 0);
    ExpectOffset(out.Offset(), kStatusLengthOffset);
    // The length is written as a 32-bit integer after the padded text, not before it.
    out.I32(static_cast<std::int32_t>(status.size()));
    out.U8(s.ScoredLevel);
    ExpectOffset(out.Offset(), kAuthorOffset);
    WriteShortString(out, game.AuthorName, kAuthorNameWidth);
    WriteShortString(out, game.AuthorPassword, kAuthorPasswordWidth);
    // A single zero byte sits between the author fields and the game id.
    out.U8(0);
    ExpectOffset(out.Offset(), kGameIdOffset);
    out.U16(s.GameId);
    ExpectOffset(out.Offset(), kSavedGameRecordSize);
    return out.Take();
}

std::optional<SavedGame> ParseSavedGameRecord(std::span<const std::uint8_t> bytes) {
    // The size is checked first, so every later read stays inside the buffer unless the layout
    // constants disagree with kSavedGameRecordSize.
    if (bytes.size() != kSavedGameRecordSize) return std::nullopt;
    BinaryReader reader(bytes);
    const auto magic = reader.Chars(kMagic.size());
    if (!magic || *magic != kMagic) return std::nullopt;

    SavedGame game;
    GameState& s = game.State;
    FieldReader in(reader);
    in.Field(s.Player().Field);
    in.Field(s.Computer().Field);
    in.Field(s.Player().FieldShown);
    in.Field(s.Computer().FieldShown);
    if (!in.At(kProjectGridOffset)) return std::nullopt;
    for (auto& column : s.ProjectGrid)
        for (CellCode& code : column) code = in.U8();
    s.PlaceKind = in.U8();
    s.PlaceKindIndex = in.U8();
    s.ProjectModification = in.U8();
    for (std::uint8_t& bound : s.ProjectBounds) bound = in.U8();
    s.PlaceObjectNo = in.U8();
    s.PlacePartNo = in.U8();
    // Seek skips the three padding bytes. A failed seek rejects the record.
    if (!reader.Seek(kRotationOffset)) return std::nullopt;
    s.ProjectRotation = in.I32();
    in.SquareInts(s.LastPointedSquare);
    in.SquareInts(s.Player().LastShot);
    in.SquareInts(s.Computer().LastShot);
    s.Player().CrossAlive = in.U8();
    s.Computer().CrossAlive = in.U8();
    s.Computer().RadarShown = in.U8();
    s.Player().RadarShown = in.U8();
    if (!in.At(kPlayerObjectsOffset)) return std::nullopt;
    in.Objects(s.Player().Objects);
    in.Objects(s.Computer().Objects);
    if (!in.At(kCountersOffset)) return std::nullopt;
    s.Player().Moves = in.U8();
    s.Computer().Moves = in.U8();
    s.Player().Remaining = in.U8();
    s.Computer().Remaining = in.U8();
    // Any byte is cast as it is. SavedGameFault rejects values outside the enums.
    s.TurnSide = static_cast<Side>(in.U8());
    s.GamePhase = static_cast<Phase>(in.U8());
    in.SquareBytes(s.PlayerPointedArea);
    in.SquareBytes(s.Player().RadarArea);
    in.SquareBytes(s.Computer().RadarArea);
    s.Computer().ExtraShots = in.U8();
    s.Player().ExtraShots = in.U8();
    game.PlayerFieldAccepts = in.U8();
    game.ComputerFieldAccepts = in.U8();
    if (!in.At(kStatusOffset)) return std::nullopt;
    // The whole 256-byte field is read before the length, matching the order the writer uses.
    const std::string statusField = in.Chars(kStatusTextWidth);
    // Only the length's low byte counts: at most 255 characters, always inside the field.
    const auto statusLength = static_cast<std::uint8_t>(in.I32() & 0xFF);
    // The raw bytes are kept alongside the converted text, so CheckStatusBytes can judge the bytes
    // exactly as stored.
    game.StatusBytes = statusField.substr(0, statusLength);
    s.StatusText = Cp1251ToUtf8(game.StatusBytes);
    s.ScoredLevel = in.U8();
    if (!in.At(kAuthorOffset)) return std::nullopt;
    in.ShortString(game.AuthorName, kAuthorNameWidth);
    in.ShortString(game.AuthorPassword, kAuthorPasswordWidth);
    // This skips the padding byte that the writer puts after the password.
    in.U8();
    s.GameId = in.U16();
    if (!in.At(kSavedGameRecordSize)) return std::nullopt;
    return game;
}

std::string SavedGameFault(const SavedGame& game) {
    const GameState& s = game.State;
    // Checks run from cheap to costly, and only the first fault found is returned.
    if (!IsPhase(s.GamePhase)) return "этап игры вне 1..5 и 10";
    if (s.TurnSide != Side::Player && s.TurnSide != Side::Computer)
        return "очередь хода не 1 и не 2";
    if (std::string fault = CheckPlacement(s); !fault.empty()) return fault;

    // All four fields are checked, the shown copies as well as the real ones.
    for (const Field* field :
         {&s.Player().Field, &s.Computer().Field, &s.Player().FieldShown, &s.Computer().FieldShown})
        for (CellCode code : field->Cells)
            if (!IsStoredCode(code)) return "код клетки вне набора кодов поля";

    if (!SquareOrNone(s.LastPointedSquare) || !SquareOrNone(s.Player().LastShot) ||
        !SquareOrNone(s.Computer().LastShot))
        return "клетка вне поля";
    if (!BlockCornerOrNone(s.PlayerPointedArea) || !BlockCornerOrNone(s.Player().RadarArea) ||
        !BlockCornerOrNone(s.Computer().RadarArea))
        return "квадрат 3 x 3 вне поля";
    if (!ZeroOrOne(s.Player().CrossAlive) || !ZeroOrOne(s.Computer().CrossAlive) ||
        !ZeroOrOne(s.Player().RadarShown) || !ZeroOrOne(s.Computer().RadarShown) ||
        !ZeroOrOne(game.PlayerFieldAccepts) || !ZeroOrOne(game.ComputerFieldAccepts))
        return "признак не 0 и не 1";

    if (s.Player().Moves > kMaxShots || s.Computer().Moves > kMaxShots)
        return "ходов больше, чем клеток поля";
    if (s.Player().Remaining > kObjectCount || s.Computer().Remaining > kObjectCount)
        return "оставшихся объектов больше 22";
    if (s.Player().ExtraShots > kMaxExtraShots || s.Computer().ExtraShots > kMaxExtraShots)
        return "залп больше трёх выстрелов";
    if (s.ScoredLevel > kLargestLevel) return "уровень игры вне 0..3";
    if (s.GameId > kLargestGameId) return "номер игры больше 65530";

    // While placing, neither side may have lost an object. Once the battle has started, the
    // player's whole fleet must be placed.
    const bool placement = s.GamePhase == Phase::Placement;
    if (placement &&
        (s.Player().Remaining != kObjectCount || s.Computer().Remaining != kObjectCount))
        return "при установке судов уже есть потери";
    if (!placement && s.PlaceObjectNo != kPlacedAllObject)
        return "бой идёт, а флот игрока установлен не весь";
    // The game is over exactly when one side has no objects left. A zero count in any other phase,
    // or Over with both sides still alive, is a fault.
    const bool over = s.Player().Remaining == 0 || s.Computer().Remaining == 0;
    if (over != (s.GamePhase == Phase::Over)) return "этап игры не совпадает с потерями";
    // This matches the writer, which stores 1 for the computer's field whenever the phase is
    // PlayerShot.
    if (s.GamePhase == Phase::PlayerShot && game.ComputerFieldAccepts != 1)
        return "ход игрока, а поле компьютера закрыто";

    // During placement the player's table holds his objects so far; the computer's table may
    // still hold a former game's fleet and counts only once its fleet stands on its field.
    const int playerPlaced = s.PlaceObjectNo - 1;
    // PlaceObjectNo names the next object to place. With PlaceObjectNo 4, objects 1 to 3 are
    // checked.
    if (std::string fault = CheckSide(s, Side::Player, playerPlaced); !fault.empty()) return fault;
    // During placement the computer's fleet is checked only once a part code appears on its field.
    // Otherwise 0 objects are checked, and the cell loop then finds no stray parts.
    const int computerPlaced = !placement || HasParts(s.Computer().Field) ? kObjectCount : 0;
    if (std::string fault = CheckSide(s, Side::Computer, computerPlaced); !fault.empty())
        return fault;

    // The status bytes are checked last. An empty result here means the record passes.
    return CheckStatusBytes(game.StatusBytes);
}

}  // namespace marevold
